/*
 * Simulates bursts of particles that fly outwards, fall under gravity and die of age. Play() emits
 * the first burst, and Update() then ages and moves the particles, drops the expired ones and
 * starts the next burst when a looping cycle ends. Whatever changes the particles or the playing
 * state ends in ReportWork(), which keeps a per-world count of live systems so that the world can
 * tell whether it still needs frames.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Whatever the data asks, one system never holds more than this many particles.
constexpr int kParticleLimit = 100000;
constexpr float kGravity = 9.81f;
// Ages are sums of frame steps; this keeps a 1 s particle from living one frame too long.
constexpr float kAgeTolerance = 1e-5f;

// How many systems have particles out or are playing, for the world's "needs frames" question.
struct ParticleWork final : WorldService {
    // The probe captures `this`, so the service must stay at one address for as long as the world
    // may ask.
    explicit ParticleWork(World& world) {
        world.AddWorkProbe([this] { return alive > 0; });
    }
    // Counts systems, not particles; ReportWork() adds or removes one per system.
    int alive = 0;
};

}  // namespace

void ParticleSystem::Play() {
    // Calling it while already playing does not restart the cycle or add a burst.
    if (playing || !IsActiveAndEnabled()) return;
    playing = true;
    cycleTime = 0;
    Emit(burstCount);
    ReportWork();
}

void ParticleSystem::Stop() {
    // Particles already out are kept and go on ageing in Update(); Clear() is what removes them.
    playing = false;
    ReportWork();
}

void ParticleSystem::Clear() {
    particles.clear();
    ReportWork();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Unlike Stop(), disabling also drops the particles, and the report then takes the system out
    // of the world's count.
    playing = false;
    particles.clear();
    ReportWork();
}

void ParticleSystem::Emit(int count) {
    // Warns once per system. A burst that is merely larger than the room left is cut silently.
    if ((count < 0 || maxParticles < 0 || maxParticles > kParticleLimit) && !warnedLimits) {
        warnedLimits = true;
        Log::Warning(Str("ParticleSystem on '", GetSceneObject().Path(), "': burstCount ",
                         burstCount, " and maxParticles ", maxParticles, " must lie in 0..",
                         kParticleLimit, "; the burst is limited to that"));
    }
    // With maxParticles 50 and 30 particles out, a burst of 40 emits 20. The room turns negative
    // when maxParticles is lowered below the number already out, hence the max() below: std::clamp
    // needs an upper bound no smaller than the lower one.
    const int room = std::clamp(maxParticles, 0, kParticleLimit) - ParticleCount();
    // A particle without a life would never be seen.
    const int n = startLifetime > 0 ? std::clamp(count, 0, std::max(room, 0)) : 0;
    const Vector3 origin = GetTransform().Position();
    particles.reserve(particles.size() + static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        Particle p;
        p.position = origin;
        // All particles of a burst share one speed and differ only in direction within the xy
        // plane, so they spread as a ring.
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = startLifetime;
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = GetTime().deltaTime;
    for (Particle& p : particles) {
        p.age += dt;
        // Velocity changes before position, so a step already uses the new speed: with
        // gravityModifier 1 and a 0.1 s step, a resting particle gains 0.981 downwards and moves
        // 0.0981.
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Runs before the next burst so that expired particles make room for new ones under
    // maxParticles.
    std::erase_if(particles,
                  [](const Particle& p) { return !(p.age < p.lifetime - kAgeTolerance); });
    if (playing) {
        cycleTime += dt;
        if (cycleTime >= duration - kAgeTolerance) {
            if (looping) {
                // At most one burst a frame, so a tiny duration cannot stall the frame.
                cycleTime = duration > 0 ? std::fmod(cycleTime, duration) : 0;
                Emit(burstCount);
            } else if (particles.empty()) {
                // A system that does not loop counts as playing until its last particle is gone:
                // with duration 1 and lifetime 3, that is about 3 s, not 1.
                playing = false;
            }
        }
    }
    ReportWork();
}

void ParticleSystem::ReportWork() {
    const bool alive = IsAlive();
    // `countedAsWork` records whether this system is in the count, so repeated calls with an
    // unchanged state neither add nor remove it twice.
    if (alive == countedAsWork) return;
    // Creating the counter only to count a system out would be pointless.
    ParticleWork* work =
        alive ? &GetWorld().GetService<ParticleWork>() : GetWorld().FindService<ParticleWork>();
    if (work) work->alive += alive ? 1 : -1;
    countedAsWork = alive;
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    // Each AtLeast(0) limits the field named just before it, so the two must stay together when
    // fields are reordered. IsPlaying is given no setter.
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("burstCount", &ParticleSystem::burstCount)
        .AtLeast(0)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .AtLeast(0)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Property("StartColor", &ParticleSystem::StartColor, &ParticleSystem::SetStartColor)
        .Property("IsPlaying", &ParticleSystem::IsPlaying)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
