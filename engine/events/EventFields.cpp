/*
 * Finds the events inside an object from its registered type information. ForEachEventField starts
 * at the object's own fields, and Walk goes down through lists and records, extending the path
 * until it reaches an event.
 */
#include "engine/events/EventFields.h"

#include "engine/base/Text.h"
#include "engine/events/EventBase.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

void Walk(void* storage, const ValueType& type, const std::string& path,
          const std::function<void(const std::string&, EventBase&)>& visit) {
    switch (type.kind) {
        case ValueKind::Event:
            visit(path, *type.asEvent(storage));
            break;
        case ValueKind::Array:
            // The size is read once, so a visitor must not shrink a list that is being walked.
            for (std::size_t i = 0, n = type.arraySize(storage); i < n; ++i)
                Walk(type.arrayAt(storage, i), *type.element, Str(path, "[", i, "]"), visit);
            break;
        case ValueKind::Record:
            // A record type that is not registered is passed over silently, with any events in it.
            if (const TypeInfo* record = TypeRegistry::Find(std::type_index(*type.recordType)))
                for (const FieldInfo* f : record->AllFields())
                    Walk(f->access(storage), *f->type, path + "." + f->name, visit);
            break;
        default:
            break;
    }
}

}  // namespace

void ForEachEventField(Object& instance, const TypeInfo& type,
                       const std::function<void(const std::string&, EventBase&)>& visit) {
    // Accessors take a pointer to the type that declared the field, hence the cast to the owner
    // first.
    for (const FieldInfo* f : type.AllFields())
        if (void* self = f->owner->Cast(instance)) Walk(f->access(self), *f->type, f->name, visit);
}

}  // namespace engine
