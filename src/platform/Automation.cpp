#include "platform/Automation.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/Text.h"

namespace engine {
namespace {
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}
}  // namespace

bool Automation::Press(const std::string& path) {
    GameObject* o = engine_.Find(path);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->Press();
}

bool Automation::Type(const std::string& path, const std::string& text) {
    GameObject* o = engine_.Find(path);
    InputField* f = o ? o->GetComponent<InputField>() : nullptr;
    if (!f || !f->interactable || !f->isActiveAndEnabled()) return false;
    f->Submit(text);
    return true;
}

std::string Automation::TextAt(const std::string& path) const {
    GameObject* o = engine_.Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t && t->isActiveAndEnabled() ? t->text : std::string{};
}

void Automation::StepFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.Step();
}

void Automation::StepSeconds(float seconds, int max_frames) {
    double end = engine_.clock().timeExact() + seconds;
    for (int i = 0; i < max_frames && engine_.clock().timeExact() < end - 1e-9 && !engine_.quitRequested();
         ++i)
        engine_.Step();
}

std::string Automation::DumpUi() const {
    std::string out = "scene " + engine_.activeSceneName() + "\n";
    for (GameObject* o : engine_.AllObjects()) {
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        std::string path = o->path();
        out += "object " + path + "\n";
        if (Text* t = o->GetComponent<Text>(); t && t->enabled())
            out += "text " + path + ": " + Escape(t->text) + "\n";
        if (Button* b = o->GetComponent<Button>(); b && b->enabled())
            out += "button " + path + (b->canPress() ? ": interactable\n" : ": inert\n");
    }
    return out;
}

}  // namespace engine
