#pragma once

// What the planning files share: the recipe versions in every stamp, the picture sizes, and
// small file helpers.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Raster.h"
#include "Sources.h"

namespace tumbalo::baker {

// Bumped when a recipe changes in code, so every file it made is baked again.
namespace recipe {
constexpr const char* kPicture = "picture-3";
constexpr const char* kVoice = "voice-3";
constexpr const char* kInstrument = "instrument-3";
constexpr const char* kCall = "call-3";
constexpr const char* kUi = "ui-2";
constexpr const char* kJigsaw = "jigsaw-2";
constexpr const char* kColouring = "colouring-2";
}  // namespace recipe

constexpr int kPictureSize = 512;
constexpr int kWideHeight = 384;

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

inline std::string EmojiSvg(const Sources& src, const std::string& codepoint) {
    const auto file = src.twemojiDir / (codepoint + ".svg");
    if (!std::filesystem::exists(file))
        throw std::runtime_error("no emoji '" + codepoint + "' in " + src.twemojiDir.string());
    return ReadText(file);
}

}  // namespace tumbalo::baker
