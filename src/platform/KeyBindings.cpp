#include "platform/KeyBindings.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Engine.h"

namespace engine {

std::map<std::string, std::vector<std::string>>& KeyBindings::map() {
    static std::map<std::string, std::vector<std::string>> all;
    return all;
}

void KeyBindings::Bind(const std::string& key, const std::string& button_path) {
    auto& paths = map()[key];
    if (std::find(paths.begin(), paths.end(), button_path) == paths.end()) paths.push_back(button_path);
}

void KeyBindings::Unbind(const std::string& key) {
    map().erase(key);
}
void KeyBindings::Clear() {
    map().clear();
}

const std::vector<std::string>& KeyBindings::PathsFor(const std::string& key) {
    static const std::vector<std::string> none;
    auto it = map().find(key);
    return it == map().end() ? none : it->second;
}

bool KeyBindings::Trigger(Engine& engine, const std::string& key) {
    for (const std::string& path : PathsFor(key)) {
        GameObject* o = engine.Find(path);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        if (b && b->canPress()) return b->Press();
    }
    return false;
}

}  // namespace engine
