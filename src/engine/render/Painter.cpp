/*
 * Queues quads as triangles and draws them in batches with OpenGL. The drawing methods work out
 * corners, texture coordinates and texture, and Emit turns these into vertices after asking Use
 * for the state they need. Use flushes the queue before the state changes, so each batch is drawn
 * with the state it was queued under, and the order of calls is the order on the screen.
 * BeginFrame must come before a frame's drawing and EndFrame after it, or the last batch stays
 * queued.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"

namespace bellhop {
namespace {

constexpr float kDarkness = 0.45f;
constexpr float kThinnestSlice = 0.1f;
constexpr float kReferenceHeight = 1080;

constexpr const char* kVertexShader = R"(
    attribute vec2 position; attribute vec2 uv; attribute vec4 color;
    varying vec2 at; varying vec4 tint;
    void main() { at = uv; tint = color; gl_Position = vec4(position, 0, 1); })";

// In the order of Painter::Shader. Colours are premultiplied.
constexpr const char* kFragmentBodies[] = {
    "gl_FragColor = texel * tint;",
    "texel *= tint; gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a);",
    "gl_FragColor = tint * texel.a;",
    "if (texel.a < 0.5) discard; gl_FragColor = vec4(0);",
};

unsigned BuildProgram(const char* fragmentBody) {
    const std::string fragment =
        std::string("precision highp float; varying vec2 at; varying vec4 tint; uniform sampler2D image;") +
        "void main() { vec4 texel = texture2D(image, at); " + fragmentBody + " }";
    const unsigned program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, fragment.c_str()}}) {
        const unsigned shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // These numbers are the ones Flush passes to glVertexAttribPointer, and they take effect only
    // if bound before the link.
    int attribute = 0;
    for (const char* name : {"position", "uv", "color"}) glBindAttribLocation(program, attribute++, name);
    glLinkProgram(program);
    int linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refuses the game's shaders");
    return program;
}

// Packs a premultiplied colour with red in the lowest byte. White at alpha 0.5 becomes 128 in all
// four bytes; with the dark look the colour bytes drop to 57 and alpha stays 128.
uint32_t Pack(Color color, Look look) {
    const float alpha = Clamp01(color.a);
    const float light = (look == Look::Dark ? kDarkness : 1) * alpha;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is slow
    const auto byte = [](float value) { return static_cast<uint32_t>(Clamp01(value) * 255 + 0.5f); };
    return byte(color.r * light) | byte(color.g * light) << 8 | byte(color.b * light) << 16 | byte(alpha) << 24;
}

// From the top left, clockwise.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}, rect.min};
}

// The point that lies in `to` as `point` lies in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    return to.min + (point - from.min) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    return {Remap(rect.min, from, to), Remap(rect.max, from, to)};
}

// Along one axis: a stretch of a sprite, and where it goes.
struct Slice {
    float sourceLow, sourceHigh, low, high;
};

// Cuts one axis into border, middle and border; the member pointer lets the same code serve x and
// y. Without borders the outer two are empty and the middle is the whole box.
std::array<Slice, 3> Slices(const Sprite& sprite, const Rect& target, float shrink, float Vec2::*axis) {
    const float before = sprite.borderLow.*axis;
    const float after = sprite.borderHigh.*axis;
    const Slice first{sprite.box.min.*axis, sprite.box.min.*axis + before, target.min.*axis,
                      target.min.*axis + before * shrink};
    const Slice last{sprite.box.max.*axis - after, sprite.box.max.*axis, target.max.*axis - after * shrink,
                     target.max.*axis};
    Slice middle{first.sourceHigh, last.sourceLow, first.high, last.low};
    const float width = middle.sourceHigh - middle.sourceLow;
    if (before + after > 0 && middle.high - middle.low > 2 * width) {
        // Filtering would smear the borders' last pixels far into the middle. Borders that meet leave it a sliver.
        const float inset = std::min(1.0f, (width - kThinnestSlice) / 2);
        // A middle 10 wide loses 1 at each end. One that is 0 wide has an inset of -0.05, so it
        // grows to 0.1.
        middle.sourceLow += inset;
        middle.sourceHigh -= inset;
    }
    return {first, middle, last};
}

}  // namespace

Painter::Painter() : textures([this] { Flush(); }) {}

void Painter::BeginFrame() {
    drawCalls = 0;
    textures.BeginFrame();
    const Rect view = Screen::Viewport();
    glViewport(int(view.min.x), int(view.min.y), int(view.Size().x), int(view.Size().y));
    // glClear keeps to the scissor but not to the viewport, so this lets it reach the bars around
    // the picture as well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.16f, 0.14f, 0.29f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    state = {.clip = {{}, Screen::Size()}};
}

TextureCache::Region Painter::RegionOf(const Sprite& sprite, const Affine& place, Vec2 stretch) {
    const float scale = std::max(Length(place.x) * stretch.x, Length(place.y) * stretch.y);
    return textures.OfSprite(sprite, scale > 1.2f ? 2 : scale > 0.52f ? 1 : 0);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& source, const Rect& target, const Pen& pen) {
    // The texture region spans only the painted part. If that is 20 to 80 of a source 0 to 100 and
    // the target is 0 to 200, the quad covers 40 to 160.
    const Rect shown = source.Intersection(sprite.painted);
    if (shown.IsEmpty() || target.IsEmpty() || pen.color.a <= 0) return;
    const Rect covered = Remap(shown, source, target);
    // Skips what lies outside the clip before RegionOf, so that a hidden sprite asks the cache for
    // nothing.
    if (pen.place.Bounds(covered).Intersection(state.clip).IsEmpty()) return;
    // A sliced sprite ignores the stretch, so that all its slices ask for the same level and not
    // one each by how far they are pulled.
    const TextureCache::Region region =
        RegionOf(sprite, pen.place, sprite.IsSliced() ? Vec2{1, 1} : target.Size() / source.Size());
    Emit({Corners(covered), Corners(Remap(shown, sprite.painted, region.uv))}, region.texture, pen.color, pen,
         sprite.opaque);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& target, const Rect& visible, const Pen& pen) {
    // Borders shrink together, keeping their shape, when the target is too small for them.
    const Vec2 borders = sprite.borderLow + sprite.borderHigh;
    const Vec2 room = target.Size();
    // Borders of 40 in a room of 30 give 0.75, and the tighter axis decides for both.
    const float shrink =
        std::min({1.0f, borders.x > 0 ? room.x / borders.x : 1, borders.y > 0 ? room.y / borders.y : 1});
    for (const Slice& row : Slices(sprite, target, shrink, &Vec2::y)) {
        for (const Slice& column : Slices(sprite, target, shrink, &Vec2::x)) {
            const Rect source{{column.sourceLow, row.sourceLow}, {column.sourceHigh, row.sourceHigh}};
            const Rect cell{{column.low, row.low}, {column.high, row.high}};
            const Rect shown = cell.Intersection(visible);
            if (!shown.IsEmpty() && !source.IsEmpty()) DrawPart(sprite, Remap(shown, cell, source), shown, pen);
        }
    }
}

// Builds the wedge in the sprite's own pixels as a quad for each quarter turn begun, then moves it
// over the target. At 120 degrees the second quad runs from 90 to 120, and its last two corners
// fall together.
void Painter::DrawWedge(const Sprite& sprite, const Rect& target, float degrees, const Pen& pen) {
    const TextureCache::Region region = RegionOf(sprite, pen.place, target.Size() / sprite.Size());
    const Rect& painted = sprite.painted;
    const Vec2 hub = sprite.box.Center();
    const auto rim = [&](float angle) {
        const Vec2 ray{std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree)};
        // Dividing by the larger part carries the ray to the edge of the box: at 45 degrees it
        // ends in the corner.
        const Vec2 point = hub + ray * sprite.Size() * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
        return Vec2{Clamp(point.x, painted.min.x, painted.max.x), Clamp(point.y, painted.min.y, painted.max.y)};
    };
    degrees = std::min(degrees, 360.0f);
    for (int quarter = 0; quarter * 90 < degrees; ++quarter) {
        const float start = quarter * 90.0f;
        Quad quad{{hub, rim(start), rim(std::min(start + 45, degrees)), rim(std::min(start + 90, degrees))}, {}};
        for (int i = 0; i < 4; ++i) {
            quad.uvs[i] = Remap(quad.corners[i], painted, region.uv);
            quad.corners[i] = Remap(quad.corners[i], sprite.box, target);
        }
        Emit(quad, region.texture, pen.color, pen);
    }
}

void Painter::DrawGlyph(char32_t character, Vec2 origin, float size, float outline, Color bottom, const Pen& pen) {
    // Glyphs are made for the text at rest, not for every size that an animation passes through.
    const float resting = Screen::Size().y / kReferenceHeight;
    const float scale = Length(pen.place.y) > resting * 1.4f ? resting * 2 : resting;
    // In a picture 720 high a size of 30 is made 20 pixels tall, so perPixel is 1.5 and an outline
    // of 3 becomes 2.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(size * scale)), 4, 400);
    const float perPixel = size / static_cast<float>(pixelSize);
    const TextureCache::Region region = textures.OfGlyph(character, pixelSize, outline / perPixel);
    Pen snapped = pen;
    snapped.place.origin = pen.place * origin;
    // Upright text at its resting size, mirrored or not, gets one glyph pixel to each screen pixel
    // and a whole-pixel origin, since anything between would blur it in filtering.
    if (std::abs(pen.place.y.y - resting) + std::abs(std::abs(pen.place.x.x) - resting) < 1e-3f) {
        const Vec2 exact = snapped.place.origin;
        snapped.place = {{std::copysign(1 / perPixel, pen.place.x.x), 0},
                         {0, 1 / perPixel},
                         {std::round(exact.x), std::round(exact.y)}};
    }
    Emit({Corners({region.pixels.min * perPixel, region.pixels.max * perPixel}), Corners(region.uv)}, region.texture,
         bottom, snapped);
}

void Painter::DrawPlain(const std::array<Vec2, 4>& corners, Color far, const Pen& pen) {
    const TextureCache::Region white = textures.White();
    const Vec2 uv = white.uv.Center();
    Emit({corners, {uv, uv, uv, uv}}, white.texture, far, pen);
}

void Painter::DrawPlain(const Rect& rect, const Pen& pen) {
    if (!rect.IsEmpty() && pen.color.a > 0) DrawPlain(Corners(rect), pen.color, pen);
}

void Painter::Emit(const Quad& quad, unsigned texture, Color far, const Pen& pen, bool opaque) {
    if (!texture) return;
    State wanted = state;
    wanted.texture = texture;
    // While a mask is written its look has no say. Dark needs no shader because Pack darkens the
    // colour, and the outline look is plain here because the renderer draws its rim as separate
    // solid copies.
    wanted.shader = state.masking == Masking::Write ? kCutOut
                    : pen.look == Look::Gray        ? kGray
                    : pen.look == Look::Solid       ? kSolid
                                                    : kPlain;
    // Only a backdrop, which has a texture of its own anyway, is worth a batch without blending.
    wanted.blend = !(opaque && pen.color.a >= 1 && texture != textures.SharedTexture());
    Use(wanted);

    const Vec2 toClip = Vec2{2, 2} / Screen::Size();
    const uint32_t colors[] = {Pack(pen.color, pen.look), Pack(far, pen.look)};
    Vertex corners[4];
    // The index i / 2 runs 0, 0, 1, 1, which gives the first two corners the pen's colour and the
    // last two `far`.
    for (int i = 0; i < 4; ++i)
        corners[i] = {pen.place * quad.corners[i] * toClip - Vec2{1, 1}, quad.uvs[i], colors[i / 2]};
    // Two triangles that share corner 0, which is where DrawWedge puts the hub.
    for (const int i : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[i]);
}

void Painter::SetClip(const Rect& screenRect) {
    State wanted = state;
    wanted.clip = screenRect;
    Use(wanted);
}

void Painter::SetMasking(Masking masking) {
    State wanted = state;
    wanted.masking = masking;
    // Compared before Use overwrites the state; the clear waits until after it, because the queued
    // triangles may still test the old stencil.
    const bool beginsMask = masking == Masking::Write && state.masking != masking;
    Use(wanted);
    if (beginsMask) glClear(GL_STENCIL_BUFFER_BIT);
}

void Painter::Use(const State& wanted) {
    if (wanted == state) return;
    Flush();
    state = wanted;
}

void Painter::Flush() {
    if (vertices.empty()) return;
    const auto enable = [](GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); };
    unsigned& program = programs[state.shader];
    if (!program) program = BuildProgram(kFragmentBodies[state.shader]);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    enable(GL_BLEND, state.blend);

    enable(GL_SCISSOR_TEST, state.clip != Rect{{}, Screen::Size()});
    // The clip counts from the picture's corner, the scissor from the window's.
    const Vec2 corner = Screen::Viewport().min + state.clip.min;
    // An inverted clip would give a negative extent, which glScissor rejects; zero draws nothing.
    const Vec2 extent = state.clip.IsEmpty() ? Vec2{} : state.clip.Size();
    glScissor(std::lround(corner.x), std::lround(corner.y), std::lround(extent.x), std::lround(extent.y));

    enable(GL_STENCIL_TEST, state.masking != Masking::Off);
    // Writing puts 1 where the cut-out shader keeps a fragment; inside drawing then passes only
    // where that 1 stands.
    glStencilFunc(state.masking == Masking::Write ? GL_ALWAYS : GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, state.masking == Masking::Write ? GL_REPLACE : GL_KEEP);

    // These pointers read straight from the vector, so it must stay as it is until glDrawArrays
    // returns.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].uv);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
    for (const int attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(vertices.size()));
    vertices.clear();
    ++drawCalls;
}

}  // namespace bellhop
