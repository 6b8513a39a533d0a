/*
 * Draws a frame in two passes: first the world, sorted by order, then each canvas in tree order on
 * top. Collect walks the scene and fills the lists of items, masks and canvases, stopping at
 * closed sorting groups, which DrawSorted opens when their turn comes. DrawSorted and
 * DrawInterface then feed one Painter, which lives on between frames while the lists are emptied
 * at the start of each. The reading functions see whatever has been drawn so far.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace bellhop::Renderer {
namespace {

constexpr float kGlowWidth = 5;
constexpr Affine kPixelsToUnits{{1 / kPixelsPerUnit, 0}, {0, 1 / kPixelsPerUnit}, {}};

// A graphic of the world, or a sorting group with all that is in it.
struct Item {
    int order;
    // The place in the list, which breaks ties so that equal orders are drawn in tree order.
    int sequence;
    Graphic* graphic;
    const Object* group;
    Affine place;
};

class FramePainter {
public:
    void Draw() {
        painter.BeginFrame();
        items.clear();
        masks.clear();
        canvases.clear();
        const Camera* camera = Camera::Main();
        // Also runs without a camera, since it is what finds the canvases.
        Collect(Scene::Root(), camera ? camera->ToScreen() : Affine{{}, {}, {}}, true);
        masksWritten = 0;
        if (camera) DrawSorted(0);
        painter.SetMasking(Painter::Masking::Off);
        for (const Object* canvas : canvases) DrawInterface(*canvas, Canvas::ToScreen(), 1);
        painter.EndFrame();
    }

    Painter painter;

private:
    // A canvas ends the walk there, so nothing below it counts as world. A closed sorting group
    // becomes one item, and `isOpenGroup` is what lets DrawSorted go into that same object later
    // without closing it again.
    void Collect(const Object& object, const Affine& place, bool isOpenGroup) {
        const size_t first = items.size();
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            const Component& part = *component;
            const std::type_info& type = typeid(part);
            if (type == typeid(Canvas)) return canvases.push_back(&object);
            if (type == typeid(SortingGroup) && !isOpenGroup) {
                // Drops the object's own graphics added so far; they come back when the group is
                // opened.
                items.resize(first);
                return Add(items, static_cast<SortingGroup&>(*component).order, nullptr, &object, place);
            }
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                Add(type == typeid(SpriteMask) ? masks : items, graphic->order, graphic, nullptr,
                    place * kPixelsToUnits);
            }
        }
        for (const auto& child : object.Children()) {
            if (child->IsActiveInTree()) Collect(*child, place * child->LocalToParent(), false);
        }
    }

    static void Add(std::vector<Item>& list, int order, Graphic* graphic, const Object* group, const Affine& place) {
        list.push_back({order, static_cast<int>(list.size()), graphic, group, place});
    }

    // Uses the end of `items` as a stack. With five items, a group's contents go in from index 5,
    // are sorted and drawn there by the inner call, and are cut off again before the next item.
    void DrawSorted(size_t first) {
        const size_t end = items.size();
        std::sort(items.begin() + first, items.end(), [](const Item& a, const Item& b) {
            return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
        });
        for (size_t i = first; i < end; ++i) {
            // A copy, because Collect may move the list's memory.
            const Item item = items[i];
            if (item.group) {
                Collect(*item.group, item.place, true);
                DrawSorted(end);
                items.resize(end);
            } else {
                if (item.graphic->insideMask) WriteMasks();
                painter.SetMasking(item.graphic->insideMask ? Painter::Masking::Inside : Painter::Masking::Off);
                DrawGraphic(*item.graphic, item.place, 1);
            }
        }
    }

    // Masks inside a group become known only when the group is opened.
    void WriteMasks() {
        // The count is stored plus one, so that 0 means nothing written yet. Even without masks
        // the stencil is then cleared once, and graphics inside a mask show nowhere.
        if (masksWritten == masks.size() + 1) return;
        masksWritten = masks.size() + 1;
        painter.SetMasking(Painter::Masking::Write);
        for (const Item& mask : masks) mask.graphic->Draw(painter, {mask.place});
    }

    void DrawInterface(const Object& object, const Affine& place, float alpha) {
        if (place.Determinant() == 0) return;
        const Rect outerClip = painter.Clip();
        if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsLive()) alpha *= group->alpha;
        if (alpha <= 0) return;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsLive()) DrawGraphic(*graphic, place, alpha);
        }
        // Comes after the object's own graphics, so it cuts only what lies below, and is undone at
        // the end for the siblings.
        if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->IsLive()) {
            painter.SetClip(outerClip.Intersection(place.Bounds(object.LocalRect())));
        }
        for (const auto& child : object.Children()) {
            if (child->IsActiveInTree()) DrawInterface(*child, place * child->LocalToParent(), alpha);
        }
        painter.SetClip(outerClip);
    }

    void DrawGraphic(Graphic& graphic, const Affine& place, float alpha) {
        const Color color = graphic.color.WithAlpha(graphic.color.a * alpha);
        if (color.a <= 0) return;
        if (graphic.look == Look::Outline) {
            // Twelve solid copies, 30 degrees apart and 5 of the graphic's pixels out, form the
            // rim; the graphic itself is then drawn over them.
            for (int step = 0; step < 12; ++step) {
                const Affine moved = place * Affine{.origin = Affine::From({}, step * 30.0f, {1, 1}).x * kGlowWidth};
                graphic.Draw(painter, {moved, Graphic::outlineColor.WithAlpha(color.a), Look::Solid});
            }
        }
        graphic.Draw(painter, {place, color, graphic.look});
    }

    std::vector<Item> items;
    std::vector<Item> masks;
    std::vector<const Object*> canvases;
    size_t masksWritten = 0;
};

FramePainter& Frame() {
    static Immortal<FramePainter> frame;
    return *frame;
}

}  // namespace

void DrawFrame() {
    Frame().Draw();
}

int DrawCalls() {
    return Frame().painter.DrawCalls();
}

// Reading one pixel back makes the caller wait until the graphics commands before it are done.
void Finish() {
    uint32_t pixel = 0;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

Bitmap ReadPicture() {
    const int width = static_cast<int>(Screen::WindowSize().x);
    const int height = static_cast<int>(Screen::WindowSize().y);
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
    for (uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
    return picture;
}

void SavePicture(const std::string& path) {
    Bitmap picture = ReadPicture();
    // The surface borrows the picture's pixels, so the picture is declared first and outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(Format("cannot write {}: {}", path, SDL_GetError()));
}

}  // namespace bellhop::Renderer
