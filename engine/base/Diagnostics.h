#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One problem found in authored data, with where it was found:
// "scenes/practice.json: /Canvas/Tiles/Tile2: Tumbalo::NewClass::SceneObject.image: no sprite
// 'sprites/apple.png'". Empty parts are left out.
struct Diagnostic {
    std::string file;
    std::string objectPath;
    std::string component;
    std::string field;
    std::string message;

    std::string ToString() const;
};

// Collects the diagnostics of a run (or of one check) and tells listeners as they come.
class Diagnostics {
public:
    void Add(Diagnostic diagnostic);
    // Adds it unless the same line is there already: for problems met again every frame.
    void AddOnce(Diagnostic diagnostic);
    const std::vector<Diagnostic>& All() const { return entries; }
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void AddListener(std::function<void(const Diagnostic&)> listener);

private:
    std::vector<Diagnostic> entries;
    std::vector<std::function<void(const Diagnostic&)>> listeners;
};

}  // namespace engine
