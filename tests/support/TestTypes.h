/*
 * Components, a record, an enum and a data asset for exercising the engine's reflection, lifecycle
 * hooks and events. A Probe writes what happens to it into the shared journal, a Holder offers
 * fields and events to fill from scene data, and Item and TestData are the values it can hold.
 * RegisterTestTypes has to run before data names any of these types.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
// Declared only, since the Describe signatures take it by reference; the full template is needed
// just in the .cpp.
template <class T>
class TypeBuilder;
}

namespace test {

// What the probes saw, in order ("A.Awake", "A.OnEnable", "A.Ping", ...).
std::vector<std::string>& Journal();
void RegisterTestTypes();

// Records each lifecycle hook in the journal as "<tag>.<Hook>".
class Probe : public engine::SceneComponent {
public:
    // Prefix of each journal line, so a probe without a tag writes ".Awake".
    std::string tag;
    // Read in Awake, so it has to be set before that hook runs; setting it later does nothing.
    bool destroyObjectInAwake = false;
    bool deactivateInAwake = false;
    // Frames are counted rather than journaled, which keeps the journal short when a test steps
    // many of them.
    int updates = 0;
    int pointerDowns = 0;

    void Mark(const std::string& what) { Journal().push_back(tag + "." + what); }
    void Ping() { Mark("Ping"); }
    // The text goes in unescaped: Say("hi") on a probe tagged "A" gives "A.Say(hi)".
    void Say(std::string text) { Mark("Say(" + text + ")"); }
    void Pair(std::string a, std::string b) { Mark("Pair(" + a + "," + b + ")"); }
    // std::to_string writes a float with six decimals, so Add(2, 1.5) is journaled as
    // "Add(2,1.500000)" and expectations must spell it that way.
    void Add(int a, float b) { Mark("Add(" + std::to_string(a) + "," + std::to_string(b) + ")"); }
    // Names the probe it was handed (an object argument of a bound call).
    void Meet(engine::Ref<Probe> other) {
        // An empty reference is journaled as "Meet(nothing)" instead of being followed.
        Mark("Meet(" + (other ? other->tag : std::string("nothing")) + ")");
    }
    // Destroys the whole scene object the probe sits on, not just this component.
    void Destroy();

    static void Describe(engine::TypeBuilder<Probe>& t);

protected:
    void Awake() override;
    void OnEnable() override { Mark("OnEnable"); }
    void Start() override { Mark("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Mark("OnDisable"); }
    void OnDestroy() override { Mark("OnDestroy"); }
};

enum class Mode { Idle, Running, Done };

struct Item {
    std::string name;
    int value = 0;
    static void Describe(engine::TypeBuilder<Item>& t);
};

// Can refer to others of its own type, singly and in a list, so chains, trees and cycles of assets
// can be written.
class TestData : public engine::DataAsset {
public:
    std::string text;
    engine::Ref<TestData> next;
    std::vector<engine::Ref<TestData>> children;
    engine::Ref<engine::Sprite> image;
    static void Describe(engine::TypeBuilder<TestData>& t);
};

// One field of every kind scene data can write, and a few events.
class Holder : public engine::SceneComponent {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string text;
    Mode mode = Mode::Idle;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Quaternion rotation;
    engine::Color color;
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<Probe> probe;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::AudioClip> clip;
    engine::Ref<TestData> data;
    engine::AssetReference screen;
    std::vector<int> numbers;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    Item item;
    std::vector<Item> items;
    engine::ConfigurableEvent<> onPing;
    engine::ConfigurableEvent<std::string, std::string> onPair;
    engine::ConfigurableEvent<bool> onBool;

    bool CanExplode() const { return canExplode; }
    void SetCanExplode(bool value) { canExplode = value; }

    static void Describe(engine::TypeBuilder<Holder>& t);

private:
    // Private, so code outside the class goes through the accessor pair.
    bool canExplode = false;
};

}  // namespace test
