// 2D trigger contacts: shapes, broad phase, narrow phase and notices for colliders that all move
// every frame.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace bench {
namespace {

class Toucher : public engine::SceneComponent {
public:
    long notices = 0;

protected:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++notices; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++notices; }
};

struct Mover {
    engine::Transform* transform;
    engine::Vector3 home;
    float phase;
    float speed;
};

// Boxes (some turned) and circles, half of them triggers, of 0.2 to 0.6 units on the 18 x 10
// view of the game's camera; each circles around its home, so contacts start and end all the
// time. Time per frame: moving the objects and computing the contacts.
void BM_TriggerContacts(benchmark::State& state) {
    RegisterBenchTypes();
    engine::Random::SetSeed(7);
    engine::World world;
    auto& physics = world.GetService<engine::Physics2D>();
    const auto count = static_cast<int>(state.range(0));
    std::vector<Mover> movers;
    std::vector<Toucher*> touchers;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& o = world.CreateObject("Collider");
        const float size = 0.2f + 0.4f * static_cast<float>(engine::Random::Range(0, 1000)) / 1000;
        engine::Collider2D* c;
        if (i % 2 == 0) {
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.size = {size, size * 0.8f};
            if (i % 4 == 0) o.GetTransform().SetEulerAngles({0, 0, static_cast<float>(i % 90)});
            c = &box;
        } else {
            auto& circle = o.AddComponent<engine::CircleCollider2D>();
            circle.radius = size * 0.5f;
            c = &circle;
        }
        c->isTrigger = i % 3 != 0;
        touchers.push_back(&o.AddComponent<Toucher>());
        const engine::Vector3 home{static_cast<float>(engine::Random::Range(-900, 900)) / 100,
                                   static_cast<float>(engine::Random::Range(-500, 500)) / 100, 0};
        movers.push_back({&o.GetTransform(), home, static_cast<float>(i), 1.0f + (i % 7) * 0.3f});
    }
    float time = 0;
    std::size_t contacts = 0;
    for (auto _ : state) {
        time += 1.0f / 60.0f;
        for (const Mover& m : movers) {
            const float a = m.phase + time * m.speed;
            m.transform->SetPosition(m.home + engine::Vector3{std::cos(a), std::sin(a), 0} * 0.8f);
        }
        physics.UpdateContacts();
        contacts += physics.ContactCount();
    }
    long notices = 0;
    for (const Toucher* t : touchers)
        notices += t->notices;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["contacts_per_frame"] = static_cast<double>(contacts) / frames;
    state.counters["notices_per_frame"] = static_cast<double>(notices) / frames;
}
BENCHMARK(BM_TriggerContacts)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
