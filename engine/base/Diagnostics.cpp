/*
 * Formats problems as single lines and stores them in order of arrival, calling the listeners in
 * the order they were added.
 */
#include "engine/base/Diagnostics.h"

#include <utility>

namespace engine {

std::string Diagnostic::ToString() const {
    std::string out;
    auto part = [&out](const std::string& text) {
        if (text.empty()) return;
        out += text;
        out += ": ";
    };
    part(file);
    part(objectPath);
    if (!component.empty() || !field.empty()) {
        out += component;
        if (!component.empty() && !field.empty()) out += '.';
        out += field;
        out += ": ";
    }
    out += message;
    return out;
}

void Diagnostics::Add(Diagnostic diagnostic) {
    entries.push_back(std::move(diagnostic));
    // Listeners get a reference into the vector, so one that needs the entry later must copy it.
    for (const auto& listener : listeners)
        listener(entries.back());
}

void Diagnostics::AddOnce(Diagnostic diagnostic) {
    // Equality is judged on the formatted text, and each stored entry is formatted again until one
    // matches, so the cost grows with the list.
    const std::string line = diagnostic.ToString();
    for (const Diagnostic& d : entries)
        if (d.ToString() == line) return;
    Add(std::move(diagnostic));
}

void Diagnostics::AddListener(std::function<void(const Diagnostic&)> listener) {
    listeners.push_back(std::move(listener));
}

}  // namespace engine
