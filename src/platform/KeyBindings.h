#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Keyboard shortcuts for on-screen buttons: a key names one or more button paths, tried in the
// order they were bound; the first shown, interactable button there is pressed. Scenes bind their
// own ("1" -> "Canvas/HUD/BotonCarril0", "Escape" -> "Canvas/BotonAtras"); paths that do not exist
// in the loaded scene are skipped, so bindings of several scenes can live side by side.
class KeyBindings {
public:
    static void Bind(const std::string& key, const std::string& button_path);
    static void Unbind(const std::string& key);
    static void Clear();
    static const std::vector<std::string>& PathsFor(const std::string& key);
    // Presses the first available button bound to the key; returns whether one took the press.
    static bool Trigger(Engine& engine, const std::string& key);

private:
    static std::map<std::string, std::vector<std::string>>& map();
};

}  // namespace engine
