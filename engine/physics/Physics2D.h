#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape2D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class Collider2D;

// The 2D trigger contacts. In the frame's physics step, after everything has moved, the shapes
// of the colliders that take part are compared; a pair of them (at least one a trigger, on two
// different objects) that starts overlapping sends OnTriggerEnter2D, with the other collider,
// to every component of both objects, disabled ones included; a pair that stops overlapping
// sends OnTriggerExit2D the same way. Each notice comes once per contact.
//
// A contact whose collider stops taking part (object deactivated or destroyed, collider
// disabled) ends silently: neither side gets an exit notice. If the collider takes part again
// while the shapes still overlap, both sides get a fresh enter notice. So only a real
// separation, or a change that stops the pair counting (neither is a trigger any more), sends
// an exit.
class Physics2D final : public WorldService {
public:
    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Compares the shapes now and sends the notices; the physics step calls it every frame.
    void UpdateContacts();
    // Contacts announced by the last update.
    std::size_t ContactCount() const { return contacts.size(); }

private:
    friend class Collider2D;
    void Add(Collider2D& collider);

    struct Body {
        Collider2D* collider = nullptr;
        Shape2D shape;
    };
    // What the sweep reads of a body, packed so the pass over the open list stays in cache.
    struct Extent {
        float minX, maxX, minY, maxY;
        const SceneObject* object;
        int body;
        bool trigger;
    };
    struct Contact {
        Ref<Collider2D> a;  // the lower id of the two
        Ref<Collider2D> b;
        std::uint32_t activationA = 0;
        std::uint32_t activationB = 0;
    };
    struct Notice {
        bool enter = false;
        int first = 0;  // list positions: notices go out in the order colliders were listed
        int second = 0;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };

    void Gather();
    void FindOverlaps();
    void Compare();
    void Deliver(const Notice& notice);
    void DeliverTo(Collider2D& receiver, Collider2D& other, bool enter);

    World& world;
    int hook = 0;
    bool updating = false;
    std::vector<Ref<Collider2D>> listed;
    // Working storage kept between frames so a steady frame allocates nothing.
    std::vector<Body> bodies;
    std::size_t bodyCount = 0;
    std::vector<Extent> extents;
    std::vector<int> open;
    std::vector<Contact> found;
    std::vector<Contact> contacts;  // sorted by ids
    std::vector<Notice> notices;
    std::vector<Ref<SceneComponent>> receivers;
};

}  // namespace engine
