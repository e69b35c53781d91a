// World::Instantiate: copies of object trees through the registered fields of their components
// and the bindings of their events (declared in engine/scene, which does not include this layer).

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/events/EventBase.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

// Both objects must be of the given type. References are copied as they stand and may still point
// into the original tree until Remap has run.
void CopyFields(const TypeInfo& type, Object& source, Object& target) {
    for (const FieldInfo* f : type.AllFields()) {
        void* from = f->access(f->owner->Cast(source));
        void* to = f->access(f->owner->Cast(target));
        // Only the bound calls go over, as a list shared by both events; listeners added by code
        // stay with the original.
        if (f->type->kind == ValueKind::Event)
            f->type->asEvent(to)->CopyBindingsFrom(*f->type->asEvent(from));
        else
            f->type->copy(to, from);
    }
}

// Points references at the copies where the original pointed inside the copied tree.
void Remap(void* storage, const ValueType& type, const CopyMap& map) {
    switch (type.kind) {
        case ValueKind::Ref: {
            Object* target = type.refGet(storage);
            // A target outside the copied tree is not in the map, so the copy goes on referring to
            // the same object as the original.
            if (auto it = map.find(target); target && it != map.end())
                type.refSet(storage, it->second);
            break;
        }
        case ValueKind::Array:
            for (std::size_t i = 0, n = type.arraySize(storage); i < n; ++i)
                Remap(type.arrayAt(storage, i), *type.element, map);
            break;
        case ValueKind::Record:
            if (const TypeInfo* record = TypeRegistry::Find(std::type_index(*type.recordType)))
                for (const FieldInfo* f : record->AllFields())
                    Remap(f->access(storage), *f->type, map);
            break;
        case ValueKind::Event: {
            EventBase& event = *type.asEvent(storage);
            // Edits a private copy, because the event still shares its list with the original,
            // whose calls must keep their targets.
            std::vector<EventBinding> bindings(event.Bindings().begin(), event.Bindings().end());
            bool changed = false;
            // The call's target and its literal object arguments ("args": ["#tile"]) alike.
            const auto remapped = [&](ObjectValue& ref) {
                if (auto it = map.find(ref.Get()); ref && it != map.end()) {
                    ref = it->second;
                    changed = true;
                }
            };
            for (EventBinding& b : bindings) {
                remapped(b.target);
                for (BindingArgument& argument : b.arguments) {
                    if (auto* object = std::get_if<ObjectValue>(&argument.literal))
                        remapped(*object);
                    if (auto* list = std::get_if<ObjectList>(&argument.literal))
                        for (ObjectValue& entry : *list)
                            remapped(entry);
                }
            }
            // Without a change the shared list is kept and the copy is thrown away.
            if (changed) event.SetBindings(std::move(bindings));
            break;
        }
        default:
            break;
    }
}

}  // namespace

// Works in two passes: the first builds the whole tree and fills the map from originals to copies,
// the second redirects references. One pass would not do, since a component may refer to an object
// that is copied after it. The tree is inserted and placed only then, and ActivateIfShown comes
// last.
SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent,
                                bool worldPositionStays) {
    CopyMap map;
    std::vector<std::pair<SceneComponent*, const TypeInfo*>> copies;
    // A std::function with its type written out, because the lambda calls itself by name for the
    // children.
    const std::function<std::unique_ptr<SceneObject>(const SceneObject&)> clone =
        [&](const SceneObject& source) {
            auto copy = CreateDetachedObject(source.name, source.GetRectTransform() != nullptr);
            copy->transform->CopyFrom(*source.transform);
            copy->activeSelf = source.activeSelf;
            // Objects and components both go into the map, as a reference may name either.
            map[&source] = copy.get();
            for (const auto& c : source.components) {
                // A destroyed component gets no copy and no map entry, nor does a destroyed child
                // below.
                if (c->destroyed) continue;
                // Named first: typeid of a dereference counts as an expression with effects.
                const SceneComponent& component = *c;
                const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(component)));
                std::unique_ptr<SceneComponent> twin = type ? type->CreateComponent() : nullptr;
                // Covers both a type that is not registered and one that yields no component. The
                // rest of the object is still copied.
                if (!twin) {
                    Log::Warning(Str("Instantiate: a component of '", source.Path(),
                                     "' is not registered and is not copied"));
                    continue;
                }
                twin->enabled = c->enabled;
                CopyFields(*type, *c, *twin);
                // The raw pointers stored here outlast the move into AddComponent, which passes on
                // ownership and leaves the component at its address.
                map[c.get()] = twin.get();
                copies.emplace_back(twin.get(), type);
                copy->AddComponent(std::move(twin));
            }
            for (const auto& child : source.children)
                if (!child->destroyed) AddDetachedChild(*copy, clone(*child));
            return copy;
        };
    auto root = clone(original);
    // The second pass, run when the map is complete. It visits copied components only, so the
    // originals are left untouched.
    for (auto [component, type] : copies)
        for (const FieldInfo* f : type->AllFields())
            Remap(f->access(f->owner->Cast(*component)), *f->type, map);

    // The original's world placement, to be put back below where the new parent would otherwise
    // change it.
    const Vector3 position = original.transform->Position();
    const Quaternion rotation = original.transform->Rotation();
    const Vector3 scale = original.transform->LossyScale();
    // Taken before the move, after which root is empty.
    SceneObject& placed = *root;
    Insert(parent, SceneFor(parent), std::move(root));
    // Under a parent with worldPositionStays, position and rotation are restored but the scale is
    // not. Without a parent, local scale is world scale: an unrotated original of scale 2 under a
    // parent of scale 3 gives a copy of scale 6. Under a parent without the flag, nothing is
    // adjusted.
    if (!parent || worldPositionStays) {
        placed.transform->SetPosition(position);
        placed.transform->SetRotation(rotation);
        if (!parent) placed.transform->SetLocalScale(scale);
    }
    ActivateIfShown(placed);
    return placed;
}

}  // namespace engine
