// The scene reader's values: fields of every kind, colours, enums and the literals of bound calls.

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneReader_Builder.h"
#include "engine/base/Rect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace engine::reader {
namespace {

// Names a reference's target type for messages. The built-in types get plain words before the
// registry is asked, and an unregistered type falls back to the compiler's own spelling.
std::string TargetName(const std::type_info& type) {
    if (type == typeid(SceneObject)) return "scene object";
    if (type == typeid(Transform)) return "transform";
    if (type == typeid(RectTransform)) return "rectangle transform";
    if (const TypeInfo* t = TypeRegistry::Find(std::type_index(type))) return t->Name();
    return type.name();
}

// A whole number that fits in an int; a double beyond that range would be undefined to convert.
bool WholeInt(const Json& j, int& out) {
    if (j.is_number_integer()) {
        // Unsigned numbers are compared as unsigned: read as signed, 18446744073709551615 would
        // become -1 and pass for a number that fits.
        const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t{INT_MAX}
                                                 : j.get<std::int64_t>() >= INT_MIN &&
                                                       j.get<std::int64_t>() <= INT_MAX;
        if (!fits) return false;
        out = static_cast<int>(j.get<std::int64_t>());
        return true;
    }
    if (!j.is_number_float()) return false;
    const double v = j.get<double>();
    // 3.0 and 1e3 are accepted as 3 and 1000, while 2.5 is refused. Both int limits are exact in a
    // double, so the comparison is exact at the edges.
    if (std::floor(v) != v || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// A number a float holds: beyond that it would read as infinity.
bool FloatNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // Written as a negated "<=" so that a NaN, which fails every comparison, is refused along with
    // numbers that are too large, such as 1e39.
    if (!(std::fabs(v) <= FLT_MAX)) return false;
    out = static_cast<float>(v);
    return true;
}

// The wording for a value that is a number but that WholeInt or FloatNumber turns down. The limits
// in these texts have to match the ones tested there.
constexpr const char* kWholeNumber = "a whole number from -2147483648 to 2147483647";
constexpr const char* kFloatNumber = "a number from -3.4e38 to 3.4e38";

}  // namespace

// Tells a value of the wrong kind from a number out of range, with a message for each. `out` is
// written on success only, so a field keeps its earlier value after a failure.
bool Builder::ReadFloat(const Json& j, float& out, const Context& ctx) {
    if (!j.is_number()) return Mismatch(ctx, "a number", j);
    return FloatNumber(j, out) || Mismatch(ctx, kFloatNumber, j);
}

// Reads a list of minCount to maxCount numbers; `out` needs room for maxCount. Entries the list
// leaves out are not touched, which is how callers supply defaults. A failure midway leaves the
// earlier entries written, so callers read into a local array and copy it after success.
bool Builder::ReadFloats(const Json& j, std::size_t minCount, std::size_t maxCount, float* out,
                         const Context& ctx, const char* expected) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        return Mismatch(ctx, expected, j);
    for (std::size_t i = 0; i < j.size(); ++i) {
        // A wrong kind of element shows the whole list beside the expected form; a number out of
        // range is reported under its own index instead.
        if (!j[i].is_number()) return Mismatch(ctx, expected, j);
        if (!FloatNumber(j[i], out[i]))
            return Mismatch(ctx.WithField(Str(ctx.field, "[", i, "]")), kFloatNumber, j[i]);
    }
    return true;
}

bool Builder::ReadColor(const Json& j, Color& out, const Context& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The length, the "#" and each digit are checked first, so std::stoi below cannot throw
        // and substr always has two characters to take.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) return Mismatch(ctx, "a colour \"#RRGGBB\" or [r, g, b, a]", j);
        auto byte = [&](std::size_t at) {
            return static_cast<std::uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16));
        };
        // "#FF8000" gives the bytes 255, 128 and 0 from positions 1, 3 and 5. With seven
        // characters there is no alpha pair, so the colour is opaque.
        out = Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
        return true;
    }
    // The fourth entry stays 1 when the list has three numbers, which makes [r, g, b] opaque.
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, 3, 4, v, ctx, "a colour \"#RRGGBB\" or [r, g, b, a]")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Accepts a registered name or a whole number. The number is taken as it stands, without a look at
// the names, and is the one way to write a value of an enumeration that has none registered.
bool Builder::ReadEnum(const Json& j, const ValueType& type, int& out, const Context& ctx) {
    const EnumInfo* info = TypeRegistry::FindEnum(std::type_index(*type.enumType));
    if (j.is_number_integer()) return WholeInt(j, out) || Mismatch(ctx, kWholeNumber, j);
    if (!j.is_string()) return Mismatch(ctx, "the name of a value", j);
    if (info) {
        if (const int* v = info->Find(j.get<std::string>())) {
            out = *v;
            return true;
        }
        // Lists the valid names in the message, as in "Left, Centre, Right", so that a misspelling
        // can be put right without the source.
        std::string names;
        for (const auto& [n, v] : info->values)
            names += (names.empty() ? "" : ", ") + n;
        Report(ctx, Str("'", j.get<std::string>(), "' is not one of ", names));
    } else {
        Report(ctx, "this enumeration has no registered names; write its number");
    }
    return false;
}

// Reads one JSON value into `storage`, which must point to an object of the C++ type that `type`
// describes, because each case casts the raw pointer without a check. A false result means the
// value was not fully taken and a message says why. Lists, records and inline assets lead back
// here for their parts, with a longer field name each time.
bool Builder::ReadValue(const Json& j, void* storage, const ValueType& type, const Context& ctx) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (!j.is_boolean()) return Mismatch(ctx, "true or false", j);
            *static_cast<bool*>(storage) = j.get<bool>();
            return true;
        case ValueKind::Int:
            if (!j.is_number()) return Mismatch(ctx, "a whole number", j);
            // WholeInt writes its result after its checks, so a refused number leaves the field as
            // it was.
            return WholeInt(j, *static_cast<int*>(storage)) || Mismatch(ctx, kWholeNumber, j);
        case ValueKind::Float:
            return ReadFloat(j, *static_cast<float*>(storage), ctx);
        case ValueKind::String:
            // A null is a way to write an empty text, and the field is cleared rather than left at
            // its default.
            if (j.is_null()) {
                static_cast<std::string*>(storage)->clear();
                return true;
            }
            if (!j.is_string()) return Mismatch(ctx, "a text", j);
            *static_cast<std::string*>(storage) = j.get<std::string>();
            return true;
        case ValueKind::Enum: {
            // The value goes into the field through an int pointer, so an enumeration used here
            // has to be stored as an int.
            int v = 0;
            if (!ReadEnum(j, type, v, ctx)) return false;
            *static_cast<int*>(storage) = v;
            return true;
        }
        case ValueKind::Vector2: {
            float v[2];
            if (!ReadFloats(j, 2, 2, v, ctx, "[x, y]")) return false;
            *static_cast<Vector2*>(storage) = {v[0], v[1]};
            return true;
        }
        case ValueKind::Vector3: {
            // z may be left out and is then 0, so [x, y] is enough for flat layouts.
            float v[3] = {0, 0, 0};
            if (!ReadFloats(j, 2, 3, v, ctx, "[x, y, z]")) return false;
            *static_cast<Vector3*>(storage) = {v[0], v[1], v[2]};
            return true;
        }
        case ValueKind::Quaternion: {
            // The length decides the meaning: three numbers are Euler angles, four are the
            // quaternion itself. The four are normalized, so [0, 0, 0, 2] is stored as (0, 0, 0,
            // 1).
            float v[4] = {0, 0, 0, 1};
            if (!ReadFloats(j, 3, 4, v, ctx, "Euler angles [x, y, z] or [x, y, z, w]"))
                return false;
            *static_cast<Quaternion*>(storage) =
                j.size() == 4 ? Quaternion{v[0], v[1], v[2], v[3]}.Normalized()
                              : Quaternion::Euler({v[0], v[1], v[2]});
            return true;
        }
        case ValueKind::Color:
            return ReadColor(j, *static_cast<Color*>(storage), ctx);
        case ValueKind::Rect: {
            float v[4];
            if (!ReadFloats(j, 4, 4, v, ctx, "[x, y, width, height]")) return false;
            *static_cast<Rect*>(storage) = {v[0], v[1], v[2], v[3]};
            return true;
        }
        case ValueKind::AssetReference: {
            // This kind keeps the path as text and loads nothing here.
            auto& reference = *static_cast<AssetReference*>(storage);
            if (j.is_null()) {
                reference.path.clear();
                return true;
            }
            if (!j.is_string()) return Mismatch(ctx, "the asset path of a template", j);
            reference.path = j.get<std::string>();
            // A missing file is reported, but the path stays in the field and the read counts as
            // done.
            if (!reference.path.empty() && !assets.Exists(reference.path))
                Report(ctx, Str("no template '", reference.path, "'"));
            return true;
        }
        case ValueKind::Ref: {
            // Null and the empty text both clear the reference, and neither counts as an error.
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
                type.refSet(storage, nullptr);
                return true;
            }
            Object* target = nullptr;
            // Kept for the message below, since an inline asset has no path to show.
            std::string shown;
            if (type.refIsAsset) {
                target = ResolveAsset(j, type, ctx);
                shown = j.is_string() ? j.get<std::string>() : "the inline asset";
            } else {
                if (!j.is_string()) return Mismatch(ctx, "a reference (\"#id\" or a path)", j);
                shown = j.get<std::string>();
                target = ResolveSceneReference(shown, ctx);
            }
            // The resolvers deal with their own messages, so nothing is added here.
            if (!target) return false;
            // Finding the target is not enough: refSet decides whether it can fill a field of this
            // type. A reference to an object without the wanted component fails here.
            if (!type.refSet(storage, target)) {
                Report(ctx, Str("'", shown, "' has no ", TargetName(*type.refTarget)));
                return false;
            }
            return true;
        }
        case ValueKind::Array: {
            if (!j.is_array()) return Mismatch(ctx, "a list", j);
            // The list takes its final size first, so each element has a place to be read into. An
            // element that fails keeps what the resize put there, and those after it keep their
            // positions.
            type.arrayResize(storage, j.size());
            // Combined with "&=", which does not short-circuit, so the elements after a bad one
            // are still read and reported.
            bool ok = true;
            for (std::size_t i = 0; i < j.size(); ++i)
                ok &= ReadValue(j[i], type.arrayAt(storage, i), *type.element,
                                ctx.WithField(Str(ctx.field, "[", i, "]")));
            return ok;
        }
        case ValueKind::Record: {
            if (!j.is_object()) return Mismatch(ctx, "an object", j);
            // The fields are found by name through the registered type, so a record without
            // registration cannot be read at all.
            const TypeInfo* record = TypeRegistry::Find(std::type_index(*type.recordType));
            if (!record) {
                Report(ctx, "this record type is not registered");
                return false;
            }
            for (const auto& item : j.items()) {
                // Joins the names with a dot, so a message inside a record reads like
                // "stats.health".
                const Context c = ctx.WithField(ctx.field + "." + item.key());
                if (const FieldInfo* f = record->FindField(item.key()))
                    ReadValue(item.value(), f->access(storage), *f->type, c);
                else
                    Report(c, "unknown field");
            }
            // Trouble with single fields is reported but does not fail the record. Fields that the
            // JSON does not mention keep the values they had.
            return true;
        }
        case ValueKind::Event: {
            if (!j.is_array()) return Mismatch(ctx, "a list of calls", j);
            std::vector<EventBinding> list;
            ReadBindings(j, type, list, ctx);
            // The new list takes the place of the event's earlier bindings. It holds the calls
            // ReadBindings could complete, so one bad call does not cost the event the others.
            type.asEvent(storage)->SetBindings(std::move(list));
            return true;
        }
    }
    return false;
}

// Reads an argument of a bound call into a Value, where ReadValue writes into a field. Kinds that
// a Value does not carry from here, such as Rect or Record, end at the message at the bottom.
bool Builder::ReadLiteral(const Json& j, const ValueType& type, Value& out, const Context& ctx) {
    switch (type.kind) {
        case ValueKind::Bool:
            return ReadLiteralAs<bool>(j, type, out, ctx);
        case ValueKind::Int:
        case ValueKind::Enum:
            // An enumeration travels as its int, so both kinds share this line.
            return ReadLiteralAs<int>(j, type, out, ctx);
        case ValueKind::Float:
            return ReadLiteralAs<float>(j, type, out, ctx);
        case ValueKind::String:
            // Stricter than a text field: a null is refused here instead of meaning an empty text.
            if (!j.is_string()) return Mismatch(ctx, "a text", j);
            out = j.get<std::string>();
            return true;
        case ValueKind::Vector2:
            return ReadLiteralAs<Vector2>(j, type, out, ctx);
        case ValueKind::Vector3:
            return ReadLiteralAs<Vector3>(j, type, out, ctx);
        case ValueKind::Quaternion:
            return ReadLiteralAs<Quaternion>(j, type, out, ctx);
        case ValueKind::Color:
            return ReadLiteralAs<Color>(j, type, out, ctx);
        case ValueKind::AssetReference: {
            AssetReference reference;
            if (!ReadValue(j, &reference, type, ctx)) return false;
            // The path travels as plain text. ReadValue has already reported a template that does
            // not exist, and the argument is still accepted.
            out = reference.path;
            return true;
        }
        case ValueKind::Ref: {
            if (j.is_null()) {
                // An ObjectValue without a target stands for "no object", so null can be passed on
                // purpose.
                out = ObjectValue();
                return true;
            }
            Object* target = nullptr;
            if (type.refIsAsset) {
                target = ResolveAsset(j, type, ctx);
            } else {
                if (!j.is_string()) return Mismatch(ctx, "a reference (\"#id\" or a path)", j);
                target = ResolveSceneReference(j.get<std::string>(), ctx);
            }
            if (!target) return false;
            out = ObjectValue(target);
            return true;
        }
        case ValueKind::Array: {
            // Only lists of references travel as values.
            if (!type.element || type.element->kind != ValueKind::Ref) break;
            if (!j.is_array()) return Mismatch(ctx, "a list of references", j);
            ObjectList list;
            for (std::size_t k = 0; k < j.size(); ++k) {
                Value entry;
                // The first bad entry fails the whole argument, unlike a list field, which goes on
                // with the rest.
                if (!ReadLiteral(j[k], *type.element, entry,
                                 ctx.WithField(Str(ctx.field, "[", k, "]"))))
                    return false;
                // The element kind is Ref, and that case fills the Value with an ObjectValue
                // whenever it succeeds, so std::get cannot throw.
                list.push_back(std::get<ObjectValue>(entry));
            }
            out = std::move(list);
            return true;
        }
        default:
            break;
    }
    Report(ctx, Str("a value of type ", type.name, " cannot be written here"));
    return false;
}

}  // namespace engine::reader
