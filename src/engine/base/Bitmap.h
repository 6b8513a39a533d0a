#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

// Pixels as RGBA bytes with premultiplied alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // The form in which the bake stores pixels: far quicker to read back than PNG.
    std::string Compress() const;
    static std::optional<Bitmap> Decompress(std::string_view bytes, int columns, int rows);

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace bellhop
