#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

namespace engine {

// Simple particles (smoke, rain, brake glow): the emitter moves them on game time with the cosmetic
// random stream, so effects never change a race and stand still while the game is paused. The window
// driver draws them as camera-facing quads.
class ParticleEmitter : public Component {
public:
    enum class Blend { Alpha, Additive };
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    bool emitting = true;
    float rate = 20.0f;  // particles per second
    int maxParticles = 256;
    float lifetime = 2.0f;
    float lifetimeJitter = 0.25f;  // fraction of the lifetime drawn either way
    float startSize = 0.4f;
    float endSize = 1.6f;
    Color startColor = Color::FromRgb(200, 200, 200, 160);
    Color endColor = Color::FromRgb(200, 200, 200, 0);
    Vec3 velocity{0, 1, 0};  // in the object's frame
    float velocityJitter = 0.5f;
    Vec3 acceleration{};   // world units per second squared
    Vec3 emitBox{};        // half extents of the spawn box in the object's frame
    float stretch = 0.0f;  // > 0 draws streaks along the motion (seconds of travel)
    Blend blend = Blend::Alpha;
    // false: particles ride along with the object (a glow on a moving car), positions in its frame.
    bool worldSpace = true;

    void Update() override;
    // Particles are only seen: with no frame drawn there is nothing to move or spawn.
    bool LooksOnly() const override { return true; }
    // Spawns `count` particles at once (within the limit).
    void Emit(int count);
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // 0..1 through a particle's life.
    static float Progress(const Particle& p) { return p.lifetime > 0 ? p.age / p.lifetime : 1.0f; }

    // Ready-made looks.
    void MakeSmoke();
    void MakeRain();
    void MakeBrakeGlow();

private:
    void Advance(float dt);
    float carry_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
