#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class AudioClip;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class Vector3Data;
}

namespace test {

// Notes what the events of a fixture scene reach, with the game time: "1.80 show 0". The same
// line goes to the debug log, so it reads in order with the components' own debug lines.
class Witness : public engine::SceneComponent {
public:
    std::vector<std::string> notes;

    void Note(std::string what);
    // "<who> size <x>": the x of the scale preset passed, or "none".
    void NoteSize(std::string who, engine::Ref<Tumbalo::NewClass::Vector3Data> size);
    // "<who> <value>".
    void NoteInt(std::string who, int value) { Note(who + " " + std::to_string(value)); }
    // "<who> clip <path>", or "none".
    void NoteClip(std::string who, engine::Ref<engine::AudioClip> clip);
    // "<who> to <object name>", or "none".
    void NoteTransform(std::string who, engine::Ref<engine::Transform> target);

    static void Describe(engine::TypeBuilder<Witness>& t);
};

void RegisterMiniGamesTestTypes();

// A binding list calling Witness.Note(what) on the object with id "witness".
std::string NoteOn(std::string_view what);
// The same with the event's argument: NoteInt/NoteSize/NoteClip/NoteTransform(who, $0).
std::string NoteArgOn(std::string_view operation, std::string_view who);

// Game time in seconds, rounded to 0.1 s as the notes write it.
std::string Seconds(double time);

}  // namespace test
