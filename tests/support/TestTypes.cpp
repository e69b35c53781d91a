/*
 * Ties the test types to the engine's type registry and holds the journal the probes write to.
 * Each Describe pairs the names used in data with members or methods, and RegisterTestTypes hands
 * the types over under "Test::" names. Renaming a string here breaks test data that uses it, while
 * renaming a member does not.
 */
#include "tests/support/TestTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace test {

// One vector for the whole process, built on first use and returned by reference, so a caller can
// clear it as well as read it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Awake() {
    // Marked before the object is destroyed or switched off, so "Awake" stands in the journal
    // ahead of whatever hooks those calls set off.
    Mark("Awake");
    if (destroyObjectInAwake) GetWorld().Destroy(GetSceneObject());
    if (deactivateInAwake) GetSceneObject().SetActive(false);
}

void Probe::Destroy() {
    GetWorld().Destroy(GetSceneObject());
}

// The counters updates and pointerDowns are not bound here, so tests read them from the object
// itself.
void Probe::Describe(engine::TypeBuilder<Probe>& t) {
    t.Field("tag", &Probe::tag)
        .Field("destroyObjectInAwake", &Probe::destroyObjectInAwake)
        .Field("deactivateInAwake", &Probe::deactivateInAwake)
        .Operation("Ping", &Probe::Ping)
        .Operation("Say", &Probe::Say)
        .Operation("Pair", &Probe::Pair)
        .Operation("Add", &Probe::Add)
        .Operation("Meet", &Probe::Meet)
        .Operation("Destroy", &Probe::Destroy);
}

void Item::Describe(engine::TypeBuilder<Item>& t) {
    t.Field("name", &Item::name).Field("value", &Item::value);
}

void TestData::Describe(engine::TypeBuilder<TestData>& t) {
    t.Field("text", &TestData::text)
        .Field("next", &TestData::next)
        .Field("children", &TestData::children)
        .Field("image", &TestData::image);
}

// CanExplode is bound as a getter and setter pair and the rest as plain members, which covers both
// ways of binding.
void Holder::Describe(engine::TypeBuilder<Holder>& t) {
    t.Field("flag", &Holder::flag)
        .Field("count", &Holder::count)
        .Field("speed", &Holder::speed)
        .Field("text", &Holder::text)
        .Field("mode", &Holder::mode)
        .Field("v2", &Holder::v2)
        .Field("v3", &Holder::v3)
        .Field("rotation", &Holder::rotation)
        .Field("color", &Holder::color)
        .Field("object", &Holder::object)
        .Field("transform", &Holder::transform)
        .Field("rect", &Holder::rect)
        .Field("probe", &Holder::probe)
        .Field("sprite", &Holder::sprite)
        .Field("clip", &Holder::clip)
        .Field("data", &Holder::data)
        .Field("screen", &Holder::screen)
        .Field("numbers", &Holder::numbers)
        .Field("objects", &Holder::objects)
        .Field("item", &Holder::item)
        .Field("items", &Holder::items)
        .Field("onPing", &Holder::onPing)
        .Field("onPair", &Holder::onPair)
        .Field("onBool", &Holder::onBool)
        .Property("CanExplode", &Holder::CanExplode, &Holder::SetCanExplode);
}

// Safe to call for each new TestWorld: the static flag lets the registration through once per
// process, and later calls return at once.
void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::TypeRegistry::Enum<Mode>("Test::Mode")
        .Value("Idle", Mode::Idle)
        .Value("Running", Mode::Running)
        .Value("Done", Mode::Done);
    engine::TypeRegistry::Record<Item>("Test::Item");
    engine::TypeRegistry::DataAsset<TestData>("Test::TestData");
    engine::TypeRegistry::Component<Probe>("Test::Probe");
    engine::TypeRegistry::Component<Holder>("Test::Holder");
}

}  // namespace test
