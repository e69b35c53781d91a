// Pictures and sounds through the asset store.
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/FuzzWorld.h"

namespace test::fuzz {

void ImageTarget(const std::uint8_t* data, std::size_t size) {
    WriteScratch("pictures/fuzz.png", data, size);
    FuzzWorld fuzz;
    // A picture the asset store cannot read is left out by the scene reader: nothing draws it.
    const engine::Sprite* sprite = fuzz.world.Assets().LoadSprite("pictures/fuzz.png");
    if (!sprite || sprite->width == 0) return;
    if (SDL_Renderer* renderer = SoftwareRenderer()) {
        engine::SdlTextures textures(renderer, fuzz.world.Assets());
        textures.Texture("pictures/fuzz.png");
    }
}

void ClipTarget(const std::uint8_t* data, std::size_t size) {
    WriteScratch("sounds/fuzz.ogg", data, size);
    FuzzWorld fuzz;
    fuzz.world.Assets().LoadClip("sounds/fuzz.ogg");
}

}  // namespace test::fuzz
