// The scene reader's references: objects by "#id" or path, assets by path, and the bound calls of
// events.

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/SceneReader_Builder.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneObject.h"

namespace engine::reader {
namespace {

// These four kinds convert into each other when an event passes an argument on, so Compatible
// treats them as one family.
bool IsNumeric(ValueKind k) {
    return k == ValueKind::Int || k == ValueKind::Float || k == ValueKind::Enum ||
           k == ValueKind::Bool;
}

// Decides whether a "$n" argument may feed an operation's parameter. It compares kinds alone: an
// Int fits a Float or a Bool, a Vector2 fits a Vector3 and the other way round, while a String
// fits nothing but a String.
bool Compatible(const ValueType& from, const ValueType& to) {
    if (from.kind == to.kind) return true;
    if (IsNumeric(from.kind) && IsNumeric(to.kind)) return true;
    const bool vectors = (from.kind == ValueKind::Vector2 || from.kind == ValueKind::Vector3) &&
                         (to.kind == ValueKind::Vector2 || to.kind == ValueKind::Vector3);
    return vectors;
}

// "$0" … "$9…": the event's own argument n.
bool IsEventArgument(const std::string& text, int& n) {
    // A lone "$" is plain text, and so is "$5 off", because each character after the dollar has to
    // be a digit. "$12" gives n = 12. n may hold a partial number after a false result, so callers
    // must look at the result first.
    if (text.size() < 2 || text[0] != '$') return false;
    n = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        n = n * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

// Finds the object a reference names, in one of three forms: "#id" with an optional path below it,
// "/Root/Child" from the top of the file, or a path relative to ctx.base. A failure is reported
// here and gives null, so callers need no message of their own.
Object* Builder::ResolveSceneReference(const std::string& reference, const Context& ctx) {
    // Without a scope there are no ids or roots to search, which is the case for a field read from
    // a data asset file. The later branches use ctx.scope freely because of this check.
    if (!ctx.scope) {
        Report(ctx, Str("'", reference, "': a data asset cannot refer to scene objects"));
        return nullptr;
    }
    Object* found = nullptr;
    if (reference[0] == '#') {
        const auto slash = reference.find('/');
        // For "#door/handle" the slash is at 5, so four characters from 1 give the id "door".
        // Without a slash the rest of the text is the id.
        const std::string id =
            reference.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        auto it = ctx.scope->ids.find(id);
        if (it == ctx.scope->ids.end()) {
            Report(ctx, Str("no object with id '", id, "' in ", ctx.scope->file));
            return nullptr;
        }
        // With no path after it, the id gives back the object exactly as it is mapped, which need
        // not be a scene object.
        found = it->second;
        if (slash != std::string::npos) {
            // Children hang on scene objects, so the search for "handle" starts from the scene
            // object belonging to whatever the id named.
            SceneObject* start = SceneObjectOf(found);
            found = start ? start->FindChild(reference.substr(slash + 1)) : nullptr;
        }
    } else if (reference[0] == '/') {
        const auto parts = Split(std::string_view(reference).substr(1), '/');
        for (SceneObject* root : ctx.scope->roots)
            if (root->Name() == parts[0]) {
                // In "/Canvas/Panel/Title" the second slash is at 7, so FindChild gets
                // "Panel/Title" on the root "Canvas". "/Canvas" alone has no second slash and
                // means the root itself.
                const auto rest = reference.find('/', 1);
                found =
                    rest == std::string::npos ? root : root->FindChild(reference.substr(rest + 1));
                // The first root with the name decides: if the child is missing there, a later
                // root of the same name is not tried.
                break;
            }
    } else if (ctx.base) {
        // Relative to the object holding the field; ".." above a top-level object reaches the
        // other top-level objects of the file.
        SceneObject* at = ctx.base;
        // Tells the two meanings of a null `at` apart: true while the walk stands just above the
        // top-level objects, false when nothing was found. From a top-level "Door", "../Lamp/Bulb"
        // first sets this, then picks the root "Lamp", then goes down to its child "Bulb".
        bool aboveTop = false;
        for (const std::string& part : Split(reference, '/')) {
            // Empty parts and "." stay where they are, so "a//b" and "./a/b" lead to the same
            // object as "a/b".
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                // One step up goes to the parent, or above the top when there is none. A second
                // ".." from above the top clears the flag, which ends the walk as not found.
                if (at && at->Parent())
                    at = at->Parent();
                else if (at)
                    at = nullptr, aboveTop = true;
                else
                    aboveTop = false;
            } else if (at) {
                at = at->FindChild(part);
            } else if (aboveTop) {
                // The top-level objects have no common parent to ask, so the name is looked up
                // among the roots of the file.
                auto it = std::find_if(ctx.scope->roots.begin(), ctx.scope->roots.end(),
                                       [&](SceneObject* r) { return r->Name() == part; });
                at = it == ctx.scope->roots.end() ? nullptr : *it;
                aboveTop = false;
            }
            // A null `at` is a dead end unless the walk is above the top, where the next part can
            // still name a root.
            if (!at && !aboveTop) break;
        }
        found = at;
    }
    // Also reached when a relative path is given without a base, and when the path ends above the
    // top-level objects, since no object stands there.
    if (!found) Report(ctx, Str("no object at '", reference, "'"));
    return found;
}

// Turns an asset field's JSON into an asset: an object is accepted for data assets and read in
// place, anything else has to be a path. Null means that the field gets nothing.
Object* Builder::ResolveAsset(const Json& j, const ValueType& type, const Context& ctx) {
    if (j.is_object() && type.refAssetKind == AssetKind::DataAsset) {
        // A data asset written inline: kept by the store under a key naming the instance it was
        // written in (a scene load or a template instance) and the field; a data asset file is
        // read once, so its own fields need no instance.
        if (!j.contains("type") || !j["type"].is_string()) {
            Report(ctx, "an inline data asset needs a \"type\"");
            return nullptr;
        }
        const TypeInfo* t = TypeRegistry::Find(j["type"].get<std::string>());
        if (!t || t->Kind() != TypeKind::DataAsset) {
            Report(ctx, Str("'", j["type"].get<std::string>(), "' is not a data asset type"));
            return nullptr;
        }
        // In a scene the key looks like "a.json(3)#Panel:Shop.stock" for file "a.json", instance
        // 3, object path "Panel", component "Shop" and field "stock". The instance keeps two
        // instances of one template from sharing an inline asset.
        const std::string key = ctx.scope ? Str(ctx.file, "(", ctx.scope->instance, ")#",
                                                ctx.objectPath, ":", ctx.component, ".", ctx.field)
                                          : Str(ctx.file, "#", ctx.component, ".", ctx.field);
        // The store has the asset before its fields are read. A bad field is a matter for
        // FillFields, and the asset is returned either way.
        DataAsset* asset = assets.Adopt(key, t->CreateDataAsset());
        // The copy keeps the file, the scope and the object path, while the names change to the
        // asset's type and a prefix such as "stock.". Messages then point inside the inline asset,
        // and an inline asset nested in it gets a key of its own.
        Context inner = ctx;
        inner.component = t->Name();
        inner.field = ctx.field + ".";
        FillFields(*asset, *t, j, inner, {"type"});
        return asset;
    }
    // Mismatch gives a bool, so the comma operator drops it and returns null instead.
    if (!j.is_string()) return Mismatch(ctx, "an asset path", j), nullptr;
    const std::string path = j.get<std::string>();
    switch (type.refAssetKind) {
        case AssetKind::DataAsset: {
            DataAsset* asset = assets.LoadDataAsset(path, &diagnostics);
            if (!asset) {
                // The loader was handed the diagnostics as well, so a message is added here just
                // for a path that does not exist.
                if (!assets.Exists(path)) Report(ctx, Str("no data asset '", path, "'"));
                return nullptr;
            }
            // The file chooses its own type, so the loaded asset's real type is compared with the
            // one the field declares; a derived type passes. The comparison is skipped if either
            // type is not registered.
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
            if (!sprite) {
                Report(ctx, Str("no sprite '", path, "'"));
            } else if (sprite->width == 0) {
                // Left out, so that nothing tries to draw it.
                Report(ctx, Str("'", path, "' is not a readable PNG"));
                return nullptr;
            }
            return sprite;
        }
        case AssetKind::AudioClip: {
            AudioClip* clip = assets.LoadClip(path);
            if (!clip)
                Report(ctx, Str("no audio clip '", path, "'"));
            else if (!clip->decoded)
                Report(ctx, Str("'", path, "' is not a readable sound"));
            // Unlike a sprite that cannot be read, a clip that did not decode is reported and
            // still returned, so the field keeps its clip.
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

// Turns a list of authored calls into bindings, settling for each one the target object, then the
// type that owns the operation, then the operation, then its arguments. A call that fails at one
// of these steps is reported and left out, and the calls after it are still read.
void Builder::ReadBindings(const Json& list, const ValueType& eventType,
                           std::vector<EventBinding>& out, const Context& eventCtx) {
    // Looked up once, on the first call, so SceneObject has to be registered before the first
    // event is read.
    static const TypeInfo* sceneObjectType =
        TypeRegistry::Find(std::type_index(typeid(SceneObject)));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& authored = list[i];
        // The index goes into the field name, so messages about the third call read "onClick[2]".
        const Context ctx = eventCtx.WithField(Str(eventCtx.field, "[", i, "]"));
        if (!authored.is_object()) {
            Mismatch(ctx, "a call { \"target\", \"call\", \"args\" }", authored);
            continue;
        }
        // An unknown key is reported but does not stop the call, which is still read from the keys
        // that are known.
        for (const auto& item : authored.items()) {
            static const char* kKeys[] = {"target", "component", "call", "args", "set", "value"};
            if (std::none_of(std::begin(kKeys), std::end(kKeys),
                             [&](const char* k) { return item.key() == k; }))
                Report(ctx, Str("unknown key \"", item.key(), "\" in a call"));
        }
        // Without a "target" the call goes to the object that holds the event.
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
            // A null target with a base present means that ResolveSceneReference has already
            // reported the failure, so a second message is held back.
            if (target || !ctx.base) Report(ctx, "a call needs a target object");
            continue;
        }
        // Stays null when the call is meant for the scene object itself rather than for one of its
        // components.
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
            // The reference led straight to a component, so its real type is used and "component"
            // need not be written.
            componentType = TypeRegistry::Find(std::type_index(typeid(*c)));
        }
        const TypeInfo* owner = componentType ? componentType : sceneObjectType;
        if (!owner) continue;

        const OperationInfo* op = nullptr;
        // A call without "args" keeps this empty list and so looks for an operation that takes no
        // arguments.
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
            // Operations are picked by name and argument count together, so the count is settled
            // here. The loop over the arguments below relies on it when it indexes op->parameters.
            op = owner->FindOperation(name, static_cast<int>(arguments.size()));
            if (!op) {
                // Tells a wrong argument count from a wrong name, so that the author knows which
                // one to correct.
                Report(ctx, owner->HasOperationNamed(name)
                                ? Str(owner->Name(), ".", name, " does not take ", arguments.size(),
                                      " arguments")
                                : Str(owner->Name(), " has no operation '", name, "'"));
                continue;
            }
        } else if (auto set = authored.find("set"); set != authored.end()) {
            const std::string name = set->is_string() ? set->get<std::string>() : "";
            const PropertyInfo* p = owner->FindProperty(name);
            // Setting a property runs as an operation of the same name with one argument, and the
            // property must have a setter.
            op = p && p->set ? owner->FindOperation(name, 1) : nullptr;
            if (!op) {
                Report(ctx, Str(owner->Name(), " has no property '", name, "' to set"));
                continue;
            }
            // A missing "value" becomes a JSON null: ReadLiteral takes that as "none" for a
            // reference and refuses it for a text.
            arguments.push_back(authored.contains("value") ? authored["value"] : Json());
        } else {
            Report(ctx, "a call needs \"call\" (an operation) or \"set\" (a property)");
            continue;
        }

        // The binding holds the scene object and the component's type, even when "target" named
        // the component itself.
        EventBinding binding{Ref<Object>(static_cast<Object*>(object)), componentType, op, {}};
        // The loop goes on after a bad argument so that the others are checked and reported too;
        // the whole binding is dropped at the end.
        bool ok = true;
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            const ValueType& parameter = *op->parameters[k];
            const Context argCtx = ctx.WithField(Str(ctx.field, ".args[", k, "]"));
            BindingArgument argument;
            int n = 0;
            if (arguments[k].is_string() && IsEventArgument(arguments[k].get<std::string>(), n)) {
                // Arguments count from 0: an event with two arguments accepts "$0" and "$1" and
                // refuses "$2".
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
                // No literal is read in this case, because the value is not known until the event
                // is raised.
                argument.eventArgument = n;
            } else if (!ReadLiteral(arguments[k], parameter, argument.literal, argCtx)) {
                ok = false;
            } else if (std::find(op->sceneNameArguments.begin(), op->sceneNameArguments.end(),
                                 static_cast<int>(k)) != op->sceneNameArguments.end() &&
                       arguments[k].is_string()) {
                // Reached once the literal has been read. The check leaves `ok` alone, so a
                // doubtful scene name does not drop the call.
                CheckSceneName(arguments[k].get<std::string>(), argCtx);
            }
            binding.arguments.push_back(std::move(argument));
        }
        if (ok) out.push_back(std::move(binding));
    }
}

}  // namespace engine::reader
