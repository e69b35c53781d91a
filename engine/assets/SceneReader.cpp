/*
 * Builds objects from the JSON of scenes and templates in two passes. BuildObject and
 * BuildInstance first create the tree, collect ids in scopes and queue field values and overrides
 * as assignments; ResolveAll then works through the queue, so a value can refer to an object that
 * comes later in the text. The queue points into the parsed JSON, which must outlive it. Finished
 * trees are then attached to the world, or dropped when a text is just being checked. Problems
 * become diagnostics, and the build goes on with what it can use.
 */
#include "engine/assets/SceneReader.h"

#include <algorithm>

// Entry points and building (objects, templates, components, overrides); values are read in
// SceneReader_Values.cpp, references and bindings in SceneReader_References.cpp.

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/SceneReader_Builder.h"
#include "engine/assets/Template.h"
#include "engine/base/JsonText.h"
#include "engine/events/BindingLoops.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

using reader::Json;

// The parsed text of a template. Builds read it in place and queue pointers into it, so it has to
// stay unchanged while one runs.
struct Template::Document {
    Json root;
};

// Defined here, where Document is complete, so that the pointer a template keeps to it can be
// destroyed.
Template::Template() = default;
Template::~Template() = default;

namespace reader {

// Words a value for the "got ..." end of a message. A text, number or truth value is shown in
// full, as in "the number 3"; a list or an object is just named, so that a large one does not
// flood the message.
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

namespace {

// ---- Parsing ------------------------------------------------------------------------------------

bool ParseJson(std::string_view text, const std::string& file, Diagnostics& diagnostics,
               Json& out) {
    std::string problem;
    if (ParseJsonText(text, out, problem)) return true;
    diagnostics.Add({file, "", "", "", std::move(problem)});
    return false;
}

}  // namespace

// ---- The builder --------------------------------------------------------------------------------

Builder::Builder(World& world, Diagnostics& diagnostics)
    : world(world), assets(world.Assets()), diagnostics(diagnostics) {}

// The reference goes on being used while further scopes are added, as BuildInstance does with its
// outer scope. `scopes` therefore needs a container whose references survive push_back.
Scope& Builder::NewScope(std::string file) {
    scopes.push_back(Scope{std::move(file), {}, {}, assets.NextInstanceNumber()});
    return scopes.back();
}

// Builds one object and what is below it, not yet attached to a scene. Null means that this object
// is left out with its children, and the caller goes on with the next. A wrong key or value inside
// it is reported and the rest of the object is still built.
std::unique_ptr<SceneObject> Builder::BuildObject(const Json& authored, Scope& scope,
                                                  const std::string& parentPath, int depth) {
    // Until the name is known, problems are reported under the parent's path.
    Context ctx{scope.file, parentPath, "", "", &scope, nullptr};
    if (!authored.is_object()) {
        Report(ctx, "an object must be written as a JSON object, got " + Describe(authored));
        return nullptr;
    }
    // Roots start at 0 and an instance adds a level of its own, so a template that places itself
    // ends here: level 32 is still built, 33 is refused. This bounds the depth but not the
    // breadth, which is left to Create.
    if (depth > 32) {
        Report(ctx, "objects nested too deeply (does a template include itself?)");
        return nullptr;
    }
    if (authored.contains("template")) return BuildInstance(authored, scope, parentPath, depth);
    // Comes after the template branch, so the root of an instance is counted once, by the inner
    // call that makes it.
    if (!Create(1)) return nullptr;

    std::string name = "Object";
    if (auto it = authored.find("name"); it != authored.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            Report(ctx, "\"name\": expected a text, got " + Describe(*it));
    }
    // The presence of the key settles here whether the object has a rectangle; ReadRect can fill
    // one but not add one.
    auto object = world.CreateDetachedObject(name, authored.contains("rect"));
    // A root "Menu" under the empty path becomes "/Menu", and its child "Label" becomes
    // "/Menu/Label".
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
    // Components go before the children, so the queue holds an object's own values ahead of those
    // of the objects below it.
    if (auto it = authored.find("components"); it != authored.end())
        AddComponents(*it, *object, scope, ctx);
    if (auto it = authored.find("children"); it != authored.end()) {
        if (!it->is_array()) {
            Report(ctx, "\"children\": expected a list, got " + Describe(*it));
        } else {
            // A child that cannot be built is skipped, and the ones after it are still added.
            for (const Json& child : *it)
                if (auto built = BuildObject(child, scope, ctx.objectPath, depth + 1))
                    world.AddDetachedChild(*object, std::move(built));
        }
    }
    return object;
}

// Builds the template's tree in a scope of its own, then lays the instance's wishes over it: name,
// active, transform and rect at once, "set" and "bind" through the queue. Components and children
// added by the instance belong to the placing file and use its scope.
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

    // A fresh scope for each instance keeps the template's ids apart from those of the placing
    // file and of other instances, so placing it twice gives no duplicate ids.
    Scope& inner = NewScope(source->Path());
    // The chain of templates being built, outermost first, is there for the message in Create. It
    // is shortened again even when the build fails.
    templateChain.push_back(source->Path());
    auto root = BuildObject(source->document->root, inner, parentPath, depth + 1);
    templateChain.pop_back();
    if (!root) return nullptr;
    inner.roots = {root.get()};

    // Renamed before the path below is put together, so messages about the instance show its new
    // name.
    if (auto it = authored.find("name"); it != authored.end()) {
        if (it->is_string())
            root->SetName(it->get<std::string>());
        else
            Report(ctx.WithField("name"), "expected a text, got " + Describe(*it));
    }
    ctx.objectPath = parentPath + "/" + root->Name();
    // The field said "template" for the messages above; what follows concerns the instance as a
    // whole.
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
            // Goes into the placing file's scope, while an id the template gives its root stays in
            // the inner one. The object can have both.
            RegisterId(scope, value, root.get(), ctx);
        } else if (key == "transform") {
            // Writes just the keys that are given, so an instance that sets a position keeps the
            // template's rotation and scale.
            ReadTransform(value, *root, ctx);
        } else if (key == "rect") {
            ReadRect(value, *root, ctx);
        } else if (key == "set" || key == "bind") {
            if (!value.is_object()) {
                Report(ctx, Str("\"", key, "\": expected an object, got ", Describe(value)));
                continue;
            }
            const auto kind = key == "set" ? Assignment::Kind::Set : Assignment::Kind::Bind;
            // Queued behind the values of the template's own components, which the inner
            // BuildObject has queued already, so an override has the last word. With nested
            // templates the outermost instance queues last and wins. The entries keep pointers
            // into `authored`.
            for (const auto& entry : value.items())
                assignments.push_back(
                    {kind, root.get(), nullptr, &entry.value(), entry.key(), ctx});
        } else {
            Report(ctx, Str("unknown key \"", key, "\" on a template instance"));
        }
    }
    if (auto it = authored.find("components"); it != authored.end())
        AddComponents(*it, *root, scope, ctx);
    // Added after the children that the template itself gave the root, and with ids in the placing
    // file's scope.
    if (auto it = authored.find("children"); it != authored.end()) {
        if (!it->is_array()) {
            Report(ctx, "\"children\": expected a list, got " + Describe(*it));
        } else {
            for (const Json& child : *it)
                if (auto built = BuildObject(child, scope, ctx.objectPath, depth + 1))
                    world.AddDetachedChild(*root, std::move(built));
        }
    }
    return root;
}

// Charges objects and components against one limit for the whole load, before they are made.
// Reaching kMaxObjectsPerLoad exactly is allowed; the next request is refused. This is also what
// stops a template that places itself twice, whose tree would double at each level within the
// depth limit. It needs a first scope to exist, because the message names that scope's file.
bool Builder::Create(std::size_t count) {
    if (created + count > kMaxObjectsPerLoad) {
        // Further refusals follow as the build goes on through the text, so the limit is reported
        // just once.
        if (!overLimit) {
            overLimit = true;
            std::string chain;
            for (const std::string& t : templateChain)
                chain += (chain.empty() ? "" : " > ") + t;
            diagnostics.Add(
                {scopes.front().file, "", "", "",
                 Str("one load may create at most ", kMaxObjectsPerLoad,
                     " objects and components; the rest is left out",
                     chain.empty() ? std::string() : Str(" (stopped in ", chain, ")"))});
        }
        return false;
    }
    created += count;
    return true;
}

// Ids are collected while the tree is built and fields are read afterwards, so an id can be used
// ahead of the place where it is given. emplace leaves an existing entry alone, which is what
// keeps the first of two.
void Builder::RegisterId(Scope& scope, const Json& id, Object* object, const Context& ctx) {
    if (!id.is_string() || id.get<std::string>().empty()) {
        Report(ctx, "\"id\": expected a non-empty text, got " + Describe(id));
        return;
    }
    const std::string key = id.get<std::string>();
    if (!scope.ids.emplace(key, object).second)
        Report(ctx, Str("duplicate id '", key, "' (the first one is kept)"));
}

// Creates the components of one object and queues their fields; a faulty entry is reported and
// skipped. `list` has to outlive ResolveAll, since the queue points at its entries.
void Builder::AddComponents(const Json& list, SceneObject& object, Scope& scope,
                            const Context& objectCtx) {
    if (!list.is_array()) {
        Report(objectCtx, "\"components\": expected a list, got " + Describe(list));
        return;
    }
    for (const Json& authored : list) {
        // A new copy for each entry, so one component's name does not carry over into a message
        // about the next.
        Context ctx = objectCtx;
        if (!authored.is_object() || !authored.contains("type") || !authored["type"].is_string()) {
            Report(ctx, "a component is an object with a \"type\", got " + Describe(authored));
            continue;
        }
        const std::string typeName = authored["type"].get<std::string>();
        ctx.component = typeName;
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            // Find gives nothing for an unknown name, and nothing for a short name that several
            // types share. The candidates tell the two cases apart.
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
        // From here on messages show the registered name, even where the text used a shorter one.
        ctx.component = type->Name();
        if (type->Kind() != TypeKind::Component) {
            Report(ctx, "this type is not a component");
            continue;
        }
        // On a template instance this also takes in the components that the template brought.
        if (type->OnePerObject() && object.GetComponent(*type)) {
            Report(ctx, "a second one on one object makes no sense; this one is left out");
            continue;
        }
        // Charged after the checks above, so an entry they reject costs nothing. Past the limit
        // the rest of the list is dropped, hence a return where the other cases continue.
        if (!Create(1)) return;
        auto component = type->CreateComponent();
        if (!component) {
            Report(ctx, "this component type is abstract and cannot be placed");
            continue;
        }
        // Set before the component joins the object, so it is attached in the state the text asks
        // for.
        if (auto it = authored.find("enabled"); it != authored.end()) {
            if (it->is_boolean())
                component->SetEnabled(it->get<bool>());
            else
                Report(ctx.WithField("enabled"), "expected true or false, got " + Describe(*it));
        }
        // The plain pointer registered here stays good after the move below, because moving the
        // owner leaves the component where it is.
        if (auto it = authored.find("id"); it != authored.end())
            RegisterId(scope, *it, component.get(), ctx);
        SceneComponent& added = object.AddComponent(std::move(component));
        // The fields wait for ResolveAll, when the ids of the whole tree are known.
        assignments.push_back({Assignment::Kind::Component, &added, type, &authored, "", ctx});
    }
}

// Sets the parts that are given and leaves the others as they were. A part that cannot be read
// keeps its old value as well, because the setter runs after a successful read.
void Builder::ReadTransform(const Json& authored, SceneObject& object, const Context& objectCtx) {
    Context ctx = objectCtx.WithField("transform");
    if (!authored.is_object()) {
        Mismatch(ctx, "an object", authored);
        return;
    }
    Transform& t = object.GetTransform();
    for (const auto& item : authored.items()) {
        Context c = objectCtx.WithField("transform." + item.key());
        // Starts at zero so that a position of two numbers gets z = 0: [3, 4] becomes (3, 4, 0).
        float v[4] = {0, 0, 0, 0};
        if (item.key() == "position") {
            if (ReadFloats(item.value(), 2, 3, v, c, "a list of 2 or 3 numbers"))
                t.SetLocalPosition({v[0], v[1], v[2]});
        } else if (item.key() == "rotation") {
            // The length decides the meaning: four numbers are taken as a quaternion, three as
            // Euler angles.
            if (ReadFloats(item.value(), 3, 4, v, c, "Euler angles [x, y, z] or [x, y, z, w]"))
                t.SetLocalRotation(item.value().size() == 4
                                       ? Quaternion{v[0], v[1], v[2], v[3]}
                                       : Quaternion::Euler({v[0], v[1], v[2]}));
        } else if (item.key() == "scale") {
            // One number scales all three axes, so 2 gives (2, 2, 2). In a list of two the third
            // axis is 1 and not the 0 the array starts with: [2, 3] gives (2, 3, 1), where a 0
            // would flatten the object.
            if (float s = 1; item.value().is_number()) {
                if (ReadFloat(item.value(), s, c)) t.SetLocalScale({s, s, s});
            } else if (v[2] = 1,
                       ReadFloats(item.value(), 2, 3, v, c, "a number or 2 or 3 numbers")) {
                t.SetLocalScale({v[0], v[1], item.value().size() == 3 ? v[2] : 1.0f});
            }
        } else {
            Report(c, "unknown transform key");
        }
    }
}

// Works like ReadTransform, for the rectangle. An object written with a "rect" key was created
// with one; on an instance it depends on the template.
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
        // Runs when called, so the value is read as a pair just for the keys that want one. A
        // failed read leaves the rectangle as it was.
        auto two = [&] { return ReadFloats(value, 2, 2, v, c, "a list of 2 numbers"); };
        if (key == "anchor") {
            // "stretch" sets the anchors to (0, 0) and (1, 1), while a pair puts both on one
            // point: [0.5, 0.5] makes min and max (0.5, 0.5). Another text is tried as a pair and
            // changes nothing. "anchorMin" and "anchorMax" write the same values, so if they are
            // given as well, the key read later counts.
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
            // As in ReadTransform: 2 gives (2, 2, 2), and [2, 3] gives (2, 3, 1).
            if (float s = 1; value.is_number()) {
                if (ReadFloat(value, s, c)) r->SetLocalScale({s, s, s});
            } else if (v[2] = 1, ReadFloats(value, 2, 3, v, c, "a number or 2 or 3 numbers")) {
                r->SetLocalScale({v[0], v[1], value.size() == 3 ? v[2] : 1.0f});
            }
        } else {
            Report(c, "unknown rect key");
        }
    }
}

// The second pass, to be run once the whole tree stands. For values of the same field the order of
// the queue decides, as a later entry overwrites an earlier one; that is how overrides beat the
// template's own values.
void Builder::ResolveAll() {
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        // Copied and reached by index, because a reference into the list would dangle if reading a
        // value made the list grow.
        const Assignment a = assignments[i];
        if (a.kind == Assignment::Kind::Component)
            FillFields(*a.target, *a.type, *a.json, a.context, {"type", "id", "enabled"});
        else
            ApplyOverride(a);
    }
    // Emptied so that a second call applies nothing again; bindings in particular would be added
    // twice.
    assignments.clear();
}

// Looks a key up as a field first, then as a property with a setter; a property without one is
// reported as read only. `skip` names the keys that the caller handles itself. One bad key does
// not stop the others.
void Builder::FillFields(Object& target, const TypeInfo& type, const Json& values,
                         const Context& base, std::initializer_list<std::string_view> skip) {
    for (const auto& item : values.items()) {
        const std::string& key = item.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const Context ctx = base.WithField(key);
        if (const FieldInfo* f = type.FindField(key)) {
            // The field may be declared by a base type, and `access` works on an object of the
            // declaring type, so the target is converted first.
            void* instance = f->owner->Cast(target);
            if (instance) ReadField(item.value(), *f, f->access(instance), ctx);
        } else if (const PropertyInfo* p = type.FindProperty(key); p && p->set) {
            // A property goes through its setter, which can refuse the value, whereas a field is
            // written in place.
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

// Reads straight into the field's storage. The casts below take it for granted that a field with a
// minimum is an int and one marked `sceneName` a std::string; a type description that broke this
// would have the wrong memory read.
void Builder::ReadField(const Json& j, const FieldInfo& f, void* storage, const Context& ctx) {
    if (f.minimum) {
        int& value = *static_cast<int*>(storage);
        // The field is already overwritten when it is compared, so its former value is kept to be
        // put back. With a minimum of 1, a written 0 is reported and the field stays as it was.
        const int before = value;
        if (ReadValue(j, storage, *f.type, ctx) && value < *f.minimum) {
            Report(ctx, Str("expected a whole number from ", *f.minimum, " up, got ", Describe(j)));
            value = before;
        }
        return;
    }
    if (ReadValue(j, storage, *f.type, ctx) && f.sceneName)
        CheckSceneName(*static_cast<const std::string*>(storage), ctx);
}

// Silent during a real load, for an empty name, and when there is no scene list to compare with.
// `checking` is switched on by the paths that check a text without loading it.
void Builder::CheckSceneName(const std::string& name, const Context& ctx) {
    if (!checking || name.empty()) return;
    const SceneManager& scenes = world.Scenes();
    if (scenes.SceneList().empty() || scenes.FindInList(name)) return;
    Report(ctx, Str("no scene '", name, "' in the scene list"));
}

// "Label/Text.text" on a template instance: object path (optional), component type, field.
void Builder::ApplyOverride(const Assignment& a) {
    Context ctx = a.context;
    // The whole key stands in for the field until it has been taken apart, so the first messages
    // name the override as it was written.
    ctx.field = a.key;
    // BuildInstance queues overrides with the root of the instance as their target, and this cast
    // depends on that.
    auto* root = static_cast<SceneObject*>(a.target);
    // Split at the last slash, then at the first dot after it: "Panel/Label/Text.text" gives the
    // object "Panel/Label", the component "Text" and the field "text". Without a slash the object
    // is the root itself.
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
    // An unknown type ends in the same message as a missing component, and beyond that test `type`
    // cannot be null.
    SceneComponent* component = type ? object->GetComponent(*type) : nullptr;
    if (!component) {
        Report(ctx, Str("'", object->Path(), "' has no component ", typeName));
        return;
    }
    // The context moves from the instance's root to the object being overridden, so messages and
    // reads below concern that one.
    ctx.objectPath = object->Path();
    ctx.component = type->Name();
    ctx.field = fieldName;
    ctx.base = object;
    if (a.kind == Assignment::Kind::Set) {
        // Wrapped as an object with one key, so an override goes through FillFields and gets the
        // same lookup, minimum and property handling as a component's own values.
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
    // These join the bindings the event already has, such as the template's own, and do not
    // replace them.
    std::vector<EventBinding> added;
    ReadBindings(*a.json, *f->type, added, ctx);
    EventBase* event = f->type->asEvent(f->access(f->owner->Cast(*component)));
    for (auto& b : added)
        event->AddBinding(std::move(b));
}

// ---- Entry points -------------------------------------------------------------------------------

namespace {

std::string FileLabel(std::string_view file) {
    return std::string(file);
}

// Shared by loading and checking: with a null `scene` the objects are built, their problems
// reported, and the objects let go. True means that the text had the shape of a scene; single
// objects or values may still have been reported and left out.
bool BuildSceneText(World& world, std::string_view text, std::string_view fileName,
                    Diagnostics& diagnostics, Scene* scene) {
    // Declared ahead of the builder and kept to the end, since the queued assignments point into
    // it.
    Json root;
    const std::string file = FileLabel(fileName);
    if (!ParseJson(text, file, diagnostics, root)) return false;
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        diagnostics.Add({file, "", "", "", "a scene file is an object with an \"objects\" list"});
        return false;
    }
    // An extra key is reported but does not stop the load.
    for (const auto& item : root.items())
        if (item.key() != "objects")
            diagnostics.Add({file, "", "", "", Str("unknown key \"", item.key(), "\"")});
    Builder builder(world, diagnostics);
    builder.checking = scene == nullptr;
    Scope& scope = builder.NewScope(file);
    std::vector<std::unique_ptr<SceneObject>> roots;
    for (const Json& authored : root["objects"])
        if (auto object = builder.BuildObject(authored, scope, "", 0)) {
            // Entered before ResolveAll, so the scope has its roots by the time values are read.
            scope.roots.push_back(object.get());
            roots.push_back(std::move(object));
        }
    // Fields are filled while the objects are still detached, so they enter the scene with their
    // values in place.
    builder.ResolveAll();
    if (scene) {
        world.AttachRoots(*scene, std::move(roots));
    } else {
        // Binding loops are looked for after ResolveAll, which is what adds the bindings. The
        // objects themselves are destroyed on return.
        std::vector<SceneObject*> built;
        for (const auto& r : roots)
            built.push_back(r.get());
        ReportBindingLoops(built, file, diagnostics);
    }
    return true;
}

}  // namespace
}  // namespace reader

using reader::Builder;
using reader::BuildSceneText;
using reader::Context;
using reader::ParseJson;
using reader::Scope;

// Gives nothing when the file is missing or has no list of scenes in it. Faults in single entries
// weigh less: an entry of the wrong shape is left out, while a repeated name or a missing scene
// file is reported and the entry kept.
std::optional<std::vector<SceneListEntry>> SceneReader::ReadSceneList(World& world,
                                                                      std::string_view assetPath,
                                                                      Diagnostics& diagnostics) {
    const std::string file(assetPath);
    const auto text = world.Assets().ReadText(assetPath);
    if (!text) {
        diagnostics.Add({file, "", "", "", "no scene list"});
        return std::nullopt;
    }
    Json root;
    if (!ParseJson(*text, file, diagnostics, root)) return std::nullopt;
    if (!root.is_object() || !root.contains("scenes") || !root["scenes"].is_array()) {
        diagnostics.Add({file, "", "", "",
                         "the scene list is an object with a \"scenes\" list of "
                         "{ \"name\", \"file\" }"});
        return std::nullopt;
    }
    // Reported but not refused: the caller gets an empty list.
    if (root["scenes"].empty())
        diagnostics.Add({file, "", "", "", "the scene list is empty: a run has no scene to start"});
    std::vector<SceneListEntry> list;
    for (std::size_t i = 0; i < root["scenes"].size(); ++i) {
        const Json& entry = root["scenes"][i];
        // The position in the file, which differs from the one in `list` once an entry has been
        // left out.
        const std::string where = Str("scenes[", i, "]");
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("file") || !entry["file"].is_string()) {
            diagnostics.Add({file, "", "", where, "expected { \"name\": ..., \"file\": ... }"});
            continue;
        }
        SceneListEntry e{entry["name"].get<std::string>(), entry["file"].get<std::string>()};
        if (std::any_of(list.begin(), list.end(), [&](const auto& x) { return x.name == e.name; }))
            diagnostics.Add({file, "", "", where, Str("scene '", e.name, "' is listed twice")});
        if (!world.Assets().Exists(e.file))
            diagnostics.Add({file, "", "", where, Str("no scene file '", e.file, "'")});
        list.push_back(std::move(e));
    }
    return list;
}

// False means that nothing was attached to `scene`.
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

// Builds a new copy from the template's parsed document, with a builder of its own and so with its
// own ids and object limit. Null for an invalid template or a root that cannot be built, and then
// nothing is attached.
SceneObject* SceneReader::Instantiate(World& world, const Template& source, Scene& scene,
                                      SceneObject* parent) {
    if (!source.valid) return nullptr;
    Builder builder(world, world.GetDiagnostics());
    Scope& scope = builder.NewScope(source.Path());
    // The parent's path is used for the paths in messages here; the object joins the parent at the
    // end, once its fields are filled.
    auto root = builder.BuildObject(source.document->root, scope, parent ? parent->Path() : "", 0);
    if (!root) return nullptr;
    scope.roots = {root.get()};
    builder.ResolveAll();
    return &world.AttachRoot(scene, std::move(root), parent);
}

// `valid` is set last, when the document is in place, because BuildInstance and Instantiate test
// it before they follow the document. Just the outer shape is judged here; keys and values are
// looked at when the template is built.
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

// Null without a diagnostic when the file cannot be read, and null with one when the text is not a
// data asset. Past those checks the asset is returned even if some of its fields were reported.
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
    // The context has neither a scope nor a base object, as a data asset is not part of an object
    // tree and has no ids of its own.
    Builder builder(world, diagnostics);
    builder.FillFields(*asset, *type, root, Context{file, "", type->Name(), "", nullptr, nullptr},
                       {"type"});
    return asset;
}

// Returns how many diagnostics this text added, whatever the list held before: 5 before and 8
// after gives 3. An object with an "objects" key is checked as a scene, other text as the single
// object of a template.
std::size_t SceneReader::CheckText(World& world, std::string_view json, std::string_view fileName,
                                   Diagnostics& diagnostics) {
    const std::size_t before = diagnostics.Count();
    Json probe;
    const std::string file(fileName);
    if (!ParseJson(json, file, diagnostics, probe)) return diagnostics.Count() - before;
    if (probe.is_object() && probe.contains("objects")) {
        // Parses the text a second time; `probe` has served to tell which kind it is.
        BuildSceneText(world, json, fileName, diagnostics, nullptr);
    } else {
        Builder builder(world, diagnostics);
        builder.checking = true;
        // In this branch the queue points into `probe`, which lives until the function returns.
        Scope& scope = builder.NewScope(file);
        if (auto root = builder.BuildObject(probe, scope, "", 0)) {
            scope.roots = {root.get()};
            builder.ResolveAll();
            ReportBindingLoops({root.get()}, file, diagnostics);
        }
    }
    return diagnostics.Count() - before;
}

std::size_t SceneReader::Check(World& world, std::string_view assetPath, Diagnostics& diagnostics) {
    auto text = world.Assets().ReadText(assetPath);
    if (!text) {
        diagnostics.Add({std::string(assetPath), "", "", "", "cannot read the file"});
        // Matches the one diagnostic added above.
        return 1;
    }
    return CheckText(world, *text, assetPath, diagnostics);
}

}  // namespace engine
