#pragma once

// The builder the scene reader's sources share: SceneReader.cpp (entry points and building:
// objects, templates, components, overrides), SceneReader_Values.cpp (fields and literals) and
// SceneReader_References.cpp (scene references, assets and bindings). Only those include it: it
// is the one engine header that brings in the JSON library.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/events/EventBase.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class AssetStore;
class SceneObject;
class World;

namespace reader {

using Json = nlohmann::json;

// How a JSON value reads in a diagnostic: "the number 3", "a list".
std::string Describe(const Json& j);

// Ids of one file or one template instance; references by "#id" look only here.
struct Scope {
    std::string file;
    std::unordered_map<std::string, Object*> ids;
    std::vector<SceneObject*> roots;
    // Which reading of the file this is, in the run: names the instance's inline data assets.
    std::uint64_t instance = 0;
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

class Builder {
public:
    // Far more than any screen holds; templates that instantiate each other many times over
    // would otherwise fill the memory.
    static constexpr std::size_t kMaxObjectsPerLoad = 50000;

    Builder(World& world, Diagnostics& diagnostics);

    Scope& NewScope(std::string file);

    std::unique_ptr<SceneObject> BuildObject(const Json& authored, Scope& scope,
                                             const std::string& parentPath, int depth);
    void ResolveAll();

    void FillFields(Object& target, const TypeInfo& type, const Json& values, const Context& ctx,
                    std::initializer_list<std::string_view> skip);
    // The check command's reading.
    bool checking = false;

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
    // Counts what this load creates; false (and one diagnostic naming the template chain) once
    // the bound is reached.
    bool Create(std::size_t count);
    void RegisterId(Scope& scope, const Json& id, Object* object, const Context& ctx);
    void ReadTransform(const Json& authored, SceneObject& object, const Context& ctx);
    void ReadRect(const Json& authored, SceneObject& object, const Context& ctx);
    void ApplyOverride(const Assignment& a);

    void ReadField(const Json& j, const FieldInfo& f, void* storage, const Context& ctx);
    // When checking, names that scene data gives for scenes must be in the scene list (a play
    // reports a missing one when it is asked for: scenes still to come may be named early).
    void CheckSceneName(const std::string& name, const Context& ctx);
    bool ReadValue(const Json& j, void* storage, const ValueType& type, const Context& ctx);
    bool ReadFloat(const Json& j, float& out, const Context& ctx);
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
    std::vector<std::string> templateChain;  // the templates being instantiated, outermost first
    std::size_t created = 0;
    bool overLimit = false;
};

}  // namespace reader
}  // namespace engine
