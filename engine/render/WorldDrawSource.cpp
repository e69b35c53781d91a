/*
 * Collects the world's visible sprites and particles as draw items, sorted back to front, and
 * appends them to the frame's list. A first walk over the components records groups, masks and
 * things to draw; only then are the things projected through the main camera, culled and given
 * their masks, since a mask may come later in the walk than a sprite it clips. Each drawn thing
 * gets a path of sort keys that starts at its outermost sorting group, and sorting those paths
 * gives the final order. The collector and its caches serve a single call.
 */
#include "engine/render/WorldDrawSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// World points to screen pixels through one camera, with its matrices computed once a frame.
class Projector {
public:
    explicit Projector(const Camera& camera)
        : view(camera.WorldToCameraMatrix()),
          projection(camera.ProjectionMatrix()),
          width(static_cast<float>(camera.GetWorld().GetScreen().width)),
          height(static_cast<float>(camera.GetWorld().GetScreen().height)),
          nearPlane(camera.nearClipPlane),
          farPlane(camera.farClipPlane),
          orthographic(camera.orthographic),
          position(camera.GetTransform().Position()),
          forward(camera.GetTransform().Rotation() * Vector3{0, 0, 1}),
          right(camera.GetTransform().Rotation() * Vector3{1, 0, 0}),
          up(camera.GetTransform().Rotation() * Vector3{0, 1, 0}) {}

    // False for a point outside the camera's depth range (a perspective projection of a point
    // behind the camera would fold it back onto the screen).
    bool Project(Vector3 world, Vector2& screen) const {
        // The camera looks down the negative z axis in view space, so depth is the negated z.
        const Vector3 v = view.MultiplyPoint3x4(world);
        const float depth = -v.z;
        // Phrased as a negated range check so that a NaN depth is rejected as well.
        if (!(depth >= nearPlane && depth <= farPlane)) return false;
        const Vector3 ndc = projection.MultiplyPoint(v);
        // Maps -1..1 to 0..width and 0..height: on a screen 800 wide, ndc.x 0.5 lands at 600.
        screen = {(ndc.x + 1.0f) * 0.5f * width, (ndc.y + 1.0f) * 0.5f * height};
        return std::isfinite(screen.x) && std::isfinite(screen.y);
    }

    // One corner outside the depth range rejects the whole quad; nothing is cut at the near or far
    // plane. `quad` may be partly written when this returns false.
    bool Project(const std::array<Vector3, 4>& corners, ScreenQuad& quad) const {
        for (std::size_t i = 0; i < 4; ++i)
            if (!Project(corners[i], quad.corners[i])) return false;
        return true;
    }

    // Tests the quad's bounding box, so a turned quad near a screen corner can pass without
    // touching the screen. What lies wholly outside is dropped.
    bool OnScreen(const ScreenQuad& quad) const {
        float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
        for (const Vector2& c : quad.corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
        return maxX >= 0 && minX <= width && maxY >= 0 && minY <= height;
    }

    // An orthographic camera measures along its view direction, so objects side by side on one
    // plane tie and fall through to the hierarchy order. A perspective camera uses the
    // straight-line distance.
    float Distance(Vector3 world) const {
        return orthographic ? Vector3::Dot(world - position, forward)
                            : Vector3::Distance(world, position);
    }

    Vector3 Right() const { return right; }
    Vector3 Up() const { return up; }

private:
    Matrix4x4 view;
    Matrix4x4 projection;
    float width, height, nearPlane, farPlane;
    bool orthographic;
    Vector3 position, forward, right, up;
};

// One level of the sort: a drawn thing, or a sorting group holding several.
struct SortKey {
    int layer = 0;
    int order = 0;
    float distance = 0;
    int hierarchy = 0;  // unique: the component's place in the depth-first walk

    // Smaller sorts first and is drawn first. The unique hierarchy number settles full ties, so
    // the order does not depend on std::sort, which is not stable.
    bool operator<(const SortKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (distance != o.distance) return distance > o.distance;  // farther first
        return hierarchy < o.hierarchy;
    }
};

// The keys from the outermost group down to the thing itself; comparing these paths
// lexicographically sorts groups as units and their members among themselves.
using SortPath = std::vector<SortKey>;

// One sortable thing: its path in `keys`, and its items in `collected` (a particle system draws
// several, kept together). The paths share one array, so a frame's sprites cost no allocation
// each.
struct Entry {
    std::size_t keyFirst = 0;
    std::size_t keyCount = 0;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Gathers and sorts one frame's items. Walk must finish before Collect runs, because Collect looks
// up the masks and group numbers that Walk records.
class WorldCollector {
public:
    WorldCollector(const World& world, const Camera& camera) : world(world), projector(camera) {}

    void Append(DrawList& list) {
        Walk();
        // Each found component gives at most one entry. For `collected` this is only a first
        // guess, since a particle system can add many items.
        entries.reserve(found.size());
        collected.reserve(found.size());
        for (const Found& f : found)
            Collect(f);
        // Sorting pointers leaves the entries in place. The pointers hold because `entries` no
        // longer grows from here on, and the same goes for `keys` below.
        std::vector<const Entry*> order;
        order.reserve(entries.size());
        for (const Entry& e : entries)
            order.push_back(&e);
        const SortKey* k = keys.data();
        // Paths are compared key by key from the outermost level. A group of order 5 holding a
        // sprite of order -10 has the path (5, -10), so the sprite still draws after an ungrouped
        // sprite of order 3 on the same layer.
        std::sort(order.begin(), order.end(), [k](const Entry* a, const Entry* b) {
            return std::lexicographical_compare(k + a->keyFirst, k + a->keyFirst + a->keyCount,
                                                k + b->keyFirst, k + b->keyFirst + b->keyCount);
        });
        list.items.reserve(list.items.size() + collected.size());
        // Entries own separate ranges of `collected`, so each item is moved out once.
        for (const Entry* e : order)
            for (std::size_t i = e->first; i < e->first + e->count; ++i)
                list.items.push_back(std::move(collected[i]));
    }

private:
    struct Found {
        SceneComponent* component;
        int hierarchy;
    };

    // Every enabled component of the active objects that draws, groups or masks, in walk order.
    void Walk() {
        // Counts every visited component, even those skipped below, so each number is unique and
        // follows the walk.
        int index = 0;
        world.ForEachComponent(false, [&](SceneComponent& c) {
            ++index;
            if (!c.Enabled()) return true;
            if (auto* group = ComponentCast<SortingGroup>(&c)) {
                groupIndex.emplace(group, index);
            } else if (auto* mask = ComponentCast<SpriteMask>(&c)) {
                AddMask(*mask);
            } else if (ComponentCast<SpriteRenderer>(&c) || ComponentCast<ParticleSystem>(&c)) {
                found.push_back({&c, index});
            }
            return true;
        });
    }

    // A mask that cannot be projected is not recorded, as if it did not exist. One that is merely
    // off screen is kept, since its presence still decides whether sprites visible inside masks
    // are drawn.
    void AddMask(const SpriteMask& mask) {
        std::array<Vector3, 4> corners;
        DrawMask drawn;
        if (!mask.WorldCorners(corners) || !projector.Project(corners, drawn.quad)) return;
        drawn.sprite = mask.sprite.Get();
        // Filed under the innermost enabled group, with nullptr as the key for masks outside every
        // group. CollectSprite looks up with the same kind of key, which confines a mask to its
        // own group.
        masks[SortingGroup::Of(mask.GetSceneObject())].push_back(drawn);
    }

    // Builds a group's path by extending its parent group's path, and caches it so that members
    // share the work. The returned reference stays good as the map grows, because unordered_map
    // does not move its elements on a rehash.
    const SortPath& GroupPath(const SortingGroup* group) {
        static const SortPath kTop;
        if (!group) return kTop;
        if (auto it = groupPaths.find(group); it != groupPaths.end()) return it->second;
        // A copy, so that adding this group's key leaves the parent's cached path alone.
        SortPath path = GroupPath(group->ParentGroup());
        const auto index = groupIndex.find(group);
        path.push_back({group->sortingLayer, group->sortingOrder,
                        projector.Distance(group->GetTransform().Position()),
                        index == groupIndex.end() ? 0 : index->second});
        return groupPaths.emplace(group, std::move(path)).first->second;
    }

    // The items collected since `first` become one entry.
    void AddEntry(const SceneComponent& c, int layer, int order, int hierarchy,
                  const SortingGroup* group, std::size_t first) {
        // Expects the items to be in `collected` already, from `first` to its end.
        Entry& e = entries.emplace_back();
        const SortPath& outer = GroupPath(group);
        e.keyFirst = keys.size();
        keys.insert(keys.end(), outer.begin(), outer.end());
        // The thing's own key comes last, after those of its groups. Its distance is taken from
        // the object's position, not from the drawn corners, so a particle system sorts as a whole
        // from where its object stands.
        keys.push_back({layer, order, projector.Distance(c.GetTransform().Position()), hierarchy});
        e.keyCount = keys.size() - e.keyFirst;
        e.first = first;
        e.count = collected.size() - first;
    }

    void Collect(const Found& f) {
        if (auto* renderer = ComponentCast<const SpriteRenderer>(f.component))
            CollectSprite(*renderer, f.hierarchy);
        else if (auto* particles = ComponentCast<const ParticleSystem>(f.component))
            CollectParticles(*particles, f.hierarchy);
    }

    // Adds one item and one entry, or neither if the sprite is fully transparent, has no drawable
    // picture, fails to project or lies off screen.
    void CollectSprite(const SpriteRenderer& renderer, int hierarchy) {
        DrawItem item;
        DrawQuad& quad = item.quad;
        quad.color = renderer.DrawColor();
        std::array<Vector3, 4> corners;
        if (!(quad.color.a > 0) || !renderer.WorldCorners(corners) ||
            !projector.Project(corners, quad.quad) || !projector.OnScreen(quad.quad))
            return;
        quad.sprite = renderer.sprite.Get();
        const SortingGroup* group = SortingGroup::Of(renderer.GetSceneObject());
        if (renderer.maskInteraction != SpriteMaskInteraction::None) {
            // Only masks with the same innermost group count; those of an outer or nested group
            // are not consulted.
            const auto scope = masks.find(group);
            const bool hasMasks = scope != masks.end() && !scope->second.empty();
            // Inside no mask at all, nothing of the sprite is visible.
            if (!hasMasks && renderer.maskInteraction == SpriteMaskInteraction::VisibleInsideMask)
                return;
            if (hasMasks) quad.masks = scope->second;
            // Without masks in scope, a sprite visible outside masks is drawn whole and
            // uninverted.
            quad.invertMasks =
                hasMasks && renderer.maskInteraction == SpriteMaskInteraction::VisibleOutsideMask;
        }
        collected.push_back(std::move(item));
        AddEntry(renderer, renderer.sortingLayer, renderer.sortingOrder, hierarchy, group,
                 collected.size() - 1);
    }

    // All the system's visible particles become one entry, kept in the order the system holds
    // them; they are not sorted by distance among themselves.
    void CollectParticles(const ParticleSystem& system, int hierarchy) {
        if (system.Particles().empty()) return;
        const Vector3 right = projector.Right(), up = projector.Up();
        const std::size_t first = collected.size();
        for (const ParticleSystem::Particle& p : system.Particles()) {
            DrawItem item;
            DrawQuad& quad = item.quad;
            // The fade works on the item's copy of the colour, so the particle keeps its own. At
            // age 0.75 of a lifetime of 1, alpha is multiplied by 0.25.
            quad.color = p.color;
            if (system.fadeOut && p.lifetime > 0)
                quad.color.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
            // Facing the camera, whichever way it looks.
            const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            // Bottom left, top left, top right, bottom right as the camera sees them, the same
            // order as sprite corners.
            const std::array<Vector3, 4> corners = {p.position - r - u, p.position - r + u,
                                                    p.position + r + u, p.position + r - u};
            // Drops just this particle; the others are still tried.
            if (!(quad.color.a > 0) || !(p.size > 0) || !projector.Project(corners, quad.quad) ||
                !projector.OnScreen(quad.quad))
                continue;
            quad.sprite = system.sprite.Get();
            collected.push_back(std::move(item));
        }
        // With nothing visible, no entry is made.
        if (collected.size() == first) return;
        AddEntry(system, system.sortingLayer, system.sortingOrder, hierarchy,
                 SortingGroup::Of(system.GetSceneObject()), first);
    }

    // Groups are keyed by address in the maps below, so the scene's components must stay alive
    // until Append returns.
    const World& world;
    Projector projector;
    std::vector<Found> found;
    std::vector<Entry> entries;
    std::vector<SortKey> keys;
    std::vector<DrawItem> collected;
    std::unordered_map<const SortingGroup*, int> groupIndex;
    std::unordered_map<const SortingGroup*, SortPath> groupPaths;
    std::unordered_map<const SortingGroup*, std::vector<DrawMask>> masks;
};

}  // namespace

void AppendWorldItems(const World& world, DrawList& list) {
    // Without a main camera the list is left as it was.
    const Camera* camera = Camera::Main(world);
    if (!camera) return;
    WorldCollector(world, *camera).Append(list);
}

}  // namespace engine
