#pragma once
#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared SQLite statement, kept for reuse; values are always bound as parameters.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    // Parameters are 1-based. Text is bound without a copy: it must outlive the next Step().
    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ready for the next use: rewinds and clears the bindings.
    void Reset();

    std::string_view ColumnText(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    int ColumnType(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
