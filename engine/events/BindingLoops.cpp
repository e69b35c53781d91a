/*
 * Finds event fields whose bound calls lead back to raising the same event. Collect makes a node
 * of each event field in the given subtrees, and LoopFinder walks depth first from a node to the
 * events its bound operations raise. Meeting a node that is still on the current path closes a
 * loop, which goes to the diagnostics.
 */
#include "engine/events/BindingLoops.h"

#include <map>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/events/EventBase.h"
#include "engine/events/EventFields.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// One event field of one component.
struct Node {
    Object* owner = nullptr;
    const SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    std::string path;
    const EventBase* event = nullptr;
    // New is not yet visited, OnPath is being walked now, and Done is finished and not walked
    // again.
    enum class Mark { New, OnPath, Done } mark = Mark::New;
};

// The events of a subtree, by (component, path), and in file order so that what is reported
// does not depend on where things sit in memory.
struct Graph {
    // A std::map keeps its elements in place while it grows, so the pointers in `order` stay
    // valid.
    std::map<std::pair<const Object*, std::string>, Node> nodes;
    std::vector<Node*> order;
};

void Collect(SceneObject& object, Graph& graph) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        SceneComponent& c = object.ComponentAt(i);
        // Looks up the dynamic type of the component; one without registered type information adds
        // no events.
        const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(c)));
        if (!type) continue;
        ForEachEventField(c, *type, [&](const std::string& path, EventBase& event) {
            auto [it, added] =
                graph.nodes.try_emplace({&c, path}, Node{&c, &object, type, path, &event});
            // A key seen before, as when one root lies inside another, keeps its first node and
            // place in the order.
            if (added) graph.order.push_back(&it->second);
        });
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), graph);
}

class LoopFinder {
public:
    LoopFinder(Graph& graph, const std::string& file, Diagnostics& diagnostics)
        : graph(graph), file(file), diagnostics(diagnostics) {}

    // Walks everything reachable from `node`. The length check comes before the mark is set, so a
    // node cut off there stays New and can still be a starting point later.
    void Visit(Node& node) {
        // Chains longer than this are cut short at run time anyway.
        if (path.size() > 4 * EventBase::kMaxNesting) return;
        node.mark = Node::Mark::OnPath;
        path.push_back({&node, nullptr});
        for (const EventBinding& b : node.event->Bindings()) {
            Object* target = b.target.Get();
            if (!target || !b.operation) continue;
            Object* instance = target;
            // With a component set, the operation belongs to that component of the target scene
            // object; otherwise to the target itself.
            if (b.component) {
                auto* object = dynamic_cast<SceneObject*>(target);
                instance = object ? object->GetComponent(*b.component) : nullptr;
            }
            if (!instance) continue;
            // Set before going deeper, because Report reads the call of every step on the path.
            path.back().call = &b;
            for (const std::string& raised : b.operation->raises) {
                auto it = graph.nodes.find({instance, raised});
                // A raised name with no collected event on that instance leads nowhere.
                if (it == graph.nodes.end()) continue;
                Node& next = it->second;
                if (next.mark == Node::Mark::OnPath)
                    Report(next);
                else if (next.mark == Node::Mark::New)
                    Visit(next);
            }
        }
        path.pop_back();
        node.mark = Node::Mark::Done;
    }

private:
    struct Step {
        Node* node;
        const EventBinding* call;  // the bound call followed out of it
    };

    static std::string Name(const Node& node) {
        return Str(node.object->Path(), " ", node.type->Name(), ".", node.path);
    }

    // The loop is the part of the path from `start` on, back to `start`.
    void Report(Node& start) {
        std::size_t from = 0;
        // Ends without a bounds check because only nodes marked OnPath are passed in, and those
        // are on the path.
        while (path[from].node != &start)
            ++from;
        std::string loop;
        // The start event is left out of the text, as the diagnostic's own fields name it. If A's
        // call raises B and B's call raises A, this gives "A's call > B > B's call".
        for (std::size_t i = from; i < path.size(); ++i) {
            const EventBinding& call = *path[i].call;
            const auto* target = dynamic_cast<const SceneObject*>(call.target.Get());
            if (i > from) loop += Str(" > ", Name(*path[i].node), " > ");
            loop += Str(target ? target->Path() : std::string(), " ",
                        call.component ? call.component->Name() + "." : std::string(),
                        call.operation->name);
        }
        diagnostics.AddOnce({file, start.object->Path(), start.type->Name(), start.path,
                             Str("its bound calls raise it again before any wait (a loop the "
                                 "game stops at ",
                                 EventBase::kMaxNesting, " deep): ", loop)});
    }

    Graph& graph;
    // The finder holds references, so the graph, file name and diagnostics must outlive it.
    const std::string& file;
    Diagnostics& diagnostics;
    std::vector<Step> path;
};

}  // namespace

void ReportBindingLoops(const std::vector<SceneObject*>& roots, const std::string& file,
                        Diagnostics& diagnostics) {
    Graph graph;
    for (SceneObject* root : roots)
        Collect(*root, graph);
    LoopFinder finder(graph, file, diagnostics);
    // Nodes already reached from an earlier start are Done and are skipped.
    for (Node* node : graph.order)
        if (node->mark == Node::Mark::New) finder.Visit(*node);
}

}  // namespace engine
