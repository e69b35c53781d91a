#pragma once

namespace engine {

struct DrawList;
struct DrawQuad;
struct SdlTexture;
class SdlTextures;

// The part of a masked quad's picture it shows, with the masks applied to its alpha: visible
// only inside the union of its masks (outside it with `invertMasks`). Composited on the CPU once
// per (picture, masks, placement of the masks over the picture): exact on every renderer, and
// cheap because pieces move with their masks. Kept among the textures' made ones; nothing when
// the picture is missing or shows no pixel.
const SdlTexture* MaskedPicture(SdlTextures& textures, const DrawQuad& quad);
// Makes the masked pictures a list shows on a screen of this size that are not made yet,
// several at once on worker threads (their pictures and masks decoded already).
void PrepareMasked(SdlTextures& textures, const DrawList& list, int screenWidth, int screenHeight);

}  // namespace engine
