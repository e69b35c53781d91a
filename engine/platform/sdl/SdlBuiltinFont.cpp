#include "engine/platform/sdl/SdlBuiltinFont.h"

// The font file's bytes, as the assembler includes them (the build names the file).
asm(".section .rodata\n"
    ".balign 16\n"
    "tumbalo_builtin_font:\n"
    ".incbin \"" TUMBALO_BUILTIN_FONT
    "\"\n"
    "tumbalo_builtin_font_end:\n"
    ".previous\n");

extern "C" const unsigned char tumbalo_builtin_font[];
extern "C" const unsigned char tumbalo_builtin_font_end[];

namespace engine {

BuiltinFont GetBuiltinFont() {
    return {tumbalo_builtin_font,
            static_cast<std::size_t>(tumbalo_builtin_font_end - tumbalo_builtin_font)};
}

}  // namespace engine
