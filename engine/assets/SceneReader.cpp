#include "engine/assets/SceneReader.h"

// Sections: parsing and reporting; the object builder (objects, templates, components);
// values (fields, literals, references, assets, bindings); entry points.

#include <cmath>
#include <deque>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Diagnostics.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/base/Rect.h"
#include "engine/base/Text.h"
#include "engine/events/EventBase.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

using Json = nlohmann::json;

struct Template::Document {
    Json root;
};

Template::Template() = default;
Template::~Template() = default;

namespace {

// ---- Parsing and reporting ---------------------------------------------------------------------

std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

bool ParseJson(std::string_view text, const std::string& file, Diagnostics& diagnostics,
               Json& out) {
    try {
        out = Json::parse(text.begin(), text.end(), nullptr, true, true);
        return true;
    } catch (const Json::parse_error& e) {
        const auto [line, column] = LineColumn(text, e.byte);
        std::string reason = e.what();
        if (const auto at = reason.find(": ", reason.find("column")); at != std::string::npos)
            reason = reason.substr(at + 2);
        diagnostics.Add({file, "", "", "",
                         Str("malformed JSON at line ", line, ", column ", column, ": ", reason)});
        return false;
    }
}

std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "the text \"" + j.get<std::string>() + "\"";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + j.dump();
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// Ids of one file or one template instance; references by "#id" look only here.
struct Scope {
    std::string file;
    std::unordered_map<std::string, Object*> ids;
    std::vector<SceneObject*> roots;
};

struct Context {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    Scope* scope = nullptr;
    SceneObject* base = nullptr;  // relative paths start here

    Context WithField(std::string f) const {
        Context c = *this;
        c.field = std::move(f);
        return c;
    }
};

std::string TargetName(const std::type_info& type) {
    if (type == typeid(SceneObject)) return "scene object";
    if (type == typeid(Transform)) return "transform";
    if (type == typeid(RectTransform)) return "rectangle transform";
    if (const TypeInfo* t = TypeRegistry::Find(std::type_index(type))) return t->Name();
    return type.name();
}

bool IsNumeric(ValueKind k) {
    return k == ValueKind::Int || k == ValueKind::Float || k == ValueKind::Enum ||
           k == ValueKind::Bool;
}

bool Compatible(const ValueType& from, const ValueType& to) {
    if (from.kind == to.kind) return true;
    if (IsNumeric(from.kind) && IsNumeric(to.kind)) return true;
    const bool vectors = (from.kind == ValueKind::Vector2 || from.kind == ValueKind::Vector3) &&
                         (to.kind == ValueKind::Vector2 || to.kind == ValueKind::Vector3);
    return vectors;
}

// "$0" … "$9…": the event's own argument n.
bool IsEventArgument(const std::string& text, int& n) {
    if (text.size() < 2 || text[0] != '$') return false;
    n = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        n = n * 10 + (text[i] - '0');
    }
    return true;
}

// ---- The builder --------------------------------------------------------------------------------

class Builder {
public:
    Builder(World& world, Diagnostics& diagnostics)
        : world(world), assets(world.Assets()), diagnostics(diagnostics) {}

    Scope& NewScope(std::string file) {
        scopes.push_back(Scope{std::move(file), {}, {}});
        return scopes.back();
    }

    std::unique_ptr<SceneObject> BuildObject(const Json& authored, Scope& scope,
                                             const std::string& parentPath, int depth);
    void ResolveAll();

    void FillFields(Object& target, const TypeInfo& type, const Json& values, const Context& ctx,
                    std::initializer_list<std::string_view> skip);
    void Report(const Context& ctx, std::string message) {
        diagnostics.Add({ctx.file, ctx.objectPath, ctx.component, ctx.field, std::move(message)});
    }

private:
    struct Assignment {
        enum class Kind { Component, Set, Bind } kind;
        Object* target;  // the component (Component) or the instance root (Set, Bind)
        const TypeInfo* type;
        const Json* json;
        std::string key;
        Context context;
    };

    std::unique_ptr<SceneObject> BuildInstance(const Json& authored, Scope& scope,
                                               const std::string& parentPath, int depth);
    void AddComponents(const Json& list, SceneObject& object, Scope& scope, const Context& ctx);
    void RegisterId(Scope& scope, const Json& id, Object* object, const Context& ctx);
    void ReadTransform(const Json& authored, SceneObject& object, const Context& ctx);
    void ReadRect(const Json& authored, SceneObject& object, const Context& ctx);
    void ApplyOverride(const Assignment& a);

    bool ReadValue(const Json& j, void* storage, const ValueType& type, const Context& ctx);
    bool ReadFloats(const Json& j, std::size_t minCount, std::size_t maxCount, float* out,
                    const Context& ctx, const char* expected);
    bool ReadColor(const Json& j, Color& out, const Context& ctx);
    bool ReadEnum(const Json& j, const ValueType& type, int& out, const Context& ctx);
    bool ReadLiteral(const Json& j, const ValueType& type, Value& out, const Context& ctx);
    // A literal read as the field of type T it stands for would be.
    template <class T>
    bool ReadLiteralAs(const Json& j, const ValueType& type, Value& out, const Context& ctx) {
        T v{};
        if (!ReadValue(j, &v, type, ctx)) return false;
        out = v;
        return true;
    }
    Object* ResolveSceneReference(const std::string& reference, const Context& ctx);
    Object* ResolveAsset(const Json& j, const ValueType& type, const Context& ctx);
    void ReadBindings(const Json& list, const ValueType& eventType, std::vector<EventBinding>& out,
                      const Context& ctx);
    bool Mismatch(const Context& ctx, const char* expected, const Json& got) {
        Report(ctx, Str("expected ", expected, ", got ", Describe(got)));
        return false;
    }

    World& world;
    AssetStore& assets;
    Diagnostics& diagnostics;
    std::deque<Scope> scopes;
    std::vector<Assignment> assignments;
};

std::unique_ptr<SceneObject> Builder::BuildObject(const Json& authored, Scope& scope,
                                                  const std::string& parentPath, int depth) {
    Context ctx{scope.file, parentPath, "", "", &scope, nullptr};
    if (!authored.is_object()) {
        Report(ctx, "an object must be written as a JSON object, got " + Describe(authored));
        return nullptr;
    }
    if (depth > 32) {
        Report(ctx, "objects nested too deeply (does a template include itself?)");
        return nullptr;
    }
    if (authored.contains("template")) return BuildInstance(authored, scope, parentPath, depth);

    std::string name = "Object";
    if (auto it = authored.find("name"); it != authored.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            Report(ctx, "\"name\": expected a text, got " + Describe(*it));
    }
    auto object = world.CreateDetachedObject(name, authored.contains("rect"));
    ctx.objectPath = parentPath + "/" + name;
    ctx.base = object.get();

    for (const auto& item : authored.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == "name" || key == "children" || key == "components") continue;
        if (key == "active") {
            if (value.is_boolean())
                object->SetActive(value.get<bool>());
            else
                Report(ctx, "\"active\": expected true or false, got " + Describe(value));
        } else if (key == "id") {
            RegisterId(scope, value, object.get(), ctx);
        } else if (key == "transform") {
            ReadTransform(value, *object, ctx);
        } else if (key == "rect") {
            ReadRect(value, *object, ctx);
        } else {
            Report(ctx, Str("unknown object key \"", key, "\""));
        }
    }
    if (auto it = authored.find("components"); it != authored.end())
        AddComponents(*it, *object, scope, ctx);
    if (auto it = authored.find("children"); it != authored.end()) {
        if (!it->is_array()) {
            Report(ctx, "\"children\": expected a list, got " + Describe(*it));
        } else {
            for (const Json& child : *it)
                if (auto built = BuildObject(child, scope, ctx.objectPath, depth + 1))
                    world.AddDetachedChild(*object, std::move(built));
        }
    }
    return object;
}

std::unique_ptr<SceneObject> Builder::BuildInstance(const Json& authored, Scope& scope,
                                                    const std::string& parentPath, int depth) {
    Context ctx{scope.file, parentPath, "", "template", &scope, nullptr};
    const Json& path = authored["template"];
    if (!path.is_string()) {
        Report(ctx, "expected the asset path of a template, got " + Describe(path));
        return nullptr;
    }
    Template* source = assets.LoadTemplate(path.get<std::string>(), &diagnostics);
    if (!source) {
        Report(ctx, Str("no template '", path.get<std::string>(), "'"));
        return nullptr;
    }
    if (!source->valid) return nullptr;  // its own problems were reported when it was read

    Scope& inner = NewScope(source->Path());
    auto root = BuildObject(source->document->root, inner, parentPath, depth + 1);
    if (!root) return nullptr;
    inner.roots = {root.get()};

    if (auto it = authored.find("name"); it != authored.end()) {
        if (it->is_string())
            root->SetName(it->get<std::string>());
        else
            Report(ctx.WithField("name"), "expected a text, got " + Describe(*it));
    }
    ctx.objectPath = parentPath + "/" + root->Name();
    ctx.field.clear();
    ctx.base = root.get();

    for (const auto& item : authored.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == "template" || key == "name" || key == "components" || key == "children")
            continue;
        if (key == "active") {
            if (value.is_boolean())
                root->SetActive(value.get<bool>());
            else
                Report(ctx, "\"active\": expected true or false, got " + Describe(value));
        } else if (key == "id") {
            RegisterId(scope, value, root.get(), ctx);
        } else if (key == "transform") {
            ReadTransform(value, *root, ctx);
        } else if (key == "rect") {
            ReadRect(value, *root, ctx);
        } else if (key == "set" || key == "bind") {
            if (!value.is_object()) {
                Report(ctx, Str("\"", key, "\": expected an object, got ", Describe(value)));
                continue;
            }
            const auto kind = key == "set" ? Assignment::Kind::Set : Assignment::Kind::Bind;
            for (const auto& entry : value.items())
                assignments.push_back(
                    {kind, root.get(), nullptr, &entry.value(), entry.key(), ctx});
        } else {
            Report(ctx, Str("unknown key \"", key, "\" on a template instance"));
        }
    }
    if (auto it = authored.find("components"); it != authored.end())
        AddComponents(*it, *root, scope, ctx);
    if (auto it = authored.find("children"); it != authored.end() && it->is_array()) {
        for (const Json& child : *it)
            if (auto built = BuildObject(child, scope, ctx.objectPath, depth + 1))
                world.AddDetachedChild(*root, std::move(built));
    }
    return root;
}

void Builder::RegisterId(Scope& scope, const Json& id, Object* object, const Context& ctx) {
    if (!id.is_string() || id.get<std::string>().empty()) {
        Report(ctx, "\"id\": expected a non-empty text, got " + Describe(id));
        return;
    }
    const std::string key = id.get<std::string>();
    if (!scope.ids.emplace(key, object).second)
        Report(ctx, Str("duplicate id '", key, "' (the first one is kept)"));
}

void Builder::AddComponents(const Json& list, SceneObject& object, Scope& scope,
                            const Context& objectCtx) {
    if (!list.is_array()) {
        Report(objectCtx, "\"components\": expected a list, got " + Describe(list));
        return;
    }
    for (const Json& authored : list) {
        Context ctx = objectCtx;
        if (!authored.is_object() || !authored.contains("type") || !authored["type"].is_string()) {
            Report(ctx, "a component is an object with a \"type\", got " + Describe(authored));
            continue;
        }
        const std::string typeName = authored["type"].get<std::string>();
        ctx.component = typeName;
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            const auto candidates = TypeRegistry::TypesNamed(typeName);
            if (candidates.size() > 1) {
                std::string names;
                for (const auto& n : candidates)
                    names += (names.empty() ? "" : ", ") + n;
                Report(ctx, Str("the short name is ambiguous (", names, "); write the full name"));
            } else {
                Report(ctx, "unknown component type");
            }
            continue;
        }
        ctx.component = type->Name();
        if (type->Kind() != TypeKind::Component) {
            Report(ctx, "this type is not a component");
            continue;
        }
        auto component = type->CreateComponent();
        if (!component) {
            Report(ctx, "this component type is abstract and cannot be placed");
            continue;
        }
        if (auto it = authored.find("enabled"); it != authored.end()) {
            if (it->is_boolean())
                component->SetEnabled(it->get<bool>());
            else
                Report(ctx.WithField("enabled"), "expected true or false, got " + Describe(*it));
        }
        if (auto it = authored.find("id"); it != authored.end())
            RegisterId(scope, *it, component.get(), ctx);
        SceneComponent& added = object.AddComponent(std::move(component));
        assignments.push_back({Assignment::Kind::Component, &added, type, &authored, "", ctx});
    }
}

void Builder::ReadTransform(const Json& authored, SceneObject& object, const Context& objectCtx) {
    Context ctx = objectCtx.WithField("transform");
    if (!authored.is_object()) {
        Mismatch(ctx, "an object", authored);
        return;
    }
    Transform& t = object.GetTransform();
    for (const auto& item : authored.items()) {
        Context c = objectCtx.WithField("transform." + item.key());
        float v[4] = {0, 0, 0, 0};
        if (item.key() == "position") {
            if (ReadFloats(item.value(), 2, 3, v, c, "a list of 2 or 3 numbers"))
                t.SetLocalPosition({v[0], v[1], v[2]});
        } else if (item.key() == "rotation") {
            if (ReadFloats(item.value(), 3, 4, v, c, "Euler angles [x, y, z] or [x, y, z, w]"))
                t.SetLocalRotation(item.value().size() == 4
                                       ? Quaternion{v[0], v[1], v[2], v[3]}
                                       : Quaternion::Euler({v[0], v[1], v[2]}));
        } else if (item.key() == "scale") {
            if (item.value().is_number()) {
                const float s = item.value().get<float>();
                t.SetLocalScale({s, s, s});
            } else if (v[2] = 1,
                       ReadFloats(item.value(), 2, 3, v, c, "a number or 2 or 3 numbers")) {
                t.SetLocalScale({v[0], v[1], item.value().size() == 3 ? v[2] : 1.0f});
            }
        } else {
            Report(c, "unknown transform key");
        }
    }
}

void Builder::ReadRect(const Json& authored, SceneObject& object, const Context& objectCtx) {
    Context ctx = objectCtx.WithField("rect");
    RectTransform* r = object.GetRectTransform();
    if (!r) {
        Report(ctx, "this object has no rectangle (the template does not give it one)");
        return;
    }
    if (!authored.is_object()) {
        Mismatch(ctx, "an object", authored);
        return;
    }
    for (const auto& item : authored.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        Context c = objectCtx.WithField("rect." + key);
        float v[4] = {0, 0, 0, 0};
        auto two = [&] { return ReadFloats(value, 2, 2, v, c, "a list of 2 numbers"); };
        if (key == "anchor") {
            if (value == "stretch") {
                r->SetAnchorMin({0, 0});
                r->SetAnchorMax({1, 1});
            } else if (two()) {
                r->SetAnchorMin({v[0], v[1]});
                r->SetAnchorMax({v[0], v[1]});
            }
        } else if (key == "anchorMin") {
            if (two()) r->SetAnchorMin({v[0], v[1]});
        } else if (key == "anchorMax") {
            if (two()) r->SetAnchorMax({v[0], v[1]});
        } else if (key == "pivot") {
            if (two()) r->SetPivot({v[0], v[1]});
        } else if (key == "anchored") {
            if (two()) r->SetAnchoredPosition({v[0], v[1]});
        } else if (key == "size") {
            if (two()) r->SetSizeDelta({v[0], v[1]});
        } else if (key == "rotation") {
            if (ReadFloats(value, 3, 3, v, c, "Euler angles [x, y, z]"))
                r->SetLocalEulerAngles({v[0], v[1], v[2]});
        } else if (key == "scale") {
            if (value.is_number()) {
                const float s = value.get<float>();
                r->SetLocalScale({s, s, s});
            } else if (v[2] = 1, ReadFloats(value, 2, 3, v, c, "a number or 2 or 3 numbers")) {
                r->SetLocalScale({v[0], v[1], value.size() == 3 ? v[2] : 1.0f});
            }
        } else {
            Report(c, "unknown rect key");
        }
    }
}

void Builder::ResolveAll() {
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        const Assignment a = assignments[i];
        if (a.kind == Assignment::Kind::Component)
            FillFields(*a.target, *a.type, *a.json, a.context, {"type", "id", "enabled"});
        else
            ApplyOverride(a);
    }
    assignments.clear();
}

void Builder::FillFields(Object& target, const TypeInfo& type, const Json& values,
                         const Context& base, std::initializer_list<std::string_view> skip) {
    for (const auto& item : values.items()) {
        const std::string& key = item.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const Context ctx = base.WithField(key);
        if (const FieldInfo* f = type.FindField(key)) {
            void* instance = f->owner->Cast(target);
            if (instance) ReadValue(item.value(), f->access(instance), *f->type, ctx);
        } else if (const PropertyInfo* p = type.FindProperty(key); p && p->set) {
            Value v;
            if (ReadLiteral(item.value(), *p->type, v, ctx) && !p->set(target, v))
                Report(ctx, "the property does not take " + Describe(item.value()));
        } else if (type.FindProperty(key)) {
            Report(ctx, "working state, read only: scene data cannot set it");
        } else {
            Report(ctx, "unknown field");
        }
    }
}

// "Label/Text.text" on a template instance: object path (optional), component type, field.
void Builder::ApplyOverride(const Assignment& a) {
    Context ctx = a.context;
    ctx.field = a.key;
    auto* root = static_cast<SceneObject*>(a.target);
    const auto slash = a.key.rfind('/');
    const std::string objectPart = slash == std::string::npos ? "" : a.key.substr(0, slash);
    const std::string rest = slash == std::string::npos ? a.key : a.key.substr(slash + 1);
    const auto dot = rest.find('.');
    if (dot == std::string::npos) {
        Report(ctx, "an override is written \"[path/]Component.field\"");
        return;
    }
    SceneObject* object = objectPart.empty() ? root : root->FindChild(objectPart);
    if (!object) {
        Report(ctx, Str("no object '", objectPart, "' in the template instance"));
        return;
    }
    const std::string typeName = rest.substr(0, dot);
    const std::string fieldName = rest.substr(dot + 1);
    const TypeInfo* type = TypeRegistry::Find(typeName);
    SceneComponent* component = type ? object->GetComponent(*type) : nullptr;
    if (!component) {
        Report(ctx, Str("'", object->Path(), "' has no component ", typeName));
        return;
    }
    ctx.objectPath = object->Path();
    ctx.component = type->Name();
    ctx.field = fieldName;
    ctx.base = object;
    if (a.kind == Assignment::Kind::Set) {
        Json single = Json::object();
        single[fieldName] = *a.json;
        FillFields(*component, *type, single, ctx.WithField(""), {});
        return;
    }
    const FieldInfo* f = type->FindField(fieldName);
    if (!f || f->type->kind != ValueKind::Event) {
        Report(ctx, "\"bind\" needs an event field");
        return;
    }
    if (!a.json->is_array()) {
        Mismatch(ctx, "a list of calls", *a.json);
        return;
    }
    std::vector<EventBinding> added;
    ReadBindings(*a.json, *f->type, added, ctx);
    EventBase* event = f->type->asEvent(f->access(f->owner->Cast(*component)));
    for (auto& b : added)
        event->AddBinding(std::move(b));
}

// ---- Values -------------------------------------------------------------------------------------

bool Builder::ReadFloats(const Json& j, std::size_t minCount, std::size_t maxCount, float* out,
                         const Context& ctx, const char* expected) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        return Mismatch(ctx, expected, j);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Mismatch(ctx, expected, j);
        out[i] = j[i].get<float>();
    }
    return true;
}

bool Builder::ReadColor(const Json& j, Color& out, const Context& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) return Mismatch(ctx, "a colour \"#RRGGBB\" or [r, g, b, a]", j);
        auto byte = [&](std::size_t at) {
            return static_cast<std::uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16));
        };
        out = Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, 3, 4, v, ctx, "a colour \"#RRGGBB\" or [r, g, b, a]")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Builder::ReadEnum(const Json& j, const ValueType& type, int& out, const Context& ctx) {
    const EnumInfo* info = TypeRegistry::FindEnum(std::type_index(*type.enumType));
    if (j.is_number_integer()) {
        out = j.get<int>();
        return true;
    }
    if (!j.is_string()) return Mismatch(ctx, "the name of a value", j);
    if (info) {
        if (const int* v = info->Find(j.get<std::string>())) {
            out = *v;
            return true;
        }
        std::string names;
        for (const auto& [n, v] : info->values)
            names += (names.empty() ? "" : ", ") + n;
        Report(ctx, Str("'", j.get<std::string>(), "' is not one of ", names));
    } else {
        Report(ctx, "this enumeration has no registered names; write its number");
    }
    return false;
}

bool Builder::ReadValue(const Json& j, void* storage, const ValueType& type, const Context& ctx) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (!j.is_boolean()) return Mismatch(ctx, "true or false", j);
            *static_cast<bool*>(storage) = j.get<bool>();
            return true;
        case ValueKind::Int:
            if (j.is_number_integer() ||
                (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())) {
                *static_cast<int*>(storage) = static_cast<int>(j.get<double>());
                return true;
            }
            return Mismatch(ctx, "a whole number", j);
        case ValueKind::Float:
            if (!j.is_number()) return Mismatch(ctx, "a number", j);
            *static_cast<float*>(storage) = j.get<float>();
            return true;
        case ValueKind::String:
            if (j.is_null()) {
                static_cast<std::string*>(storage)->clear();
                return true;
            }
            if (!j.is_string()) return Mismatch(ctx, "a text", j);
            *static_cast<std::string*>(storage) = j.get<std::string>();
            return true;
        case ValueKind::Enum: {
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
            float v[3] = {0, 0, 0};
            if (!ReadFloats(j, 2, 3, v, ctx, "[x, y, z]")) return false;
            *static_cast<Vector3*>(storage) = {v[0], v[1], v[2]};
            return true;
        }
        case ValueKind::Quaternion: {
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
            auto& reference = *static_cast<AssetReference*>(storage);
            if (j.is_null()) {
                reference.path.clear();
                return true;
            }
            if (!j.is_string()) return Mismatch(ctx, "the asset path of a template", j);
            reference.path = j.get<std::string>();
            if (!reference.path.empty() && !assets.Resolve(reference.path))
                Report(ctx, Str("no template '", reference.path, "'"));
            return true;
        }
        case ValueKind::Ref: {
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
                type.refSet(storage, nullptr);
                return true;
            }
            Object* target = nullptr;
            std::string shown;
            if (type.refIsAsset) {
                target = ResolveAsset(j, type, ctx);
                shown = j.is_string() ? j.get<std::string>() : "the inline asset";
            } else {
                if (!j.is_string()) return Mismatch(ctx, "a reference (\"#id\" or a path)", j);
                shown = j.get<std::string>();
                target = ResolveSceneReference(shown, ctx);
            }
            if (!target) return false;
            if (!type.refSet(storage, target)) {
                Report(ctx, Str("'", shown, "' has no ", TargetName(*type.refTarget)));
                return false;
            }
            return true;
        }
        case ValueKind::Array: {
            if (!j.is_array()) return Mismatch(ctx, "a list", j);
            type.arrayResize(storage, j.size());
            bool ok = true;
            for (std::size_t i = 0; i < j.size(); ++i)
                ok &= ReadValue(j[i], type.arrayAt(storage, i), *type.element,
                                ctx.WithField(Str(ctx.field, "[", i, "]")));
            return ok;
        }
        case ValueKind::Record: {
            if (!j.is_object()) return Mismatch(ctx, "an object", j);
            const TypeInfo* record = TypeRegistry::Find(std::type_index(*type.recordType));
            if (!record) {
                Report(ctx, "this record type is not registered");
                return false;
            }
            for (const auto& item : j.items()) {
                const Context c = ctx.WithField(ctx.field + "." + item.key());
                if (const FieldInfo* f = record->FindField(item.key()))
                    ReadValue(item.value(), f->access(storage), *f->type, c);
                else
                    Report(c, "unknown field");
            }
            return true;
        }
        case ValueKind::Event: {
            if (!j.is_array()) return Mismatch(ctx, "a list of calls", j);
            std::vector<EventBinding> list;
            ReadBindings(j, type, list, ctx);
            type.asEvent(storage)->SetBindings(std::move(list));
            return true;
        }
    }
    return false;
}

bool Builder::ReadLiteral(const Json& j, const ValueType& type, Value& out, const Context& ctx) {
    switch (type.kind) {
        case ValueKind::Bool:
            return ReadLiteralAs<bool>(j, type, out, ctx);
        case ValueKind::Int:
        case ValueKind::Enum:
            return ReadLiteralAs<int>(j, type, out, ctx);
        case ValueKind::Float:
            return ReadLiteralAs<float>(j, type, out, ctx);
        case ValueKind::String:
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
            out = reference.path;
            return true;
        }
        case ValueKind::Ref: {
            if (j.is_null()) {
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
                if (!ReadLiteral(j[k], *type.element, entry,
                                 ctx.WithField(Str(ctx.field, "[", k, "]"))))
                    return false;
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

Object* Builder::ResolveSceneReference(const std::string& reference, const Context& ctx) {
    if (!ctx.scope) {
        Report(ctx, Str("'", reference, "': a data asset cannot refer to scene objects"));
        return nullptr;
    }
    Object* found = nullptr;
    if (reference[0] == '#') {
        const auto slash = reference.find('/');
        const std::string id =
            reference.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        auto it = ctx.scope->ids.find(id);
        if (it == ctx.scope->ids.end()) {
            Report(ctx, Str("no object with id '", id, "' in ", ctx.scope->file));
            return nullptr;
        }
        found = it->second;
        if (slash != std::string::npos) {
            SceneObject* start = SceneObjectOf(found);
            found = start ? start->FindChild(reference.substr(slash + 1)) : nullptr;
        }
    } else if (reference[0] == '/') {
        const auto parts = Split(std::string_view(reference).substr(1), '/');
        for (SceneObject* root : ctx.scope->roots)
            if (root->Name() == parts[0]) {
                const auto rest = reference.find('/', 1);
                found =
                    rest == std::string::npos ? root : root->FindChild(reference.substr(rest + 1));
                break;
            }
    } else if (ctx.base) {
        // Relative to the object holding the field; ".." above a top-level object reaches the
        // other top-level objects of the file.
        SceneObject* at = ctx.base;
        bool aboveTop = false;
        for (const std::string& part : Split(reference, '/')) {
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                if (at && at->Parent())
                    at = at->Parent();
                else if (at)
                    at = nullptr, aboveTop = true;
                else
                    aboveTop = false;
            } else if (at) {
                at = at->FindChild(part);
            } else if (aboveTop) {
                auto it = std::find_if(ctx.scope->roots.begin(), ctx.scope->roots.end(),
                                       [&](SceneObject* r) { return r->Name() == part; });
                at = it == ctx.scope->roots.end() ? nullptr : *it;
                aboveTop = false;
            }
            if (!at && !aboveTop) break;
        }
        found = at;
    }
    if (!found) Report(ctx, Str("no object at '", reference, "'"));
    return found;
}

Object* Builder::ResolveAsset(const Json& j, const ValueType& type, const Context& ctx) {
    if (j.is_object() && type.refAssetKind == AssetKind::DataAsset) {
        // A data asset written inline: kept by the store under a key naming where it was written.
        if (!j.contains("type") || !j["type"].is_string()) {
            Report(ctx, "an inline data asset needs a \"type\"");
            return nullptr;
        }
        const TypeInfo* t = TypeRegistry::Find(j["type"].get<std::string>());
        if (!t || t->Kind() != TypeKind::DataAsset) {
            Report(ctx, Str("'", j["type"].get<std::string>(), "' is not a data asset type"));
            return nullptr;
        }
        const std::string key = Str(ctx.file, "#", ctx.objectPath, ":", ctx.component, ".",
                                    ctx.field, "@", static_cast<const void*>(&j));
        DataAsset* asset = assets.Adopt(key, t->CreateDataAsset());
        Context inner = ctx;
        inner.component = t->Name();
        inner.field = ctx.field + ".";
        FillFields(*asset, *t, j, inner, {"type"});
        return asset;
    }
    if (!j.is_string()) return Mismatch(ctx, "an asset path", j), nullptr;
    const std::string path = j.get<std::string>();
    switch (type.refAssetKind) {
        case AssetKind::DataAsset: {
            DataAsset* asset = assets.LoadDataAsset(path, &diagnostics);
            if (!asset) {
                if (!assets.Resolve(path)) Report(ctx, Str("no data asset '", path, "'"));
                return nullptr;
            }
            const TypeInfo* expected = TypeRegistry::Find(std::type_index(*type.refTarget));
            const TypeInfo* actual = TypeRegistry::Find(std::type_index(typeid(*asset)));
            if (expected && actual && !actual->IsA(*expected)) {
                Report(ctx,
                       Str("'", path, "' is a ", actual->Name(), ", not a ", expected->Name()));
                return nullptr;
            }
            return asset;
        }
        case AssetKind::Sprite: {
            Sprite* sprite = assets.LoadSprite(path);
            if (!sprite)
                Report(ctx, Str("no sprite '", path, "'"));
            else if (sprite->width == 0)
                Report(ctx, Str("'", path, "' is not a readable PNG"));
            return sprite;
        }
        case AssetKind::AudioClip: {
            AudioClip* clip = assets.LoadClip(path);
            if (!clip)
                Report(ctx, Str("no audio clip '", path, "'"));
            else if (!clip->decoded)
                Report(ctx, Str("'", path, "' is not a readable sound"));
            return clip;
        }
        case AssetKind::Font: {
            Asset* font = assets.LoadMedia(AssetKind::Font, path);
            if (!font) Report(ctx, Str("no font '", path, "'"));
            return font;
        }
        case AssetKind::Template: {
            Template* t = assets.LoadTemplate(path, &diagnostics);
            if (!t) Report(ctx, Str("no template '", path, "'"));
            return t;
        }
    }
    return nullptr;
}

void Builder::ReadBindings(const Json& list, const ValueType& eventType,
                           std::vector<EventBinding>& out, const Context& eventCtx) {
    static const TypeInfo* sceneObjectType =
        TypeRegistry::Find(std::type_index(typeid(SceneObject)));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& authored = list[i];
        const Context ctx = eventCtx.WithField(Str(eventCtx.field, "[", i, "]"));
        if (!authored.is_object()) {
            Mismatch(ctx, "a call { \"target\", \"call\", \"args\" }", authored);
            continue;
        }
        for (const auto& item : authored.items()) {
            static const char* kKeys[] = {"target", "component", "call", "args", "set", "value"};
            if (std::none_of(std::begin(kKeys), std::end(kKeys),
                             [&](const char* k) { return item.key() == k; }))
                Report(ctx, Str("unknown key \"", item.key(), "\" in a call"));
        }
        Object* target = ctx.base;
        if (auto it = authored.find("target"); it != authored.end()) {
            if (!it->is_string()) {
                Mismatch(ctx, "a reference (\"#id\" or a path)", *it);
                continue;
            }
            target = ResolveSceneReference(it->get<std::string>(), ctx);
        }
        SceneObject* object = SceneObjectOf(target);
        if (!object) {
            if (target || !ctx.base) Report(ctx, "a call needs a target object");
            continue;
        }
        const TypeInfo* componentType = nullptr;
        if (auto it = authored.find("component"); it != authored.end()) {
            componentType = it->is_string() ? TypeRegistry::Find(it->get<std::string>()) : nullptr;
            if (!componentType || componentType->Kind() != TypeKind::Component) {
                Report(ctx, Str("unknown component type ", it->dump()));
                continue;
            }
            if (!object->GetComponent(*componentType)) {
                Report(ctx, Str("'", object->Path(), "' has no ", componentType->Name()));
                continue;
            }
        } else if (auto* c = dynamic_cast<SceneComponent*>(target)) {
            componentType = TypeRegistry::Find(std::type_index(typeid(*c)));
        }
        const TypeInfo* owner = componentType ? componentType : sceneObjectType;
        if (!owner) continue;

        const OperationInfo* op = nullptr;
        Json arguments = Json::array();
        if (auto call = authored.find("call"); call != authored.end()) {
            if (!call->is_string()) {
                Mismatch(ctx, "the name of an operation", *call);
                continue;
            }
            if (auto args = authored.find("args"); args != authored.end()) {
                if (!args->is_array()) {
                    Mismatch(ctx, "a list of arguments", *args);
                    continue;
                }
                arguments = *args;
            }
            const std::string name = call->get<std::string>();
            op = owner->FindOperation(name, static_cast<int>(arguments.size()));
            if (!op) {
                Report(ctx, owner->HasOperationNamed(name)
                                ? Str(owner->Name(), ".", name, " does not take ", arguments.size(),
                                      " arguments")
                                : Str(owner->Name(), " has no operation '", name, "'"));
                continue;
            }
        } else if (auto set = authored.find("set"); set != authored.end()) {
            const std::string name = set->is_string() ? set->get<std::string>() : "";
            const PropertyInfo* p = owner->FindProperty(name);
            op = p && p->set ? owner->FindOperation(name, 1) : nullptr;
            if (!op) {
                Report(ctx, Str(owner->Name(), " has no property '", name, "' to set"));
                continue;
            }
            arguments.push_back(authored.contains("value") ? authored["value"] : Json());
        } else {
            Report(ctx, "a call needs \"call\" (an operation) or \"set\" (a property)");
            continue;
        }

        EventBinding binding{Ref<Object>(static_cast<Object*>(object)), componentType, op, {}};
        bool ok = true;
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            const ValueType& parameter = *op->parameters[k];
            const Context argCtx = ctx.WithField(Str(ctx.field, ".args[", k, "]"));
            BindingArgument argument;
            int n = 0;
            if (arguments[k].is_string() && IsEventArgument(arguments[k].get<std::string>(), n)) {
                if (static_cast<std::size_t>(n) >= eventType.eventArguments.size()) {
                    Report(argCtx, Str("$", n, ": the event has ", eventType.eventArguments.size(),
                                       " arguments"));
                    ok = false;
                } else if (!Compatible(*eventType.eventArguments[static_cast<std::size_t>(n)],
                                       parameter)) {
                    Report(argCtx, Str("$", n, " is a ",
                                       eventType.eventArguments[static_cast<std::size_t>(n)]->name,
                                       " but the operation takes a ", parameter.name));
                    ok = false;
                }
                argument.eventArgument = n;
            } else if (!ReadLiteral(arguments[k], parameter, argument.literal, argCtx)) {
                ok = false;
            }
            binding.arguments.push_back(std::move(argument));
        }
        if (ok) out.push_back(std::move(binding));
    }
}

// ---- Entry points -------------------------------------------------------------------------------

std::string FileLabel(std::string_view file) {
    return std::string(file);
}

bool BuildSceneText(World& world, std::string_view text, std::string_view fileName,
                    Diagnostics& diagnostics, Scene* scene) {
    Json root;
    const std::string file = FileLabel(fileName);
    if (!ParseJson(text, file, diagnostics, root)) return false;
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        diagnostics.Add({file, "", "", "", "a scene file is an object with an \"objects\" list"});
        return false;
    }
    for (const auto& item : root.items())
        if (item.key() != "objects")
            diagnostics.Add({file, "", "", "", Str("unknown key \"", item.key(), "\"")});
    Builder builder(world, diagnostics);
    Scope& scope = builder.NewScope(file);
    std::vector<std::unique_ptr<SceneObject>> roots;
    for (const Json& authored : root["objects"])
        if (auto object = builder.BuildObject(authored, scope, "", 0)) {
            scope.roots.push_back(object.get());
            roots.push_back(std::move(object));
        }
    builder.ResolveAll();
    if (scene) world.AttachRoots(*scene, std::move(roots));
    return true;
}

}  // namespace

bool SceneReader::LoadSceneFile(World& world, Scene& scene, std::string_view assetPath) {
    auto text = world.Assets().ReadText(assetPath);
    if (!text) {
        world.GetDiagnostics().Add({std::string(assetPath), "", "", "", "no such scene file"});
        return false;
    }
    return BuildSceneText(world, *text, assetPath, world.GetDiagnostics(), &scene);
}

bool SceneReader::LoadSceneText(World& world, Scene& scene, std::string_view json,
                                std::string_view fileName) {
    return BuildSceneText(world, json, fileName, world.GetDiagnostics(), &scene);
}

SceneObject* SceneReader::Instantiate(World& world, const Template& source, Scene& scene,
                                      SceneObject* parent) {
    if (!source.valid) return nullptr;
    Builder builder(world, world.GetDiagnostics());
    Scope& scope = builder.NewScope(source.Path());
    auto root = builder.BuildObject(source.document->root, scope, parent ? parent->Path() : "", 0);
    if (!root) return nullptr;
    scope.roots = {root.get()};
    builder.ResolveAll();
    return &world.AttachRoot(scene, std::move(root), parent);
}

void SceneReader::ParseTemplate(World& world, Template& target, Diagnostics& diagnostics) {
    auto text = world.Assets().ReadText(target.Path());
    if (!text) return;
    auto document = std::make_unique<Template::Document>();
    if (!ParseJson(*text, target.Path(), diagnostics, document->root)) return;
    if (!document->root.is_object()) {
        diagnostics.Add(
            {target.Path(), "", "", "", "a template is one object, written as a JSON object"});
        return;
    }
    target.document = std::move(document);
    target.valid = true;
}

DataAsset* SceneReader::LoadDataAsset(World& world, std::string_view assetPath,
                                      Diagnostics& diagnostics) {
    AssetStore& assets = world.Assets();
    const std::string file(assetPath);
    auto text = assets.ReadText(assetPath);
    if (!text) return nullptr;
    Json root;
    if (!ParseJson(*text, file, diagnostics, root)) return nullptr;
    if (!root.is_object() || !root.contains("type") || !root["type"].is_string()) {
        diagnostics.Add({file, "", "", "", "a data asset is an object with a \"type\""});
        return nullptr;
    }
    const std::string typeName = root["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || type->Kind() != TypeKind::DataAsset || !type->CanCreate()) {
        diagnostics.Add({file, "", typeName, "", "not a data asset type"});
        return nullptr;
    }
    // Kept before its fields are read, so assets that refer to each other load once.
    DataAsset* asset = assets.Adopt(file, type->CreateDataAsset());
    Builder builder(world, diagnostics);
    builder.FillFields(*asset, *type, root, Context{file, "", type->Name(), "", nullptr, nullptr},
                       {"type"});
    return asset;
}

std::size_t SceneReader::CheckText(World& world, std::string_view json, std::string_view fileName,
                                   Diagnostics& diagnostics) {
    const std::size_t before = diagnostics.Count();
    Json probe;
    const std::string file(fileName);
    if (!ParseJson(json, file, diagnostics, probe)) return diagnostics.Count() - before;
    if (probe.is_object() && probe.contains("objects")) {
        BuildSceneText(world, json, fileName, diagnostics, nullptr);
    } else {
        Builder builder(world, diagnostics);
        Scope& scope = builder.NewScope(file);
        if (auto root = builder.BuildObject(probe, scope, "", 0)) {
            scope.roots = {root.get()};
            builder.ResolveAll();
        }
    }
    return diagnostics.Count() - before;
}

std::size_t SceneReader::Check(World& world, std::string_view assetPath, Diagnostics& diagnostics) {
    auto text = world.Assets().ReadText(assetPath);
    if (!text) {
        diagnostics.Add({std::string(assetPath), "", "", "", "cannot read the file"});
        return 1;
    }
    return CheckText(world, *text, assetPath, diagnostics);
}

}  // namespace engine
