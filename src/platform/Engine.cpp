/*
 * Runs the frame loop over two scenes, the loaded one and one that survives loads, and carries
 * components from creation to destruction. Each scene owns its objects and keeps a registry of raw
 * component pointers; the step lists are derived from it and rebuilt when marked dirty. A step
 * goes through starts, Update, routines, contacts, LateUpdate, destruction, then a requested scene
 * switch. Objects and components destroyed while in_frame_ is set are queued, so the pointers
 * being walked stay valid. The building_ flag holds back activation until a whole scene or
 * template exists.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/AudioSystem.h"
#include "platform/Component.h"
#include "platform/Log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr std::uint64_t kCosmeticSalt = 0xC05E71C5ull;
}  // namespace

Engine::Engine(std::uint64_t seed)
    : random_(seed),
      cosmetic_random_(seed ^ kCosmeticSalt),
      audio_(std::make_unique<AudioSystem>()),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(!g_current && "one engine at a time");
    g_current = this;
}

Engine::~Engine() {
    // Routines stop first, then OnDisable runs while both scenes are whole. g_current is cleared
    // last, so code run by the scenes' destructors can still call Get.
    routines_.StopAll();
    for (Scene* s : scenes())
        for (Component* c : s->components_)
            if (c) DeliverDisable(*c);
    active_.reset();
    persistent_.reset();
    g_current = nullptr;
}

Engine& Engine::Get() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

void Engine::Seed(std::uint64_t seed) {
    random_.Seed(seed);
    cosmetic_random_.Seed(seed ^ kCosmeticSalt);
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    catalogue_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return catalogue_.count(name) != 0;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, builder] : catalogue_) out.push_back(name);
    return out;
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("no scene named '" + name + "'");
        return false;
    }
    // Only one request is held: asking for A and then B within a frame loads B alone.
    pending_scene_ = name;
    if (!in_frame_) SwitchScene();
    return true;
}

int Engine::OnSceneLoaded(std::function<void(const std::string&)> listener) {
    scene_loaded_.push_back(std::move(listener));
    return static_cast<int>(scene_loaded_.size()) - 1;
}

void Engine::RemoveSceneLoadedListener(int number) {
    // The slot is emptied, not erased: with listeners 0, 1 and 2, removing 1 must leave 2 as the
    // number of the last one.
    if (number >= 0 && number < static_cast<int>(scene_loaded_.size())) scene_loaded_[number] = nullptr;
}

int Engine::OnStepStarting(std::function<void()> listener) {
    step_starting_.push_back(std::move(listener));
    return static_cast<int>(step_starting_.size()) - 1;
}

void Engine::RemoveStepStartingListener(int number) {
    if (number >= 0 && number < static_cast<int>(step_starting_.size())) step_starting_[number] = nullptr;
}

void Engine::SwitchScene() {
    std::string name = std::move(pending_scene_);
    // Cleared before the builder and listeners run, so a LoadScene they make is kept as a new
    // request. in_frame_ is set by then, so that request waits for the end of the next step.
    pending_scene_.clear();
    std::unique_ptr<Scene> old = std::move(active_);
    // The new scene is in place before the old one's hooks run, so a parentless object they create
    // lands in the new scene and isn't freed with the old.
    active_ = std::make_unique<Scene>(name);
    ++scene_loads_;
    for (auto& o : old->objects_) routines_.StopAllOf(o.get());
    // Every OnDisable comes before the first OnDestroy, and the old scene is freed only after both
    // passes, so a hook can still reach its neighbours. OnDestroy goes only to components that had
    // their Awake.
    for (Component* c : old->components_)
        if (c) DeliverDisable(*c);
    for (Component* c : old->components_)
        if (c && c->awoken_) c->OnDestroy();
    old.reset();

    bool was_in_frame = in_frame_;
    in_frame_ = true;  // destruction requested while the scene builds waits for the end of the switch
    building_ = true;
    catalogue_.at(name)(*this);
    building_ = false;
    // Every creation step of the new scene before any scene-start step.
    for (std::size_t i = 0; i < active_->components_.size(); ++i)
        if (Component* c = active_->components_[i]; c && c->owner_->activeInHierarchy()) Activate(*c);
    starts_pending_ = true;
    // By index: a listener may add or remove listeners.
    for (std::size_t i = 0; i < scene_loaded_.size(); ++i)
        if (auto listener = scene_loaded_[i]) listener(name);
    DestroyPending();
    in_frame_ = was_in_frame;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    // A child joins its parent's scene, so one created under a persistent object survives loads
    // too.
    Scene& scene = parent ? *parent->scene_ : *active_;
    scene.objects_.push_back(std::make_unique<GameObject>(*this, scene, name, next_id_++));
    GameObject* o = scene.objects_.back().get();
    if (parent) o->SetParent(parent);
    return o;
}

GameObject* Engine::Instantiate(const Template& t, const Vec3& position, const Quaternion& rotation,
                                GameObject* parent) {
    GameObject* root = CreateObject(t.name, parent);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    // Components of a template wake together once the whole object exists.
    bool was_building = building_;
    // New components are appended to the registry, so with 40 entries beforehand the template's
    // own begin at index 40 and the older ones aren't visited below. Inside a scene builder or
    // another template, was_building is true and the outer build activates them.
    std::size_t first = root->scene_->components_.size();
    building_ = true;
    if (t.build) t.build(*root);
    building_ = was_building;
    if (!building_) {
        auto& comps = root->scene_->components_;
        for (std::size_t i = first; i < comps.size(); ++i)
            if (Component* c = comps[i]; c && c->owner_->activeInHierarchy()) Activate(*c);
    }
    return root;
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroy_pending_) return;
    // Marked before the recursion, so a repeated call returns early. Children are queued ahead of
    // their parent; DestroyPending can then read a child's parent_ while both still exist.
    object->destroy_pending_ = true;
    object->RefreshLive();
    for (GameObject* ch : object->children_) Destroy(ch);
    destroy_queue_.push_back(object);
    if (!in_frame_) DestroyPending();
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    component->RefreshReady();
    component_destroy_queue_.push_back(component);
    if (!in_frame_) DestroyPending();
}

// Moves the whole tree from its root, whichever member is passed, because a child left behind
// would be freed with the old scene.
void Engine::DontDestroyOnLoad(GameObject* object) {
    while (object->parent_) object = object->parent_;
    if (object->scene_ == persistent_.get()) return;
    Scene& from = *object->scene_;
    std::vector<GameObject*> moving;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        moving.push_back(o);
        for (GameObject* ch : o->children_) stack.push_back(ch);
    }
    for (GameObject* o : moving) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [o](const auto& p) { return p.get() == o; });
        persistent_->objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o->scene_ = persistent_.get();
        from.step_lists_dirty_ = persistent_->step_lists_dirty_ = true;
        for (auto& c : o->components_) {
            // The old entry becomes null instead of being erased, so index loops over the registry
            // keep their place until Compact closes the gap.
            std::replace(from.components_.begin(), from.components_.end(), c.get(),
                         static_cast<Component*>(nullptr));
            registry_holes_ = true;
            persistent_->components_.push_back(c.get());
        }
    }
}

GameObject* Engine::FindIn(const std::string& name_or_path, bool include_inactive) const {
    auto usable = [include_inactive](const GameObject* o) {
        return o && !o->destroy_pending_ && (include_inactive || o->activeInHierarchy());
    };
    // For "Canvas/Panel/Button" the root name is "Canvas" and the rest, "Panel/Button", is looked
    // up beneath it. A matching root without a usable descendant does not end the search: the next
    // root of that name is tried.
    std::size_t slash = name_or_path.find('/');
    if (slash != std::string::npos) {
        std::string root_name = name_or_path.substr(0, slash);
        for (Scene* s : scenes())
            for (auto& o : s->objects_)
                if (!o->parent_ && o->name == root_name && usable(o.get()))
                    if (GameObject* hit = o->Find(name_or_path.substr(slash + 1)); usable(hit)) return hit;
        return nullptr;
    }
    for (Scene* s : scenes())
        for (auto& o : s->objects_)
            if (o->name == name_or_path && usable(o.get())) return o.get();
    return nullptr;
}

GameObject* Engine::Find(const std::string& name_or_path) const {
    return FindIn(name_or_path, false);
}
GameObject* Engine::FindAny(const std::string& name_or_path) const {
    return FindIn(name_or_path, true);
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (Scene* s : scenes())
        for (auto& o : s->objects_)
            if (o->tag == tag && o->activeInHierarchy() && !o->destroy_pending_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (Scene* s : scenes())
        for (auto& o : s->objects_)
            if (o->tag == tag && o->activeInHierarchy() && !o->destroy_pending_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    for (Scene* s : scenes())
        for (auto& o : s->objects_) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- lifecycle

void Engine::Register(Component* c) {
    c->owner_->scene_->components_.push_back(c);
    c->owner_->scene_->step_lists_dirty_ = true;
    if (!building_ && c->owner_->activeInHierarchy()) Activate(*c);
}

void Engine::Activate(Component& c) {
    if (building_ || c.destroyed_) return;
    // Awake runs once in a component's life, even for a disabled one; OnEnable is decided
    // afterwards, so an Awake that switches the component off gets no OnEnable.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    DeliverEnable(c);
    starts_pending_ = true;
}

void Engine::SetDrawsFrames(bool on) {
    if (on == draws_frames_) return;
    draws_frames_ = on;
    for (Scene* s : scenes()) s->step_lists_dirty_ = true;  // looks-only steps come or go
}

bool Engine::MaySteps(const Component& c) {
    return !(c.no_update_ && c.no_late_update_);
}

void Engine::DeliverEnable(Component& c) {
    // A component whose steps are both empty is in neither list, whatever its state.
    if (MaySteps(c)) c.owner_->scene_->step_lists_dirty_ = true;
    // enable_notified_ pairs the hooks: a second OnEnable needs an OnDisable in between. It is set
    // before the call, so a hook that leads back here is not notified twice.
    if (c.enabled_ && !c.enable_notified_ && c.owner_->activeInHierarchy()) {
        c.enable_notified_ = true;
        c.OnEnable();
    }
}

void Engine::DeliverDisable(Component& c) {
    if (MaySteps(c)) c.owner_->scene_->step_lists_dirty_ = true;
    if (c.enable_notified_) {
        c.enable_notified_ = false;
        c.OnDisable();
    }
}

void Engine::ObjectActivationChanged(GameObject& o, bool now_active) {
    if (std::any_of(o.components_.begin(), o.components_.end(), [](const auto& c) { return MaySteps(*c); }))
        o.scene_->step_lists_dirty_ = true;
    if (building_) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (now_active)
            Activate(c);
        else
            DeliverDisable(c);
    }
    // Runs after the OnDisable hooks, so routines they start on this object are stopped as well.
    if (!now_active) routines_.StopAllOf(&o);
}

void Engine::RunStarts() {
    if (!starts_pending_) return;
    // Lowered before the scan: a component activated by a Start raises it again, and one the scan
    // has already passed gets its Start in the next step.
    starts_pending_ = false;
    for (Scene* s : scenes())
        for (std::size_t i = 0; i < s->components_.size(); ++i) {
            Component* c = s->components_[i];
            if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
                c->started_ = true;
                c->RefreshReady();
                s->step_lists_dirty_ = true;
                c->Start();
            }
        }
}

void Engine::RefreshUpdateLists(Scene& s) const {
    // Only the components that can run now: rebuilt when one comes, goes, starts, is switched on
    // or off (itself or through its object), or turns out to have an empty step. The loop still
    // checks each one, since a step may switch another off within the frame.
    if (!s.step_lists_dirty_) return;
    s.step_lists_dirty_ = false;
    s.updaters_.clear();
    s.late_updaters_.clear();
    bool drawing = draws_frames_;
    for (Component* c : s.components_) {
        if (!Runnable(c) || (!drawing && c->LooksOnly())) continue;
        if (!c->no_update_) s.updaters_.push_back(c);
        if (!c->no_late_update_) s.late_updaters_.push_back(c);
    }
}

bool Engine::Runnable(const Component* c) {
    return c && c->ready_ && c->owner_->live_;
}

bool Engine::Step() {
    // By index: a listener may add or remove listeners.
    for (std::size_t i = 0; i < step_starting_.size(); ++i)
        if (auto listener = step_starting_[i]) listener();
    // The listeners above run with in_frame_ still false, so a Destroy or LoadScene from them
    // takes effect at once.
    in_frame_ = true;
    clock_.Advance();
    RunStarts();
    // Components added during this frame wait for the next one: the lists are taken now.
    for (Scene* s : scenes()) RefreshUpdateLists(*s);
    // A component destroyed by an earlier Update fails Runnable but isn't freed until
    // DestroyPending, so the pointers in the lists hold through both loops.
    for (Scene* s : scenes())
        for (Component* c : s->updaters_)
            if (Runnable(c)) c->Update();
    routines_.Tick(clock_.deltaTime(), clock_.unscaledDeltaTime(), clock_.frameCount());
    physics_.DispatchContacts();
    for (Scene* s : scenes())
        for (Component* c : s->late_updaters_)
            if (Runnable(c)) c->LateUpdate();
    DestroyPending();
    in_frame_ = false;
    if (!pending_scene_.empty()) SwitchScene();
    return !quit_;
}

void Engine::DestroyPending() {
    // Destroy hooks may queue more; keep going until both queues are empty.
    while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
        // The queue is emptied into a local, since hooks may push onto it during the loop.
        // Components go first because destroying an object frees its components too, which would
        // leave queued pointers dangling.
        auto comps = std::move(component_destroy_queue_);
        component_destroy_queue_.clear();
        for (Component* c : comps) DestroyComponentNow(c);
        auto objs = std::move(destroy_queue_);
        destroy_queue_.clear();
        // An object whose parent is also marked is passed over: the parent's DestroyNow takes it
        // along.
        for (GameObject* o : objs)
            if (!o->parent_ || !o->parent_->destroy_pending_) DestroyNow(o);
    }
    Compact();
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* o = c->owner_;
    DeliverDisable(*c);
    if (c->awoken_) c->OnDestroy();
    routines_.StopAllStartedBy(c);
    auto& reg = o->scene_->components_;
    std::replace(reg.begin(), reg.end(), c, static_cast<Component*>(nullptr));
    registry_holes_ = true;
    std::erase_if(o->components_, [c](const auto& p) { return p.get() == c; });
}

void Engine::DestroyNow(GameObject* o) {
    // Children first, then the object itself.
    auto children = o->children_;
    for (GameObject* ch : children) DestroyNow(ch);
    for (auto& c : o->components_) {
        DeliverDisable(*c);
        if (c->awoken_ && !c->destroyed_) {
            // Set before the hook, so an OnDestroy that asks to destroy its own component again is
            // ignored.
            c->destroyed_ = true;
            c->RefreshReady();
            c->OnDestroy();
        }
        c->destroyed_ = true;
        c->RefreshReady();
    }
    routines_.StopAllOf(o);
    auto& reg = o->scene_->components_;
    for (auto& c : o->components_)
        std::replace(reg.begin(), reg.end(), c.get(), static_cast<Component*>(nullptr));
    registry_holes_ = true;
    if (o->parent_) std::erase(o->parent_->children_, o);
    auto& objs = o->scene_->objects_;
    auto it = std::find_if(objs.begin(), objs.end(), [o](const auto& p) { return p.get() == o; });
    if (it != objs.end()) objs.erase(it);
}

void Engine::Compact() {
    if (!registry_holes_) return;
    registry_holes_ = false;
    for (Scene* s : scenes()) {
        std::erase(s->components_, static_cast<Component*>(nullptr));
        // The step lists may still hold freed components, so they must be rebuilt before the next
        // step runs them.
        s->step_lists_dirty_ = true;
    }
}

}  // namespace engine
