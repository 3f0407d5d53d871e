#pragma once
#include <string>
#include <vector>

// The scene names as `paddock --scene` lists them after an unknown one: one a line, a numbered
// family in one line ("EscenaJuego_0 to EscenaJuego_71").
class SceneListing {
public:
    static std::string Text(const std::vector<std::string>& names);
};
