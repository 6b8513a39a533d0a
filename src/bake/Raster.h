#pragma once

#include <string>
#include <vector>

#include "bake/Source.h"
#include "engine/base/Bitmap.h"

namespace bellhop::bake {

// A sprite's pixels at twice its size, with its measures as in Sprite.
struct Raster {
    static constexpr float kDensity = 2;

    std::string name;
    int line = 1;
    Rect box;
    Rect borders;
    Rect painted;
    Bitmap pixels;
};

// The one sprite of an SVG file, or all of a sheet.
std::vector<Raster> RasteriseSvg(const Source& source);

struct Layer {
    const Raster* raster;
    Affine place;
};

// The layers, first lowest, in a box of that size around the origin.
Raster Compose(Vec2 size, const std::vector<Layer>& layers);

// At half the size; both sides must be even.
Bitmap Halve(const Bitmap& bitmap);

}  // namespace bellhop::bake
