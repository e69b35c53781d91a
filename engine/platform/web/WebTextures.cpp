/*
 * Turns PNG assets into GL textures and keeps them by asset path until the owner is destroyed. A
 * first request reads, decodes and uploads the picture; later ones return the stored entry,
 * including the empty entry of a failed one. Creation and destruction both call GL, so the context
 * must be current for them.
 */
#include "engine/platform/web/WebTextures.h"

#include <climits>

#include <GLES3/gl3.h>

#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

// Pictures are PNG only; the rest of the decoder is left out.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb/stb_image.h>

namespace engine {

WebTextures::WebTextures(const AssetStore& assets) : assets(assets) {}

WebTextures::~WebTextures() {
    for (auto& [path, texture] : textures)
        if (texture.id) glDeleteTextures(1, &texture.id);
}

KeepTextureBinding::KeepTextureBinding() {
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
}

KeepTextureBinding::~KeepTextureBinding() {
    // Rebinds on whichever unit is active now, so the active unit must not change during this
    // object's lifetime.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

unsigned WebTextures::MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

const WebTexture& WebTextures::Texture(const std::string& assetPath) {
    if (auto it = textures.find(assetPath); it != textures.end()) return it->second;
    WebTexture texture;
    // Decoded from the bytes where they are kept (the pack in memory, or a loose file).
    const auto bytes = assets.Read(assetPath);
    int w = 0, h = 0, channels = 0;
    // The decoder takes its length as an int, hence the limit. The final 4 forces RGBA output
    // whatever channels the file has, which the upload below relies on.
    unsigned char* pixels = bytes && bytes->size <= INT_MAX
                                ? stbi_load_from_memory(bytes->data, static_cast<int>(bytes->size),
                                                        &w, &h, &channels, 4)
                                : nullptr;
    if (pixels) {
        // Declared before MakeTexture, which changes the binding; the old one returns at the end
        // of this block, after the upload.
        const KeepTextureBinding keep;
        texture = {MakeTexture(), w, h};
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        stbi_image_free(pixels);
    } else {
        Log::Warning(
            Str("cannot draw '", assetPath, "': ", bytes ? stbi_failure_reason() : "no such file"));
    }
    return textures.emplace(assetPath, texture).first->second;
}

}  // namespace engine
