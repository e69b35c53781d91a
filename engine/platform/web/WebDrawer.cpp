/*
 * Draws a frame's list of quads and text blocks on a WebGL canvas, letterboxed, with one shader
 * program and one vertex buffer. Draw sets the GL state, then takes the items in list order; each
 * becomes two triangles in a shared vertex list. Add keeps collecting while texture, blend mode
 * and wrapping stay the same, and Flush sends what is pending before any of them changes. Mask
 * settings are uniforms outside that comparison, so a masked quad is flushed on both sides and
 * drawn alone. The list must be empty again when Draw ends.
 */
#include "engine/platform/web/WebDrawer.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/TextPlacement.h"

namespace engine {
namespace {

// Screen pixels (y up) in; a picture's colour times the quad's; masks tested where each pixel
// lands in every mask's own square.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec2 vPosition;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPosition = aPosition;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Masks form a union: the largest alpha of them all counts, and a point outside a mask's square
// adds 0. The samplers are separate because GLSL ES 3.00 lets a sampler array be indexed only by
// constants. The four masks here and kMaxMasks must change together.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uTextured;
uniform float uWrap;
uniform int uMaskCount;
uniform float uInvert;
uniform sampler2D uMask0;
uniform sampler2D uMask1;
uniform sampler2D uMask2;
uniform sampler2D uMask3;
uniform vec3 uMaskA[4];
uniform vec3 uMaskB[4];
in vec2 vUv;
in vec4 vColor;
in vec2 vPosition;
out vec4 outColor;
float Inside(sampler2D mask, int i) {
    vec3 p = vec3(vPosition, 1.0);
    vec2 ab = vec2(dot(uMaskA[i], p), dot(uMaskB[i], p));
    if (ab.x < 0.0 || ab.x > 1.0 || ab.y < 0.0 || ab.y > 1.0) return 0.0;
    return texture(mask, vec2(ab.x, 1.0 - ab.y)).a;
}
void main() {
    vec4 c = vColor;
    if (uTextured > 0.5) c *= texture(uTexture, uWrap > 0.5 ? fract(vUv) : vUv);
    if (uMaskCount > 0 || uInvert > 0.5) {
        float inside = 0.0;
        if (uMaskCount > 0) inside = max(inside, Inside(uMask0, 0));
        if (uMaskCount > 1) inside = max(inside, Inside(uMask1, 1));
        if (uMaskCount > 2) inside = max(inside, Inside(uMask2, 2));
        if (uMaskCount > 3) inside = max(inside, Inside(uMask3, 3));
        c.a *= uInvert > 0.5 ? 1.0 - inside : inside;
    }
    outColor = c;
}
)";

// Position (2), texture coordinates (2) and colour (4), in the order Add writes them and the
// attribute offsets in the constructor read them.
constexpr int kFloatsPerVertex = 8;

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // The log is cut to the buffer, 1023 characters and a terminator.
        Log::Error(Str("the drawer's shader does not compile: ", log));
    }
    return shader;
}

// As the desktop blends: straight alpha over, added light, multiplied colour.
void SetBlend(BlendMode mode) {
    // The second pair of factors keeps the canvas opaque, since Draw clears it to alpha 1: the
    // first two modes leave alpha alone, and the default gives, for a source alpha of 0.25, 0.25 +
    // 1 * 0.75 = 1.
    switch (mode) {
        case BlendMode::Additive:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
        default:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

}  // namespace

Letterbox Letterbox::Fit(int canvasWidth, int canvasHeight, int screenWidth, int screenHeight) {
    Letterbox box;
    const float w = static_cast<float>(canvasWidth), h = static_cast<float>(canvasHeight);
    const float sw = static_cast<float>(screenWidth), sh = static_cast<float>(screenHeight);
    // The smaller ratio makes the whole screen fit. A canvas of 1000x600 and a screen of 800x600
    // give min(1.25, 1) = 1, so a box of 800x600 at x 100, y 0. The screen's sizes must not be
    // zero.
    box.scale = std::min(w / sw, h / sh);
    box.width = static_cast<int>(std::floor(sw * box.scale));
    box.height = static_cast<int>(std::floor(sh * box.scale));
    box.x = (canvasWidth - box.width) / 2;
    box.y = (canvasHeight - box.height) / 2;
    return box;
}

// Undoes Fit and turns y over, as the canvas counts from the top and the screen from the bottom:
// in the 1000x600 example, canvas (500, 150) is screen (400, 450). A canvas of no size has scale
// 0, which is replaced by 1 to avoid dividing by it.
Vector2 Letterbox::ToScreen(float canvasX, float canvasY, int screenHeight) const {
    const float s = scale > 0 ? scale : 1.0f;
    return {(canvasX - static_cast<float>(x)) / s,
            static_cast<float>(screenHeight) - (canvasY - static_cast<float>(y)) / s};
}

WebDrawer::WebDrawer(const AssetStore& assets, int screenWidth, int screenHeight)
    : width(screenWidth), height(screenHeight), metrics(assets), textures(assets), text(metrics) {
    program = glCreateProgram();
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    // glUniform calls act on the program in use, so this comes before the sampler units are set
    // below.
    glUseProgram(program);
    uScreen = glGetUniformLocation(program, "uScreen");
    uTextured = glGetUniformLocation(program, "uTextured");
    uWrap = glGetUniformLocation(program, "uWrap");
    uMaskCount = glGetUniformLocation(program, "uMaskCount");
    uInvert = glGetUniformLocation(program, "uInvert");
    uMaskA = glGetUniformLocation(program, "uMaskA");
    uMaskB = glGetUniformLocation(program, "uMaskB");
    // The picture is read from texture unit 0 and mask i from unit i + 1, the units Add and Masks
    // bind to.
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    for (int i = 0; i < kMaxMasks; ++i)
        glUniform1i(glGetUniformLocation(program, Str("uMask", i).c_str()), i + 1);

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    // The vertex array remembers the buffer bound at each glVertexAttribPointer call, so the
    // buffer has to be bound first. A vertex takes 32 bytes: position at 0, texture coordinates at
    // 8, colour at 16.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
}

WebDrawer::~WebDrawer() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void WebDrawer::Draw(const DrawList& list, int canvasWidth, int canvasHeight) {
    const Letterbox box = Letterbox::Fit(canvasWidth, canvasHeight, width, height);
    // Black bars around the letterboxed screen, the clear colour on the screen itself. GL counts
    // the viewport from the bottom.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, canvasWidth, canvasHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Taken from the box's top edge rather than reusing box.y, since an odd spare row makes the
    // bars unequal: a canvas 601 high with a box of 600 has y 0 but bottom 1.
    const int bottom = canvasHeight - box.y - box.height;
    glViewport(box.x, bottom, box.width, box.height);
    glScissor(box.x, bottom, box.width, box.height);
    // glClear ignores the viewport, so only the scissor keeps the clear colour off the bars. It
    // stays on after the frame, which is why Draw starts by turning it off.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glUniform2f(uScreen, static_cast<float>(width), static_cast<float>(height));
    glEnable(GL_BLEND);
    // Add only sends GL what differs from `current`, so the two must agree before the first item.
    current = {};
    SetBlend(current.blend);
    glUniform1f(uTextured, 0);
    glUniform1f(uWrap, 0);
    ClearMasks();
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Text)
            DrawTextItem(item.text);
        else
            DrawQuad(item.quad);
    }
    // Sends the last batch, and does so before the sweep so that no pending vertices still need a
    // label's texture.
    Flush();
    text.Sweep();
}

void WebDrawer::Add(const Batch& batch, const Vector2 corners[4], const float u[4],
                    const float v[4], Color color) {
    // Pending vertices belong to the old state, so they are drawn before it changes. Three quads
    // in a row with the same state go out as one draw of 18 vertices.
    if (batch.texture != current.texture || batch.blend != current.blend ||
        batch.wrap != current.wrap) {
        Flush();
        if (batch.texture != current.texture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glUniform1f(uTextured, batch.texture ? 1.0f : 0.0f);
        }
        if (batch.blend != current.blend) SetBlend(batch.blend);
        if (batch.wrap != current.wrap) glUniform1f(uWrap, batch.wrap ? 1.0f : 0.0f);
        current = batch;
    }
    // Two triangles: bottom left, top left, top right; bottom left, top right, bottom right.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    // Clamped before the shader multiplies by the picture: a red of 1.5 over a texel of 0.5 would
    // otherwise give 0.75 instead of 0.5.
    const float c[4] = {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                        std::clamp(color.b, 0.0f, 1.0f), std::clamp(color.a, 0.0f, 1.0f)};
    for (int k : kOrder)
        vertices.insert(vertices.end(),
                        {corners[k].x, corners[k].y, u[k], v[k], c[0], c[1], c[2], c[3]});
}

void WebDrawer::Flush() {
    // Callers flush freely, as an empty list costs no draw call. Otherwise the program, vertex
    // array and buffer that Draw bound must still be bound.
    if (vertices.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / kFloatsPerVertex));
    vertices.clear();
}

// Sets the masks of a quad for the next draw: each mask's square (a, b in 0..1 from its bottom
// left corner) as two rows that take a screen point to it. False when the quad shows nothing.
bool WebDrawer::Masks(const engine::DrawQuad& quad) {
    float rowsA[kMaxMasks * 3] = {}, rowsB[kMaxMasks * 3] = {};
    int count = 0;
    for (const DrawMask& mask : quad.masks) {
        // Skipped masks take no slot: `count` moves on only once a mask is usable, so rows and
        // texture units stay without gaps and the limit counts usable masks.
        if (!mask.sprite) continue;
        if (count == kMaxMasks) {
            // The counter lets the warning through once per drawer, not on every frame.
            if (warnedMasks++ == 0)
                Log::Warning(Str("a picture with ", quad.masks.size(), " masks: only the first ",
                                 kMaxMasks, " are drawn"));
            break;
        }
        const WebTexture& shape = textures.Texture(mask.sprite->Path());
        if (!shape.id) continue;
        const Vector2 m0 = mask.quad.corners[0];
        const Vector2 mu = mask.quad.corners[3] - m0, mv = mask.quad.corners[1] - m0;
        const float det = mu.x * mv.y - mu.y * mv.x;
        // The determinant is the signed area of the mask's parallelogram. Near zero the mask is
        // flat and cannot be inverted; a negative one, from a mirrored mask, works as well.
        if (std::fabs(det) < 1e-6f) continue;
        // a = (d x mv) / det, b = (mu x d) / det with d = p - m0.
        float* a = rowsA + count * 3;
        float* b = rowsB + count * 3;
        // For a corner m0 (100, 50) and sides mu (200, 0), mv (0, 100), det is 20000, a is (0.005,
        // 0, -0.5) and b is (0, 0.01, -0.5). The point (200, 100) then gives a = b = 0.5, the
        // middle of the mask.
        a[0] = mv.y / det, a[1] = -mv.x / det, a[2] = -(m0.x * mv.y - m0.y * mv.x) / det;
        b[0] = -mu.y / det, b[1] = mu.x / det, b[2] = -(mu.x * m0.y - mu.y * m0.x) / det;
        glActiveTexture(GL_TEXTURE1 + count);
        glBindTexture(GL_TEXTURE_2D, shape.id);
        ++count;
    }
    glActiveTexture(GL_TEXTURE0);
    // Masks that are all missing hide the picture, as an empty union does; inverted, they
    // show all of it.
    if (count == 0 && !quad.invertMasks) return false;
    // Uniforms apply when vertices are drawn, not when they are added, so the caller must have
    // flushed earlier quads. Unused rows are sent as zeros and the count keeps the shader from
    // reading them.
    glUniform3fv(uMaskA, kMaxMasks, rowsA);
    glUniform3fv(uMaskB, kMaxMasks, rowsB);
    glUniform1i(uMaskCount, count);
    glUniform1f(uInvert, quad.invertMasks ? 1.0f : 0.0f);
    masked = true;
    return true;
}

void WebDrawer::ClearMasks() {
    glUniform1i(uMaskCount, 0);
    glUniform1f(uInvert, 0);
    masked = false;
}

void WebDrawer::DrawQuad(const engine::DrawQuad& quad) {
    const bool textured = quad.sprite || !quad.texturePath.empty();
    // A sprite takes precedence over a texture path; with neither, the quad is plain colour and
    // uses texture 0.
    const WebTexture* texture =
        textured ? &textures.Texture(quad.sprite ? quad.sprite->Path() : quad.texturePath)
                 : nullptr;
    if (textured && !texture->id) return;
    if (quad.uv.width <= 0 || quad.uv.height <= 0) return;
    // Inverting without any mask also goes this way: nothing is covered, so the shader keeps 1 -
    // 0, the whole picture.
    const bool hasMasks = !quad.masks.empty() || quad.invertMasks;
    if (hasMasks || masked) Flush();
    // Masks returns false before it writes any uniform, so there is nothing to clear here.
    if (hasMasks && !Masks(quad)) return;

    // Corners bottom left, top left, top right, bottom right; a picture's rows run top down.
    const Rect& r = quad.uv;
    const float u[4] = {r.x, r.x, r.x + r.width, r.x + r.width};
    // The rectangle counts up from the picture's bottom while v counts down from its top row: y
    // 0.25 with height 0.5 gives 0.75 at the bottom corners and 0.25 at the top ones.
    const float v[4] = {1 - r.y, 1 - (r.y + r.height), 1 - (r.y + r.height), 1 - r.y};
    // A rectangle that runs past the picture's edge (a scrolling background) repeats it.
    const bool wrap =
        textured && (r.x < 0 || r.y < 0 || r.x + r.width > 1.0001f || r.y + r.height > 1.0001f);
    // The margin of 0.0001 above keeps rounding in x + width from switching to repeating, which
    // would also split the batch. A width of 2 from x 0 shows the picture twice.
    Add({texture ? texture->id : 0u, quad.blend, wrap}, quad.quad.corners, u, v, quad.color);
    if (hasMasks) {
        // Drawn while its mask uniforms still hold; clearing them first would show the quad
        // unmasked.
        Flush();
        ClearMasks();
    }
}

void WebDrawer::DrawTextItem(const DrawText& item) {
    const WebText::Block block = text.Render(item, TextWrapWidth(item));
    if (!block.texture) return;
    // Laid out as at rest, drawn where the label's rectangle is placed (scaled, turned).
    const ScreenQuad placed =
        PlaceTextBlock(item, static_cast<float>(block.width), static_cast<float>(block.height));
    const float u[4] = {0, 0, 1, 1}, v[4] = {1, 0, 0, 1};
    // White leaves the texture's own colours unchanged. Text sets no masks and relies on DrawQuad
    // having cleared its own.
    Add({block.texture, BlendMode::Alpha, false}, placed.corners, u, v, Color{1, 1, 1, 1});
}

}  // namespace engine
