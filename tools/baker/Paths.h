#pragma once

#include <string>

#include "Catalog.h"

// Where each baked file goes, relative to the assets root that the pack mirrors.
namespace tumbalo::baker::paths {

// ASCII for a file name: accents dropped, ñ written "ny", anything else not a letter or digit
// becomes "_".
std::string FileKey(const std::string& text);

inline std::string Picture(const std::string& id) {
    return "pictures/" + id + ".png";
}
inline std::string ShapePicture(const std::string& shape, const std::string& colour) {
    return "pictures/shapes/" + shape + "_" + colour + ".png";
}
inline std::string Voice(Lang l, const std::string& id) {
    return std::string("voice/") + LangCode(l) + "/" + id + ".ogg";
}
inline std::string Voice(Lang l, const std::string& kind, const std::string& id) {
    return std::string("voice/") + LangCode(l) + "/" + kind + "/" + id + ".ogg";
}
inline std::string Sound(const std::string& id) {
    return "sounds/" + id + ".ogg";
}
inline std::string Ui(const std::string& name) {
    return "ui/" + name + ".png";
}
inline std::string Record(const std::string& name) {
    return "content/" + name + ".json";
}
inline std::string Record(Lang l, const std::string& name) {
    return std::string("content/") + LangCode(l) + "/" + name + ".json";
}

}  // namespace tumbalo::baker::paths
