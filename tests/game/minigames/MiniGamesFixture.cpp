/*
 * Implements the recording component that mini-game scenes bind their events to, and the JSON
 * snippets that make those bindings. Every Note variant ends in Note, which stamps the game time,
 * stores the line and sends it to the debug log.
 */
#include "tests/game/minigames/MiniGamesFixture.h"

#include <cstdio>

#include "engine/assets/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/content/Vector3Data.h"

namespace test {

// One decimal is kept, so 1.84 and 1.8 both read "1.8" and small frame offsets do not change the
// expected lines.
std::string Seconds(double time) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", time);
    return text;
}

void Witness::Note(std::string what) {
    notes.push_back(Seconds(GetTime().time) + " " + what);
    engine::Log::Debug("note: " + notes.back());
}

void Witness::NoteSize(std::string who, engine::Ref<Tumbalo::NewClass::Vector3Data> size) {
    // The text stays "none" for a null preset. %g drops trailing zeros, so 2.0 is written as "2".
    char x[32] = "none";
    if (size) std::snprintf(x, sizeof x, "%g", size->SizeValue().x);
    Note(who + " size " + x);
}

void Witness::NoteClip(std::string who, engine::Ref<engine::AudioClip> clip) {
    Note(who + " clip " + (clip ? clip->Path() : std::string("none")));
}

void Witness::NoteTransform(std::string who, engine::Ref<engine::Transform> target) {
    Note(who + " to " + (target ? target->GetSceneObject().Name() : std::string("none")));
}

// Bindings call these by string, so a name changed here must change in the scene snippets too.
void Witness::Describe(engine::TypeBuilder<Witness>& t) {
    t.Operation("Note", &Witness::Note)
        .Operation("NoteInt", &Witness::NoteInt)
        .Operation("NoteSize", &Witness::NoteSize)
        .Operation("NoteClip", &Witness::NoteClip)
        .Operation("NoteTransform", &Witness::NoteTransform);
}

void RegisterMiniGamesTestTypes() {
    engine::TypeRegistry::Component<Witness>("Test::Witness");
}

std::string NoteOn(std::string_view what) {
    // The text is pasted unescaped, so it must hold no quotes or backslashes.
    return std::string(R"([ { "target": "#witness", "component": "Test::Witness", "call": "Note",
        "args": [")") +
           std::string(what) + R"("] } ])";
}

std::string NoteArgOn(std::string_view operation, std::string_view who) {
    return std::string(R"([ { "target": "#witness", "component": "Test::Witness", "call": ")") +
           std::string(operation) + R"(", "args": [")" + std::string(who) + R"(", "$0"] } ])";
}

}  // namespace test
