#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class AssetStore;

// A picture on the GPU: its WebGL texture and size in pixels (0 when it could not be read).
struct WebTexture {
    unsigned id = 0;
    int width = 0;
    int height = 0;
};

// Pictures by asset path, decoded once in the program (the same pixels as the desktop's, at
// once, on the frame that first draws them) and uploaded as straight-alpha RGBA textures. A
// missing or unreadable file is logged once and then stays absent.
// Keeps the texture bound to the active unit across the creation of another (rare: the drawer
// binds by what it last bound, and a new picture appears in the middle of a frame).
struct KeepTextureBinding {
    KeepTextureBinding();
    ~KeepTextureBinding();
    KeepTextureBinding(const KeepTextureBinding&) = delete;
    KeepTextureBinding& operator=(const KeepTextureBinding&) = delete;
    int previous = 0;
};

class WebTextures {
public:
    explicit WebTextures(const AssetStore& assets);
    ~WebTextures();
    WebTextures(const WebTextures&) = delete;
    WebTextures& operator=(const WebTextures&) = delete;

    const WebTexture& Texture(const std::string& assetPath);

    // An empty texture set up like the pictures (linear, clamped), for text blocks. It is left
    // bound: callers that draw keep their binding with KeepTextureBinding.
    static unsigned MakeTexture();

private:
    const AssetStore& assets;
    std::unordered_map<std::string, WebTexture> textures;
};

}  // namespace engine
