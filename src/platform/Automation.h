#pragma once
#include <string>

namespace engine {

class Engine;

// Hooks that tests, scripts and tools use to drive a running game as a player would.
class Automation {
public:
    explicit Automation(Engine& engine) : engine_(engine) {}

    // Presses the button at an object path ("Canvas/Menu/BotonBoxes"); false when there is no
    // shown, interactable button there.
    bool Press(const std::string& path);
    // Types text into the input field at the path and ends the edit; false when there is none.
    bool Type(const std::string& path, const std::string& text);
    // The content of the text at the path, or empty when there is no shown text there.
    std::string TextAt(const std::string& path) const;
    // Runs frames until `frames` have passed or the game quits.
    void StepFrames(int frames);
    // Runs frames until `seconds` of game time have passed (at most `max_frames`).
    void StepSeconds(float seconds, int max_frames = 10'000'000);
    // The active scene ("scene NAME") first, then every shown object ("object PATH"), every visible
    // text ("text PATH: CONTENT", line breaks written as \n) and every shown button ("button PATH:
    // interactable" or "button PATH: inert"), one per line, in creation order.
    std::string DumpUi() const;

private:
    Engine& engine_;
};

}  // namespace engine
