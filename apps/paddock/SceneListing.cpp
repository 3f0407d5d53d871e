/*
 * Splits the names into plain ones and numbered families, folds each family's consecutive numbers
 * into ranges and sorts the resulting lines together.
 */
#include "SceneListing.h"

#include <algorithm>
#include <map>
#include <set>

std::string SceneListing::Text(const std::vector<std::string>& names) {
    // Each name split into the text before its trailing digits and their number.
    std::map<std::string, std::set<long long>> numbered;
    std::set<std::string> plain;
    for (const std::string& name : names) {
        // For an all-digit name the search gives npos, and adding 1 wraps to 0, leaving an empty
        // prefix.
        std::size_t digits = name.find_last_not_of("0123456789") + 1;
        // Nine digits at most keep stoll in range; "A_07" stays plain, since its number would
        // print as "A_7".
        bool has_number = digits < name.size() && name.size() - digits <= 9 &&
                          (name[digits] != '0' || digits + 1 == name.size());
        if (has_number)
            numbered[name.substr(0, digits)].insert(std::stoll(name.substr(digits)));
        else
            plain.insert(name);
    }
    std::vector<std::string> lines(plain.begin(), plain.end());
    for (const auto& [prefix, numbers] : numbered) {
        // Runs of consecutive numbers, each as "first to last".
        for (auto it = numbers.begin(); it != numbers.end();) {
            // Numbers 0, 1, 2, 5 give "0 to 2", then "5"; the inner loop leaves it at the next
            // run's start.
            long long first = *it, last = *it;
            while (++it != numbers.end() && *it == last + 1) last = *it;
            std::string line = prefix + std::to_string(first);
            if (last != first) line += " to " + prefix + std::to_string(last);
            lines.push_back(line);
        }
    }
    // Text order: "A_10" comes before "A_2".
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "  " : "\n  ") + line;
    return text;
}
