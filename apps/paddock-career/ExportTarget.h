#pragma once
#include <filesystem>
#include <string>

// Where `paddock-career export FILE` may write: never onto the career store or its journal files, only
// into a folder that exists. The file is written whole or not at all (a temporary file beside it,
// then renamed over it), so a failed export never leaves half a file.
class ExportTarget {
public:
    // Why `target` may not take an export of the store `store_file`; empty when it may.
    static std::string Problem(const std::filesystem::path& target, const std::filesystem::path& store_file);
    static bool Write(const std::filesystem::path& target, const std::string& text, std::string& error);
};
