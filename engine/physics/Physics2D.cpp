#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PointerNotices.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

bool IdLess(ObjectId a, ObjectId b) {
    return std::tie(a.index, a.generation) < std::tie(b.index, b.generation);
}

bool IsLive(const Ref<Collider2D>& c) {
    return c && c->TakesPart();
}

}  // namespace

Physics2D::Physics2D(World& world) : world(world) {
    hook = world.AddPhaseHook(FramePhase::Physics, [this] { UpdateContacts(); });
    world.GetService<PointerNotices>();  // whatever has a collider can be pressed
}

Physics2D::~Physics2D() {
    world.RemovePhaseHook(hook);
}

void Physics2D::Add(Collider2D& collider) {
    if (collider.listed) return;
    collider.listed = true;
    listed.emplace_back(collider);
}

void Physics2D::UpdateContacts() {
    if (updating) return;  // a notice handler asking for an update gets the one in progress
    updating = true;
    Gather();
    FindOverlaps();
    Compare();
    for (const Notice& n : notices)
        Deliver(n);
    updating = false;
}

// The colliders that take part, with their shapes from the current placement. Colliders that
// stopped taking part leave the list until their next OnEnable.
void Physics2D::Gather() {
    bodyCount = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Collider2D* c = listed[i].Get();
        if (!c) continue;
        if (!c->TakesPart()) {
            c->listed = false;
            continue;
        }
        c->slot = static_cast<int>(kept);
        listed[kept++] = listed[i];
        if (bodies.size() <= bodyCount) bodies.emplace_back();
        Body& body = bodies[bodyCount];
        if (!c->BuildWorldShape(body.shape)) continue;
        body.collider = c;
        ++bodyCount;
    }
    listed.resize(kept);
}

// Sweep along x over the bounds, then the exact shape test for the pairs that can count.
void Physics2D::FindOverlaps() {
    found.clear();
    extents.clear();
    for (std::size_t i = 0; i < bodyCount; ++i) {
        const Body& b = bodies[i];
        extents.push_back({b.shape.min.x, b.shape.max.x, b.shape.min.y, b.shape.max.y,
                           &b.collider->GetSceneObject(), static_cast<int>(i),
                           b.collider->isTrigger});
    }
    std::sort(extents.begin(), extents.end(),
              [](const Extent& a, const Extent& b) { return a.minX < b.minX; });
    open.clear();
    for (std::size_t i = 0; i < extents.size(); ++i) {
        const Extent& e = extents[i];
        for (std::size_t k = 0; k < open.size();) {
            const Extent& o = extents[static_cast<std::size_t>(open[k])];
            if (o.maxX < e.minX) {
                open[k] = open.back();
                open.pop_back();
                continue;
            }
            ++k;
            if (o.minY > e.maxY || e.minY > o.maxY) continue;
            if ((!o.trigger && !e.trigger) || o.object == e.object) continue;
            const Body& be = bodies[static_cast<std::size_t>(e.body)];
            const Body& bo = bodies[static_cast<std::size_t>(o.body)];
            if (!be.shape.Overlaps(bo.shape)) continue;
            Collider2D* a = be.collider;
            Collider2D* b = bo.collider;
            if (IdLess(b->Id(), a->Id())) std::swap(a, b);
            found.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), a->activation, b->activation});
        }
        open.push_back(static_cast<int>(i));
    }
}

// Old and new contacts side by side (both sorted by ids): what is new enters, what is gone
// exits if both colliders still take part as they did.
void Physics2D::Compare() {
    const auto less = [](const Contact& x, const Contact& y) {
        if (x.a.Id() != y.a.Id()) return IdLess(x.a.Id(), y.a.Id());
        return IdLess(x.b.Id(), y.b.Id());
    };
    std::sort(found.begin(), found.end(), less);
    notices.clear();
    const auto enter = [&](const Contact& c) {
        notices.push_back({true, c.a->slot, c.b->slot, c.a, c.b});
    };
    const auto ended = [&](const Contact& c) {
        if (!IsLive(c.a) || !IsLive(c.b)) return;
        if (c.a->activation != c.activationA || c.b->activation != c.activationB) return;
        notices.push_back({false, c.a->slot, c.b->slot, c.a, c.b});
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts.size() || j < found.size()) {
        if (j == found.size() || (i < contacts.size() && less(contacts[i], found[j]))) {
            ended(contacts[i++]);
        } else if (i == contacts.size() || less(found[j], contacts[i])) {
            enter(found[j++]);
        } else {
            const Contact& before = contacts[i++];
            const Contact& now = found[j++];
            // Same pair, but a collider was deactivated in between: the old contact ended
            // silently and this is a new one.
            if (before.activationA != now.activationA || before.activationB != now.activationB)
                enter(now);
        }
    }
    contacts.swap(found);
    for (Notice& n : notices)
        if (n.second < n.first) {
            std::swap(n.first, n.second);
            std::swap(n.a, n.b);
        }
    std::sort(notices.begin(), notices.end(), [](const Notice& x, const Notice& y) {
        return std::tie(x.enter, x.first, x.second) < std::tie(y.enter, y.first, y.second);
    });
}

void Physics2D::Deliver(const Notice& notice) {
    Collider2D* a = notice.a.Get();
    Collider2D* b = notice.b.Get();
    if (!a || !b) return;
    DeliverTo(*a, *b, notice.enter);
    DeliverTo(*b, *a, notice.enter);
}

// Every component of the receiver's object, disabled ones too. A handler may deactivate or
// destroy either object: from then on neither gets more of this notice.
void Physics2D::DeliverTo(Collider2D& receiver, Collider2D& other, bool enter) {
    const Ref<Collider2D> self(receiver);
    const Ref<Collider2D> peer(other);
    if (!IsLive(self) || !IsLive(peer)) return;
    SceneObject& object = receiver.GetSceneObject();
    receivers.clear();
    for (int i = 0; i < object.ComponentCount(); ++i)
        receivers.emplace_back(object.ComponentAt(i));
    for (const Ref<SceneComponent>& r : receivers) {
        if (!IsLive(self) || !IsLive(peer)) return;
        SceneComponent* c = r.Get();
        if (!c || c->IsDestroyed()) continue;
        if (enter)
            ComponentDispatch::TriggerEnter2D(*c, other);
        else
            ComponentDispatch::TriggerExit2D(*c, other);
    }
}

}  // namespace engine
