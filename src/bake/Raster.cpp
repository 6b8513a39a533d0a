/*
 * Draws SVG text and stacked layers into bitmaps through librsvg and Cairo. RasteriseSvg reads a
 * source twice: as elements, for attributes and line numbers, and as a document that it rearranges
 * until one sprite shows at a time, which Rasterise then renders. That path and Compose both end
 * in Paint, which makes the canvas, calls back to fill it and trims the result. Boxes count y
 * upwards but SVG and pixel rows count it downwards, so each step between them flips y.
 */
#include "bake/Raster.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "engine/base/Format.h"

namespace bellhop::bake {
namespace {

// Sides are whole multiples of this, so that a raster can be halved twice.
constexpr int kGrid = 4;
// Held against the SVG box, before Raster::kDensity is applied.
constexpr float kLongestSide = 4096;

// For values from 0 up: 5 gives 8 / 4 * 4 = 8, and 8 stays 8.
int RoundUp(int value) {
    return (value + kGrid - 1) / kGrid * kGrid;
}

// Cairo keeps blue where the game keeps red. Painting one bitmap on another does not care.
void SwapRedAndBlue(Bitmap& bitmap) {
    // Alpha and green stay in place: 0xFF102030 becomes 0xFF302010. A second call undoes the
    // first.
    for (uint32_t& p : bitmap.pixels) p = (p & 0xFF00FF00) | (p >> 16 & 0xFF) | (p & 0xFF) << 16;
}

// Copies nothing: Cairo works on the bitmap's own pixels, so the bitmap must outlive the surface.
auto SurfaceOver(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
        &cairo_surface_destroy);
}

// Fills the raster's box through `paint`, and then keeps only the part that holds anything.
void Paint(Raster& raster, const std::function<void(cairo_t*, Vec2 size)>& paint) {
    const Vec2 wanted = raster.box.Size() * Raster::kDensity;
    Bitmap whole(RoundUp(std::ceil(wanted.x)), RoundUp(std::ceil(wanted.y)));
    // Painters fill the rounded size, not the wanted one, so that the box spans the whole canvas:
    // 10.5 pixels become 11 and then 12.
    const Vec2 size{static_cast<float>(whole.width), static_cast<float>(whole.height)};
    // The Cairo context holds its own reference to the surface, so the temporary surface may go at
    // once; the context itself lasts until `paint` returns.
    paint(std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(SurfaceOver(whole).get()), &cairo_destroy)
              .get(),
          size);

    // Starts as an inside-out box that each painted pixel widens. `right` and `bottom` lie one
    // past the last pixel.
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y))
                left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = y + 1;
        }
    }
    // With nothing painted, `left` and `top` would still be at the far edges and the size
    // negative. Set to 0, they lead to a clear bitmap of 4 by 4.
    if (right == 0) left = top = 0;
    // A clear margin keeps the edges soft when the sprite is turned.
    left = std::max(0, left / kGrid * kGrid - kGrid), top = std::max(0, top / kGrid * kGrid - kGrid);
    // The margin is one grid step beyond the rounded edge: 13 to 21 becomes 8 to 28. The canvas is
    // itself a multiple of 4, so the trimmed sides are too.
    right = std::min(whole.width, RoundUp(right) + kGrid), bottom = std::min(whole.height, RoundUp(bottom) + kGrid);

    raster.pixels = Bitmap(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) std::copy_n(&whole.At(left, y), right - left, &raster.pixels.At(0, y - top));
    // Turns a pixel corner into box coordinates. Row 0 is the top, so the lower left of `painted`
    // comes from `bottom` and the upper right from `top`.
    const auto inBox = [&](int x, int y) {
        return raster.box.min + Vec2{x / size.x, 1 - y / size.y} * raster.box.Size();
    };
    raster.painted = {inBox(left, bottom), inBox(right, top)};
}

// The four zeros stand in for an absent attribute, which makes data-slice optional.
std::vector<float> FourNumbers(const Element& element, std::string_view name) {
    auto numbers = element.Get(name, std::vector<float>(4));
    if (numbers.size() != 4) element.FailValue(name);
    return numbers;
}

// `document` shows nothing but the sprite.
Raster Rasterise(pugi::xml_document& document, const Element& element, std::string name,
                 std::string_view boxAttribute) {
    const std::string& viewBox = element.Require(boxAttribute);
    const auto box = FourNumbers(element, boxAttribute);
    const auto slice = FourNumbers(element, "data-slice");
    if (box[2] <= 0 || box[3] <= 0) element.FailValue(boxAttribute);
    if (std::max(box[2], box[3]) > kLongestSide) element.Fail(Format("a side is over {} pixels", kLongestSide));
    if (slice[0] + slice[2] >= box[2] || slice[1] + slice[3] >= box[3])
        element.Fail("data-slice leaves no middle to stretch");
    // The box arrives as x, y, width, height with y downwards: 0 0 100 50 becomes (0, -50) to
    // (100, 0). The slice's second and fourth numbers change places for the same reason.
    Raster raster{std::move(name),
                  element.line,
                  {{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}},
                  {{slice[0], slice[3]}, {slice[2], slice[1]}}};

    pugi::xml_node root = document.document_element();
    // Removed before they are set again, because the sprites of a sheet share this document and
    // would otherwise pile up duplicate attributes. Without width and height, the viewBox decides
    // what is shown.
    for (const char* attribute : {"width", "height", "viewBox", "preserveAspectRatio"})
        root.remove_attribute(attribute);
    root.append_attribute("viewBox") = viewBox.c_str();
    // Stretches the box over the rounded canvas; keeping the proportions could leave a strip
    // empty.
    root.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    const std::string svg = stream.str();

    Paint(raster, [&](cairo_t* canvas, Vec2 size) {
        g_autoptr(GError) error = nullptr;
        const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
            &g_object_unref);
        const RsvgRectangle viewport{0, 0, size.x, size.y};
        if (!handle || !rsvg_handle_render_document(handle.get(), canvas, &viewport, &error))
            element.Fail(error->message);
    });
    SwapRedAndBlue(raster.pixels);
    return raster;
}

}  // namespace

std::vector<Raster> RasteriseSvg(const Source& source) {
    const Element root = Element::Parse(source.text, source.path);
    pugi::xml_document document;
    document.load_buffer(source.text.data(), source.text.size());
    pugi::xml_node svg = document.document_element();

    // The sprites of a sheet are put among the definitions, where they can still use each other.
    pugi::xml_node hidden = svg.append_child("defs");
    for (pugi::xml_node group;
         (group = svg.find_child([](pugi::xml_node node) { return node.attribute("data-box"); }));) {
        // Without its transform, a sprite is drawn in its own coordinates, not at its place on the
        // sheet. Each move takes a group from the direct children, which ends the loop.
        hidden.append_move(group).remove_attribute("transform");
    }
    // No group has a data-box, so the whole picture is one sprite, named after the file without
    // its ".svg".
    if (!hidden.first_child())
        return {Rasterise(document, root, source.fileName.substr(0, source.fileName.size() - 4), "viewBox")};

    // Sparing defs also spares `hidden`, which cannot be moved into itself, so that the loop below
    // ends.
    const auto drawsItself = [](pugi::xml_node node) {
        return node.name() != std::string_view("defs") && node.name() != std::string_view("style");
    };
    for (pugi::xml_node other; (other = svg.find_child(drawsItself));) hidden.append_move(other);
    // Added after that loop, which would have hidden it as well. Changing its href is what
    // switches from one sprite to the next.
    pugi::xml_attribute shown = svg.append_child("use").append_attribute("href");
    std::vector<Raster> rasters;
    // Walks the separately parsed elements, whose order the moves in the document do not touch.
    for (const Element& group : root.children) {
        if (!group.Find("data-box")) continue;
        shown = ("#" + group.Require("id")).c_str();
        rasters.push_back(Rasterise(document, group, group.Require("id"), "data-box"));
    }
    return rasters;
}

Raster Compose(Vec2 size, const std::vector<Layer>& layers) {
    Raster raster{.box = {-size / 2, size / 2}};
    Paint(raster, [&](cairo_t* canvas, Vec2 canvasSize) {
        // From the middle-centred box with y upwards to pixels with y downwards: for a size of 10
        // on a canvas of 20, (5, 5) lands on (20, 0), the top right.
        const Affine toCanvas = Affine::From(canvasSize / 2, 0, canvasSize / size * Vec2{1, -1});
        for (const auto& [layer, place] : layers) {
            const Vec2 pixel = layer->painted.Size() /
                               Vec2{static_cast<float>(layer->pixels.width), -static_cast<float>(layer->pixels.height)};
            // Applied from right to left: bitmap pixel to the layer's own coordinates, starting at
            // its top left, then to its place, then to the canvas.
            const Affine map = toCanvas * place * Affine::From({layer->painted.min.x, layer->painted.max.y}, 0, pixel);
            const cairo_matrix_t matrix{map.x.x, map.x.y, map.y.x, map.y.y, map.origin.x, map.origin.y};
            cairo_set_matrix(canvas, &matrix);
            cairo_set_source_surface(canvas, SurfaceOver(layer->pixels).get(), 0, 0);
            cairo_paint(canvas);
        }
    });
    // The layers' colours are already in the game's order, so nothing is swapped here.
    return raster;
}

// Averages blocks of 2 by 2, two bytes per sum, each with 16 bits of room: 4 * 255 + 2 = 1022
// cannot spill into its neighbour. The 2 rounds to nearest, so 1, 2, 2, 2 gives 9 >> 2 = 2. An odd
// last row or column would be dropped.
Bitmap Halve(const Bitmap& bitmap) {
    constexpr uint32_t kEveryOtherByte = 0x00FF00FF;
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            uint32_t even = 0x00020002;
            uint32_t odd = 0x00020002;
            for (int corner = 0; corner < 4; ++corner) {
                const uint32_t pixel = bitmap.At(2 * x + corner % 2, 2 * y + corner / 2);
                even += pixel & kEveryOtherByte;
                odd += pixel >> 8 & kEveryOtherByte;
            }
            // The shift pushes low bits of the upper sum into the lower one's half; the mask
            // clears them.
            half.At(x, y) = (even >> 2 & kEveryOtherByte) | (odd >> 2 & kEveryOtherByte) << 8;
        }
    }
    return half;
}

}  // namespace bellhop::bake
