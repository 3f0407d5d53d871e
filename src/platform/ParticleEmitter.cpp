/*
 * Each update ages and moves the living particles, then spawns new ones at the configured rate up
 * to the limit. Switching emission off stops only the spawning, so existing particles live out
 * their time. The Make presets just fill in the fields.
 */
#include "platform/ParticleEmitter.h"

#include <algorithm>

#include "platform/Engine.h"

namespace engine {

void ParticleEmitter::Update() {
    float dt = Engine::Get().clock().deltaTime();
    if (dt <= 0) return;
    // Expired particles go first, making room under the limit, and new ones do not move until the
    // next update.
    Advance(dt);
    if (!emitting) return;
    // The fraction carries over so slow rates still spawn: at 18 per second and 60 frames per
    // second each frame adds 0.3, and the fourth reaches 1.2, spawns one and keeps 0.2.
    carry_ += rate * dt;
    int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleEmitter::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::Emit(int count) {
    Random& r = Engine::Get().cosmeticRandom();
    const Transform& t = transform();
    // Particles over the limit are dropped, not queued for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 local{r.Real(-emitBox.x, emitBox.x), r.Real(-emitBox.y, emitBox.y),
                   r.Real(-emitBox.z, emitBox.z)};
        Vec3 jitter{r.Real(-1, 1), r.Real(-1, 1), r.Real(-1, 1)};
        Particle p;
        p.position = worldSpace ? t.TransformPoint(local) : local;
        p.velocity = (worldSpace ? t.TransformDirection(velocity) : velocity) + jitter * velocityJitter;
        // A lifetime of 2 with jitter 0.25 gives 1.5 to 2.5 seconds.
        p.lifetime = lifetime * (1.0f + r.Real(-lifetimeJitter, lifetimeJitter));
        particles_.push_back(p);
    }
}

void ParticleEmitter::MakeSmoke() {
    rate = 18;
    lifetime = 1.6f;
    startSize = 0.5f;
    endSize = 2.4f;
    startColor = Color::FromRgb(214, 214, 210, 150);
    endColor = Color::FromRgb(190, 190, 186, 0);
    velocity = {0, 1.2f, -0.5f};
    velocityJitter = 0.4f;
    acceleration = {0, 0.3f, 0};
    emitBox = {0.3f, 0.05f, 0.1f};
    stretch = 0;
    blend = Blend::Alpha;
}

void ParticleEmitter::MakeRain() {
    rate = 1400;
    // About 1400 * 1.1 = 1540 drops are alive at once, so this leaves room for the longer-lived
    // ones.
    maxParticles = 2200;
    lifetime = 1.1f;
    lifetimeJitter = 0.1f;
    startSize = endSize = 0.05f;
    startColor = Color::FromRgb(200, 214, 230, 150);
    endColor = Color::FromRgb(200, 214, 230, 110);
    velocity = {1.5f, -26.0f, 0};
    velocityJitter = 0.6f;
    acceleration = {};
    emitBox = {30, 0.5f, 30};
    stretch = 0.035f;
    blend = Blend::Alpha;
}

void ParticleEmitter::MakeBrakeGlow() {
    rate = 40;
    // Around 40 * 0.25 = 10 particles live at once, well under this limit.
    maxParticles = 48;
    lifetime = 0.25f;
    startSize = 0.45f;
    endSize = 0.2f;
    startColor = Color::FromRgb(255, 120, 40, 230);
    endColor = Color::FromRgb(255, 40, 10, 0);
    velocity = {};
    velocityJitter = 0.15f;
    emitBox = {0.05f, 0.05f, 0.05f};
    stretch = 0;
    blend = Blend::Additive;
    worldSpace = false;
}

}  // namespace engine
