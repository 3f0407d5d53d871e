#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".Late"); }
    void OnEnable() override { g_log.push_back(id + ".Enable"); }
    void OnDisable() override { g_log.push_back(id + ".Disable"); }
    void OnDestroy() override { g_log.push_back(id + ".Destroy"); }
};

// Adds a component to another object from its first per-frame step.
struct Spawner : Component {
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        g_log.push_back("spawner.Update");
        engine::Engine::Get().CreateObject("late")->AddComponent<Recorder>("late");
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Engine engine;
};
}  // namespace

TEST_F(Lifecycle, EveryAwakeOfALoadedSceneRunsBeforeAnyStart) {
    engine.RegisterScene("s", [](Engine& e) {
        e.CreateObject("a")->AddComponent<Recorder>("a");
        e.CreateObject("b")->AddComponent<Recorder>("b");
    });
    engine.LoadScene("s");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.Enable", "b.Awake", "b.Enable"}));
    engine.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.Enable", "b.Awake", "b.Enable", "a.Start",
                                               "b.Start", "a.Update", "b.Update", "a.Late", "b.Late"}));
}

TEST_F(Lifecycle, ComponentAddedWhileRunningAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    engine.RegisterScene("s", [](Engine& e) { e.CreateObject("spawner")->AddComponent<Spawner>(); });
    engine.LoadScene("s");
    engine.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawner.Update", "late.Awake", "late.Enable"}))
        << "awake at once; no per-frame step before its start";
    g_log.clear();
    engine.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update", "late.Late"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenShownAndDisabledComponentsSkipUpdates) {
    engine.RegisterScene("s", [](Engine& e) {
        GameObject* o = e.CreateObject("hidden");
        o->AddComponent<Recorder>("h");
        o->SetActive(false);
    });
    engine.LoadScene("s");
    engine.Step();
    EXPECT_TRUE(g_log.empty());
    GameObject* o = engine.FindAny("hidden");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(engine.Find("hidden"), nullptr) << "Find sees only active objects";
    o->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"h.Awake", "h.Enable"}));
    g_log.clear();
    o->GetComponent<Recorder>()->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"h.Disable"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    struct SelfDestroyer : Component {
        void Update() override {
            engine::Engine::Get().Destroy(&gameObject());
            g_log.push_back(gameObject().destroyed() ? "marked" : "alive");
        }
    };
    engine.RegisterScene("s", [](Engine& e) {
        GameObject* o = e.CreateObject("o");
        o->AddComponent<SelfDestroyer>();
        e.CreateObject("child", o)->AddComponent<Recorder>("child");
    });
    engine.LoadScene("s");
    g_log.clear();
    engine.Step();
    EXPECT_EQ(engine.FindAny("o"), nullptr);
    EXPECT_EQ(engine.FindAny("o/child"), nullptr);
    // The child's frame ran before the end-of-frame destruction.
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.Start", "marked", "child.Disable", "child.Destroy"}));
}

TEST_F(Lifecycle, SceneSwitchHappensBetweenFramesAndSurvivorsStay) {
    engine.RegisterScene("one", [](Engine& e) {
        e.CreateObject("stays")->AddComponent<Recorder>("stays");
        e.DontDestroyOnLoad(e.Find("stays"));
        e.CreateObject("goes")->AddComponent<Recorder>("goes");
    });
    engine.RegisterScene("two", [](Engine& e) { e.CreateObject("new"); });
    int loaded = 0;
    engine.OnSceneLoaded([&](const std::string&) { ++loaded; });
    int removed_heard = 0;
    engine.RemoveSceneLoadedListener(engine.OnSceneLoaded([&](const std::string&) { ++removed_heard; }));
    engine.LoadScene("one");
    engine.Step();
    struct Loader : Component {
        void Update() override {
            engine::Engine::Get().LoadScene("two");
            SetEnabled(false);
            EXPECT_EQ(engine::Engine::Get().activeSceneName(), "one")
                << "the switch waits for the frame's end";
        }
    };
    engine.Find("stays")->AddComponent<Loader>();
    engine.Step();
    EXPECT_EQ(engine.activeSceneName(), "two");
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(removed_heard, 0);
    EXPECT_NE(engine.Find("stays"), nullptr);
    EXPECT_EQ(engine.Find("goes"), nullptr);
    EXPECT_NE(engine.Find("new"), nullptr);
    EXPECT_FALSE(engine.LoadScene("missing")) << "an unknown scene is refused";
    EXPECT_EQ(engine.activeSceneName(), "two");
}

TEST(Hierarchy, FindsByPathTagAndKeepsWorldFrames) {
    Engine engine;
    GameObject* car = engine.CreateObject("Coche");
    GameObject* body = engine.CreateObject("CarroceriaIA", car);
    GameObject* helmet = engine.CreateObject("Casco", body);
    helmet->tag = "Player";
    EXPECT_EQ(engine.Find("Coche/CarroceriaIA/Casco"), helmet);
    EXPECT_EQ(car->Find("CarroceriaIA/Casco"), helmet);
    EXPECT_EQ(car->Find("CarroceriaIA/Nada"), nullptr);
    EXPECT_EQ(engine.FindWithTag("Player"), helmet);
    EXPECT_EQ(helmet->path(), "Coche/CarroceriaIA/Casco");
    EXPECT_NE(car->instanceId(), helmet->instanceId());

    car->transform().localPosition = {10, 0, 0};
    car->transform().SetEulerAngles({0, 90, 0});
    body->transform().localPosition = {0, 0, 5};  // 5 ahead of the car, which faces +x
    Vec3 p = body->transform().position();
    EXPECT_NEAR(p.x, 15, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    Vec3 back = car->transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.z, 5, 1e-4);
    Vec3 f = car->transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-4);

    helmet->SetParent(nullptr, true);
    EXPECT_NEAR(helmet->transform().position().x, 15, 1e-4);
    car->SetActive(false);
    EXPECT_FALSE(body->activeInHierarchy());
    EXPECT_TRUE(body->activeSelf());
}

TEST(Hierarchy, LookAtPointsForwardAtTheTargetWithUpKept) {
    Engine engine;
    GameObject* cam = engine.CreateObject("cam");
    cam->transform().localPosition = {0, 10, 0};
    cam->transform().LookAt({10, 10, 10});
    Vec3 f = cam->transform().forward();
    EXPECT_NEAR(f.x, 0.7071f, 1e-3);
    EXPECT_NEAR(f.z, 0.7071f, 1e-3);
    EXPECT_NEAR(cam->transform().up().y, 1, 1e-3);
    Vec3 e = Quaternion::Euler(20, 130, 5).EulerAngles();
    EXPECT_NEAR(e.x, 20, 1e-2);
    EXPECT_NEAR(e.y, 130, 1e-2);
    EXPECT_NEAR(e.z, 5, 1e-2);
}

TEST(Templates, InstantiateBuildsAWholeObjectThatWakesTogether) {
    Engine engine;
    g_log.clear();
    Template car{"Coche", [](GameObject& root) {
                     root.AddComponent<Recorder>("root");
                     engine::Engine::Get().CreateObject("Rueda", &root)->AddComponent<Recorder>("wheel");
                 }};
    GameObject* a = engine.Instantiate(car, {1, 0, 0});
    GameObject* b = engine.Instantiate(car, {2, 0, 0});
    EXPECT_NE(a, b);
    EXPECT_EQ(b->transform().position().x, 2);
    EXPECT_NE(a->Find("Rueda"), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.Enable", "wheel.Awake", "wheel.Enable",
                                               "root.Awake", "root.Enable", "wheel.Awake", "wheel.Enable"}));
}
