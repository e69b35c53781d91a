#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class Sprite;
template <class T>
class TypeBuilder;

// A burst of small quads thrown out from the object in random directions of the world's xy
// plane. Particles live in world space (moving the object does not drag them along) and age on
// scaled game time; directions come from the engine's seeded random source, so a seed gives the
// same burst every run. With `playOnAwake` it plays each time it is activated; deactivating it
// clears its particles.
class ParticleSystem : public SceneComponent {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
    };

    // One emission cycle in seconds: the burst comes at its start; a looping system bursts
    // again at the start of every cycle.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    int burstCount = 30;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;  // world units per second
    float startSize = 0.25f;  // world units, the side of each quad
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 units/s², pulling down the world's y
    bool fadeOut = false;       // alpha falls to zero over each particle's life
    int maxParticles = 1000;
    Ref<Sprite> sprite;  // the picture of every particle; none: a solid quad
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Starts a cycle with its burst; nothing when already playing or not active.
    void Play();
    // Stops emitting; particles already out live their life.
    void Stop();
    // Removes every particle at once.
    void Clear();
    bool IsPlaying() const { return playing; }
    // Playing, or with particles still out.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }

    // Takes effect for the particles emitted from then on.
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }

    static void Describe(TypeBuilder<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    // Keeps the world's frame loop awake while particles move (a still screen costs nothing).
    void ReportWork();

    std::vector<Particle> particles;
    float cycleTime = 0;
    bool playing = false;
    bool countedAsWork = false;
    bool warnedLimits = false;
};

}  // namespace engine
