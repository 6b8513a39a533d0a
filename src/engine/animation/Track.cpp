/*
 * Fills the key lists of one clip track from an element's attributes, and scales them together;
 * `sprite` passes the attribute check but is left for the caller to read.
 */
#include "engine/animation/Track.h"

namespace bellhop {

Track::Track(const Element& source) {
    source.AllowOnly("path bone slot ease at scale rotate color alpha fill active sprite");
    at.Read(source, "at");
    scale.Read(source, "scale");
    rotate.Read(source, "rotate");
    color.Read(source, "color");
    alpha.Read(source, "alpha");
    fill.Read(source, "fill");
    active.Read(source, "active");
}

void Track::Stretch(float factor) {
    [factor](auto&... keys) { (keys.Stretch(factor), ...); }(at, scale, rotate, color, alpha, fill, active, sprite);
}

}  // namespace bellhop
