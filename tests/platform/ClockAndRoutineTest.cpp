#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace engine;

namespace {
struct Ticker : Component {
    std::vector<float> marks;
    int frames_seen = 0;
    Routine Run() {
        marks.push_back(Time::time());
        co_await WaitSeconds{1.0f};
        marks.push_back(Time::time());
        co_await Child();
        marks.push_back(Time::time());
    }
    Routine Child() {
        co_await WaitSeconds{0.5f};
        marks.push_back(-1);
    }
    Routine Frames() {
        for (;;) {
            ++frames_seen;
            co_await NextFrame{};
        }
    }
};

Ticker* MakeTicker(Engine& e) {
    e.RegisterScene("s", [](Engine& en) { en.CreateObject("t")->AddComponent<Ticker>(); });
    e.LoadScene("s");
    e.Step();
    return e.Find("t")->GetComponent<Ticker>();
}
}  // namespace

TEST(Clock, TimeScaleZeroFreezesGameTimeButFramesGoOn) {
    Engine e;
    e.Step();
    EXPECT_FLOAT_EQ(e.clock().deltaTime(), 1.0f / 60);
    e.clock().SetTimeScale(0);
    float t = e.clock().time();
    for (int i = 0; i < 30; ++i) e.Step();
    EXPECT_EQ(e.clock().time(), t);
    EXPECT_EQ(e.clock().deltaTime(), 0);
    EXPECT_EQ(e.clock().frameCount(), 31u);
    EXPECT_NEAR(e.clock().unscaledTime(), 31.0f / 60, 1e-5);
}

// A faster clock takes more steps, never longer ones: above 1 a step is the fixed step of game time
// and the window driver runs `speedUp` steps per fixed step of real time (within a ceiling).
TEST(Clock, ATimeScaleAboveOneKeepsTheFixedStepAndSpeedsUpTheSteps) {
    struct Caso {
        float escala, paso, aceleracion;
    };
    const Caso casos[] = {{0.0f, 0.0f, 1.0f},        {0.5f, 0.5f / 60, 1.0f},
                          {1.0f, 1.0f / 60, 1.0f},   {4.0f, 1.0f / 60, 4.0f},
                          {16.0f, 1.0f / 60, 16.0f}, {1e30f, 1.0f / 60, Clock::kFastestSpeedUp}};
    for (const Caso& c : casos) {
        Clock clock;
        clock.SetTimeScale(c.escala);
        clock.Advance();
        EXPECT_FLOAT_EQ(clock.deltaTime(), c.paso) << c.escala;
        EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f / 60) << c.escala;
        EXPECT_FLOAT_EQ(clock.speedUp(), c.aceleracion) << c.escala;
    }
}

TEST(Routines, WaitOnGameTimeNestAndFreezeWithTheClock) {
    Engine e;
    Ticker* t = MakeTicker(e);
    t->StartRoutine(t->Run());
    ASSERT_EQ(t->marks.size(), 1u) << "a routine runs up to its first wait at once";
    for (int i = 0; i < 59; ++i) e.Step();
    EXPECT_EQ(t->marks.size(), 1u);
    e.clock().SetTimeScale(0);
    for (int i = 0; i < 500; ++i) e.Step();
    EXPECT_EQ(t->marks.size(), 1u) << "a paused clock holds the wait";
    e.clock().SetTimeScale(1);
    for (int i = 0; i < 2; ++i) e.Step();
    ASSERT_EQ(t->marks.size(), 2u);
    EXPECT_NEAR(t->marks[1] - t->marks[0], 1.0f, 2.0f / 60);
    for (int i = 0; i < 31; ++i) e.Step();
    ASSERT_EQ(t->marks.size(), 4u) << "the child ran to its end, then the parent went on";
    EXPECT_EQ(t->marks[2], -1);
    EXPECT_EQ(e.routines().count(), 0u);
}

TEST(Routines, EndWithTheirObjectAndWithTheirScene) {
    Engine e;
    Ticker* t = MakeTicker(e);
    t->StartRoutine(t->Frames());
    e.Step();
    e.Step();
    EXPECT_EQ(t->frames_seen, 3);
    t->gameObject().SetActive(false);
    EXPECT_EQ(e.routines().count(), 0u) << "hiding the object ends its routines";
    t->gameObject().SetActive(true);
    t->StartRoutine(t->Frames());
    e.RegisterScene("other", [](Engine&) {});
    e.LoadScene("other");
    EXPECT_EQ(e.routines().count(), 0u) << "a scene change ends the old scene's routines";
}

TEST(Random, SameSeedSameDrawsAndEndsAreReachable) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Int(0, 9);
        EXPECT_EQ(x, b.Int(0, 9));
        differs |= x != c.Int(0, 9);
    }
    EXPECT_TRUE(differs);
    bool lo = false, hi = false;
    Random r(7);
    for (int i = 0; i < 10000; ++i) {
        int v = r.Int(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        lo |= v == 1;
        hi |= v == 3;
        float f = r.Real(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        int below = r.IntBelow(0, 3);
        ASSERT_LT(below, 3);
    }
    EXPECT_TRUE(lo && hi);
    EXPECT_EQ(r.Int(5, 5), 5);
}

TEST(Random, CosmeticStreamDoesNotDisturbPlay) {
    Engine e(9);
    int first = e.random().Int(0, 1000000);
    e.Seed(9);
    for (int i = 0; i < 50; ++i) e.cosmeticRandom().Int(0, 10);
    EXPECT_EQ(e.random().Int(0, 1000000), first);
}
