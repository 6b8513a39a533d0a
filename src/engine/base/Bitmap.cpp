/*
 * Packs pixels with zstd and unpacks them; the dimensions are not stored, so the caller must keep
 * them.
 */
#include "engine/base/Bitmap.h"

#include <zstd.h>

namespace bellhop {

std::string Bitmap::Compress() const {
    const size_t size = pixels.size() * sizeof(uint32_t);
    std::string bytes(ZSTD_compressBound(size), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), size, ZSTD_CLEVEL_DEFAULT));
    return bytes;
}

std::optional<Bitmap> Bitmap::Decompress(std::string_view bytes, int columns, int rows) {
    Bitmap bitmap(columns, rows);
    const size_t size = bitmap.pixels.size() * sizeof(uint32_t);
    // An error code from zstd never equals the expected size, so this catches damaged data as well
    // as too little.
    if (ZSTD_decompress(bitmap.pixels.data(), size, bytes.data(), bytes.size()) != size) return std::nullopt;
    return bitmap;
}

}  // namespace bellhop
