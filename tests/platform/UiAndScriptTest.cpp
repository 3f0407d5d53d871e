#include <gtest/gtest.h>

#include "platform/Automation.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/KeyBindings.h"
#include "platform/LaunchOptions.h"
#include "platform/RectTransform.h"
#include "platform/RichText.h"
#include "platform/Script.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace engine;

TEST(Ui, AnchoredRectsFollowTheirParent) {
    Engine e;
    GameObject* panel = e.CreateObject("Panel");
    panel->AddComponent<RectTransform>()->Place({1, 1}, {-10, -10}, {400, 200}, {1, 1});
    GameObject* button = e.CreateObject("Boton", panel);
    button->AddComponent<RectTransform>()->Stretch(10, 10, 10, 10);
    auto r = panel->GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(r.x, 1920 - 10 - 400);
    EXPECT_FLOAT_EQ(r.y, 1080 - 10 - 200);
    auto b = button->GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(b.x, r.x + 10);
    EXPECT_FLOAT_EQ(b.width, 380);
    EXPECT_FLOAT_EQ(b.height, 180);
}

TEST(Ui, RichTextSplitsColourRunsAndLeavesBrokenTagsAsText) {
    auto runs = RichText::Parse("Nivel <color=#ff0000>3</color>/16 <color=oops>x", Color::White());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Nivel ");
    EXPECT_EQ(runs[1].text, "3");
    EXPECT_EQ(runs[1].color, Color::FromRgb(255, 0, 0));
    EXPECT_EQ(runs[2].text, "/16 <color=oops>x");
}

TEST(Ui, InputFieldCutsAtTheLimitCountingCharactersNotBytes) {
    Engine e;
    auto* f = e.CreateObject("In")->AddComponent<InputField>();
    f->characterLimit = 4;
    std::string ended;
    f->onEndEdit = [&](const std::string& s) { ended = s; };
    f->Submit("Peña del río");
    EXPECT_EQ(ended, "Peña");
    EXPECT_EQ(InputField::Utf8Length("ñº"), 2u);
}

TEST(Automation, PressesOnlyShownInteractableButtonsAndDumpsVisibleTexts) {
    Engine e;
    GameObject* canvas = e.CreateObject("Canvas");
    GameObject* go = e.CreateObject("Boton", canvas);
    auto* b = go->AddComponent<Button>();
    int presses = 0;
    b->AddListener([&] { ++presses; });
    auto* label = e.CreateObject("Etiqueta", canvas)->AddComponent<Text>();
    label->text = "Vuelta 1\n/ 10";
    GameObject* hidden = e.CreateObject("Oculto", canvas);
    hidden->AddComponent<Text>()->text = "no";
    hidden->SetActive(false);
    e.Step();

    Automation hooks(e);
    EXPECT_TRUE(hooks.Press("Canvas/Boton"));
    b->interactable = false;
    EXPECT_FALSE(hooks.Press("Canvas/Boton"));
    EXPECT_FALSE(hooks.Press("Canvas/Nada"));
    EXPECT_EQ(presses, 1);
    std::string dump = hooks.DumpUi();
    EXPECT_EQ(dump.rfind("scene \n", 0), 0u) << "the active scene comes first";
    EXPECT_NE(dump.find("object Canvas/Boton\n"), std::string::npos);
    EXPECT_NE(dump.find("button Canvas/Boton: inert\n"), std::string::npos);
    b->interactable = true;
    EXPECT_NE(hooks.DumpUi().find("button Canvas/Boton: interactable\n"), std::string::npos);
    EXPECT_NE(dump.find("text Canvas/Etiqueta: Vuelta 1\\n/ 10\n"), std::string::npos);
    EXPECT_EQ(dump.find("Oculto"), std::string::npos);
}

TEST(Script, ParsesStepsAndNamesTheBadLine) {
    std::string error;
    auto ok = Script::Parse(
        "# demo\nframe 3 press Canvas/Boton\ntime 0.5 timescale 0\nframe 9 type A/B Hola mundo\nframe 10 "
        "quit\nwall 2.5 key Keypad Enter\nframe 11 screenshot /tmp/a b.png\n",
        error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->steps().size(), 6u);
    EXPECT_EQ(ok->steps()[2].argument, "Hola mundo");
    EXPECT_EQ(ok->steps()[4].when, Script::Step::When::Wall);
    EXPECT_EQ(ok->steps()[4].target, "Keypad Enter");
    EXPECT_EQ(ok->steps()[5].target, "/tmp/a b.png");

    struct Case {
        const char* text;
        const char* message;
    } bad[] = {
        {"frame x press A", "line 1"},
        {"\nsoon 3 press A", "line 2: expected 'frame N'"},
        {"frame 3 jump A", "unknown action 'jump'"},
        {"frame 3 press", "needs an object path"},
        {"time -1 quit", "not negative"},
        {"time 2 timescale fast", "timescale"},
        // Beyond what the clock's float holds: refused here instead of failing when the step runs.
        {"time 2 timescale 1e300", "'timescale' needs 0 or a number from"},
        {"time 2 timescale 3.5e38", "not '3.5e38'"},
        {"time 2 timescale 1e-40", "not '1e-40'"},
        {"time 2 timescale inf", "not 'inf'"},
        {"wall -1 quit", "'wall' needs a number that is not negative"},
        {"wall soon quit", "'wall' needs a number"},
        {"frame 1 key", "'key' needs a key name"},
        {"frame 1 screenshot  ", "'screenshot' needs a path"},
    };
    for (const auto& c : bad) {
        error.clear();
        EXPECT_FALSE(Script::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(Script, StepsFireWhenDue) {
    Engine e;
    auto* b = e.CreateObject("Boton")->AddComponent<Button>();
    int presses = 0;
    b->AddListener([&] { ++presses; });
    std::string error;
    auto s = Script::Parse("frame 5 press Boton\ntime 0.2 timescale 0\nframe 20 quit\n", error);
    ASSERT_TRUE(s);
    std::vector<std::string> dumps;
    for (s->RunDue(e, dumps); !e.quitRequested(); s->RunDue(e, dumps)) e.Step();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(e.clock().timeScale(), 0);
    EXPECT_EQ(e.clock().frameCount(), 20u);
}

TEST(Script, TimeScalesAtTheEndsOfTheFloatRangeAreApplied) {
    Engine e;
    std::string error;
    auto s = Script::Parse("frame 0 timescale 3.4e38\nframe 1 timescale 1.2e-38\n", error);
    ASSERT_TRUE(s) << error;
    std::vector<std::string> dumps;
    s->RunDue(e, dumps);
    EXPECT_EQ(e.clock().timeScale(), 3.4e38f);
    e.Step();
    s->RunDue(e, dumps);
    EXPECT_EQ(e.clock().timeScale(), 1.2e-38f);
}

// A pause (time scale 0) holds game time, so a `time` step waits for ever; a `wall` step counts the
// steps as they pass.
TEST(Script, WallStepsFireWhileAPauseHoldsGameTime) {
    Engine e;
    auto* b = e.CreateObject("Boton")->AddComponent<Button>();
    std::uint64_t pressed_at = 0;
    b->AddListener([&] { pressed_at = e.clock().frameCount(); });
    std::string error;
    auto s = Script::Parse("frame 0 timescale 0\nwall 1 press Boton\ntime 0.5 quit\n", error);
    ASSERT_TRUE(s) << error;
    std::vector<std::string> dumps;
    for (int frame = 0; frame < 600; ++frame, e.Step()) s->RunDue(e, dumps);
    EXPECT_EQ(pressed_at, 60u);
    EXPECT_FALSE(e.quitRequested());
}

TEST(Script, KeyStepsPressTheButtonTheShortcutIsBoundTo) {
    Engine e;
    auto* b = e.CreateObject("Boton")->AddComponent<Button>();
    int presses = 0;
    b->AddListener([&] { ++presses; });
    KeyBindings::Bind("P", "Boton");
    std::string error;
    auto s = Script::Parse("frame 0 key P\nframe 0 key Q\n", error);
    ASSERT_TRUE(s) << error;
    std::vector<std::string> dumps;
    std::vector<std::string> problems = s->RunDue(e, dumps);
    KeyBindings::Clear();
    EXPECT_EQ(presses, 1);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "script line 2: no shown button takes the key 'Q'");
}

// Several pictures a run, each handed to the driver's taker at its step; without one (headless)
// each step says why there is no picture.
TEST(Script, ScreenshotStepsGoToTheDriverOrSayWhyNot) {
    Engine e;
    std::string error;
    const char* text = "frame 0 screenshot one.png\nframe 2 screenshot two.png\n";
    auto headless = Script::Parse(text, error);
    ASSERT_TRUE(headless) << error;
    std::vector<std::string> dumps;
    std::vector<std::string> problems = headless->RunDue(e, dumps);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("script line 1: cannot save the screenshot one.png: a headless run draws no "
                               "pictures"),
              std::string::npos)
        << problems[0];

    auto windowed = Script::Parse(text, error);
    std::vector<std::pair<std::string, std::uint64_t>> taken;
    windowed->SetScreenshotTaker([&](const std::string& path, std::string&) {
        taken.emplace_back(path, e.clock().frameCount());
        return true;
    });
    for (int frame = 0; frame < 4; ++frame, e.Step()) EXPECT_TRUE(windowed->RunDue(e, dumps).empty());
    EXPECT_EQ(taken, (std::vector<std::pair<std::string, std::uint64_t>>{{"one.png", 0}, {"two.png", 2}}));
}

// No input may take more memory than the cap: an endless file is refused as a large one is.
TEST(Script, FilesLargerThanTheCapAreRefusedEndlessOnesToo) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("script-cap-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "ten.txt") << std::string(10, 'x');
    struct Case {
        std::filesystem::path path;
        std::size_t limit;
        const char* error;  // empty when it is read
    } cases[] = {
        {dir / "ten.txt", 10, ""},
        {dir / "ten.txt", 9, "ten.txt is larger than"},
        {"/dev/zero", 1000, "/dev/zero is larger than"},
        {dir / "missing.txt", 10, "cannot read"},
    };
    for (const Case& c : cases) {
        std::string text, error;
        EXPECT_EQ(TextFile::Read(c.path, c.limit, text, error), std::string(c.error).empty()) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
        EXPECT_LE(text.size(), c.limit);
    }
    std::string error;
    EXPECT_FALSE(Script::Load("/dev/zero", error));
    EXPECT_EQ(error, "the script /dev/zero is larger than 4 MB");
    std::filesystem::remove_all(dir);
}

TEST(LaunchOptions, RejectsBadValuesWithAMessage) {
    std::string error;
    auto o = LaunchOptions::Parse({"--headless", "--frames", "10", "--seed", "7", "--circuit", "3"},
                                  {"circuit"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->frames, 10);
    EXPECT_EQ(o->extra.at("circuit"), "3");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames", "-1"}, {"--frames"}, {"--seed", "x"}, {"--bogus"}}) {
        error.clear();
        EXPECT_FALSE(LaunchOptions::Parse(args, {}, error));
        EXPECT_FALSE(error.empty());
    }
}
