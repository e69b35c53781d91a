#pragma once

namespace engine {

struct DrawQuad;
struct SdlTexture;
class SdlTextures;

// The part of a masked quad's picture it shows, with the masks applied to its alpha: visible
// only inside the union of its masks (outside it with `invertMasks`). Composited on the CPU once
// per (picture, masks, placement of the masks over the picture): exact on every renderer, and
// cheap because pieces move with their masks. Kept among the textures' made ones; nothing when
// the picture is missing or shows no pixel.
const SdlTexture* MaskedPicture(SdlTextures& textures, const DrawQuad& quad);

}  // namespace engine
