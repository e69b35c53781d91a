#pragma once

#include <filesystem>
#include <string>

#include "Sounds.h"

namespace tumbalo::baker {

// Where the baker reads from and writes to, and the programs it uses.
struct Sources {
    std::filesystem::path catalogDir;  // assets/content
    std::filesystem::path assetsDir;   // assets: a file here replaces the baked one
    std::filesystem::path twemojiDir;  // the vector emoji set (one <code point>.svg each)
    std::filesystem::path fontDir = "/usr/share/fonts/truetype/andika";
    std::filesystem::path outDir;    // the loose baked files, the baker's working folder
    std::filesystem::path packFile;  // the pack the game reads (empty: none is written)
    VoiceSettings voice;
    SynthSettings synth;
    // Versions of the programs and the soundfont: part of every stamp of what they make.
    std::string voiceVersion, synthVersion, soundfontStamp;

    bool Overridden(const std::string& path) const {
        return !assetsDir.empty() && std::filesystem::exists(assetsDir / path);
    }
};

}  // namespace tumbalo::baker
