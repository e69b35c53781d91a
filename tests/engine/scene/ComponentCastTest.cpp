#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ComponentCast.h"

namespace test {
namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Middle : Base {
    int middle = 1;
};
struct Leaf : Middle {
    int leaf = 2;
};
// An interface beside the base, so a cast to it moves the pointer.
struct Pressable {
    virtual ~Pressable() = default;
    virtual int Press() const { return 7; }
};
struct Button : Pressable, Middle {
    int button = 3;
};
struct Other : Base {};

// Many dynamic types, so the remembered answers outgrow their first table.
template <int N>
struct Numbered : Base {};
template <int... N>
void AddNumbered(std::vector<std::unique_ptr<Base>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_unique<Numbered<N>>()), ...);
}

// Each cast gives what dynamic_cast gives, asked the first time and again from what was
// remembered, whatever the dynamic type and wherever the target lies in the object.
TEST(ComponentCast, GivesWhatDynamicCastGivesForEveryType) {
    std::vector<std::unique_ptr<Base>> objects;
    objects.push_back(std::make_unique<Base>());
    objects.push_back(std::make_unique<Middle>());
    objects.push_back(std::make_unique<Leaf>());
    objects.push_back(std::make_unique<Button>());
    objects.push_back(std::make_unique<Other>());
    AddNumbered(objects, std::make_integer_sequence<int, 70>{});
    objects.push_back(std::make_unique<Button>());  // a second of a type already seen
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& owned : objects) {
            Base* o = owned.get();
            EXPECT_EQ(engine::ComponentCast<Middle>(o), dynamic_cast<Middle*>(o));
            EXPECT_EQ(engine::ComponentCast<Leaf>(o), dynamic_cast<Leaf*>(o));
            EXPECT_EQ(engine::ComponentCast<const Middle>(o), dynamic_cast<const Middle*>(o));
            EXPECT_EQ(engine::ComponentCast<Pressable>(o), dynamic_cast<Pressable*>(o));
            EXPECT_EQ(engine::ComponentCast<Numbered<42>>(o), dynamic_cast<Numbered<42>*>(o));
        }
    }
    Base* button = objects[3].get();
    Pressable* pressable = engine::ComponentCast<Pressable>(button);
    ASSERT_NE(pressable, nullptr);
    EXPECT_NE(static_cast<void*>(pressable), static_cast<void*>(button));
    EXPECT_EQ(pressable->Press(), 7);
    EXPECT_EQ(engine::ComponentCast<Middle>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace test
