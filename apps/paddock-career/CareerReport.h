#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// What `paddock-career show` prints: the career as the data classes read it from the current store.
class CareerReport {
public:
    // `file` is where the career lives (it may not exist yet).
    static nlohmann::ordered_json Build(const std::filesystem::path& file);
    // The same tree as indented "name: value" lines.
    static std::string Text(const nlohmann::ordered_json& report);

private:
    static nlohmann::ordered_json Car(int coche);
    static nlohmann::ordered_json Driver();
    static nlohmann::ordered_json Sponsors();
    static nlohmann::ordered_json Headquarters();
    static void TextTo(std::string& out, const nlohmann::ordered_json& value, int depth);
};
