#pragma once

#include <filesystem>
#include <string>

#include "Audio.h"
#include "Catalog.h"

namespace tumbalo::baker {

// The voice every word and title is read with: a clear, slow, bright voice for children.
struct VoiceSettings {
    std::string program = "espeak-ng";
    int speed = 140, pitch = 70, gap = 2;
    int malePitch = 45;
    std::string VoiceFor(Lang lang, const std::string& variant = {}) const {
        const bool male = variant == "male";
        return std::string(lang == Lang::Es ? "es-419" : "en-us") + (male ? "+m3" : "+f5");
    }
    int PitchFor(const std::string& variant) const { return variant == "male" ? malePitch : pitch; }
};

// Speaks `text` (espeak's [[...]] phoneme input allowed) and returns the finished Ogg clip.
Bytes SpeakClip(const std::string& text, Lang lang, const VoiceSettings& voice,
                const std::string& variant = {});

struct SynthSettings {
    std::string program = "fluidsynth";
    std::filesystem::path soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
};

// A short phrase played on a General MIDI instrument (or drums), as an Ogg clip.
Bytes InstrumentClip(const InstrumentSound& sound, const SynthSettings& synth);

// The bytes of a one-track MIDI file playing the phrase; the render above uses it.
Bytes PhraseMidi(const InstrumentSound& sound);

// An animal call synthesised from its segments, as PCM before finishing.
Pcm SynthesiseCall(const std::vector<CallSegment>& segments, int rate = 22050);
Bytes CallClip(const std::vector<CallSegment>& segments);

// Version lines of the external programs, so a new version re-bakes what it makes.
std::string ProgramVersion(const std::string& program);

}  // namespace tumbalo::baker
