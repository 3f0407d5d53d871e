#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdServices.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"

namespace engine {

class Engine;
class AudioSystem;

// Builds the objects of a scene and sets their editor values.
using SceneBuilder = std::function<void(Engine&)>;
// A template: fills a freshly created root object with its children and components.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// The frame loop, the loaded scene and the services every component reaches through Engine::Get().
// One engine exists at a time.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    Clock& clock() { return clock_; }
    // The stream for everything that shapes play.
    Random& random() { return random_; }
    // A separate stream for looks only, so cosmetic draws never change a race.
    Random& cosmeticRandom() { return cosmetic_random_; }
    void Seed(std::uint64_t seed);
    // Whether the frames are drawn for someone to see (the window driver says so when it opens).
    // While they are not, the frame loop leaves out the steps of looks-only components.
    bool drawsFrames() const { return draws_frames_; }
    void SetDrawsFrames(bool on);
    Physics& physics() { return physics_; }
    AudioSystem& audio() { return *audio_; }
    RoutineScheduler& routines() { return routines_; }
    AdServices& ads() { return ads_; }

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Requests a switch; it happens at the end of the current frame (at once when no frame is running).
    bool LoadScene(const std::string& name);
    Scene& activeScene() { return *active_; }
    const std::string& activeSceneName() const { return active_->name(); }
    std::string pendingScene() const { return pending_scene_; }
    // How many scenes have been loaded so far: whoever keeps pointers into a scene from outside it
    // sees by a change that they point into a scene that is gone.
    std::uint64_t sceneLoads() const { return scene_loads_; }
    // Called after a scene has been built and awoken. Returns the listener's number for removal.
    int OnSceneLoaded(std::function<void(const std::string&)> listener);
    void RemoveSceneLoadedListener(int number);
    // Called at the start of every step, before the clock advances: between two steps, where the
    // player's presses fall. Returns the listener's number for removal.
    int OnStepStarting(std::function<void()> listener);
    void RemoveStepStartingListener(int number);

    // --- objects
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, const Vec3& position = {}, const Quaternion& rotation = {},
                            GameObject* parent = nullptr);
    // Marks the object (and its children) for destruction at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Keeps the object alive across scene changes.
    void DontDestroyOnLoad(GameObject* object);
    // An active object by name, or by path from a root when the name holds '/'.
    GameObject* Find(const std::string& name_or_path) const;
    // Like Find, but inactive objects count too.
    GameObject* FindAny(const std::string& name_or_path) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class T>
    T* FindComponent() const {
        for (Scene* s : scenes())
            for (auto& o : s->objects())
                if (o->activeInHierarchy() && !o->destroyed())
                    if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Every object of the loaded scene and of the surviving set, in creation order.
    std::vector<GameObject*> AllObjects() const;

    // --- the loop
    // Runs one fixed step: starts, per-frame steps, routines, contacts, end-of-frame steps,
    // deferred destruction and a pending scene switch. Returns false once Quit was called.
    bool Step();
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    bool inFrame() const { return in_frame_; }

private:
    friend class GameObject;
    friend class Component;
    std::array<Scene*, 2> scenes() const { return {active_.get(), persistent_.get()}; }
    void Register(Component* c);
    void Activate(Component& c);
    void DeliverEnable(Component& c);
    void DeliverDisable(Component& c);
    void ObjectActivationChanged(GameObject& o, bool now_active);
    void RunStarts();
    void RefreshUpdateLists(Scene& s) const;
    static bool MaySteps(const Component& c);
    static bool Runnable(const Component* c);
    void DestroyPending();
    void DestroyNow(GameObject* o);
    void DestroyComponentNow(Component* c);
    void Compact();
    void SwitchScene();
    GameObject* FindIn(const std::string& name_or_path, bool include_inactive) const;

    Clock clock_;
    Random random_;
    Random cosmetic_random_;
    bool draws_frames_ = false;
    Physics physics_;
    std::unique_ptr<AudioSystem> audio_;
    RoutineScheduler routines_;
    AdServices ads_;
    std::map<std::string, SceneBuilder> catalogue_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_scene_;
    std::vector<std::function<void(const std::string&)>> scene_loaded_;  // an empty one was removed
    std::vector<std::function<void()>> step_starting_;                   // an empty one was removed
    std::uint64_t scene_loads_ = 0;
    std::vector<GameObject*> destroy_queue_;
    std::vector<Component*> component_destroy_queue_;
    int next_id_ = 1;
    bool building_ = false;
    bool starts_pending_ = false;
    bool in_frame_ = false;
    bool quit_ = false;
    bool registry_holes_ = false;
};

}  // namespace engine
