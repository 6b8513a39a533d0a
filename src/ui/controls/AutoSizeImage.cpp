/*
 * Loads a sprite into the image on its object and, once it is set, resizes the object to fit the
 * box.
 */
#include "ui/controls/AutoSizeImage.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "ui/UIExp.h"

namespace bellhop {

void AutoSizeImage::Describe(Fields& fields) {
    fields("limtMax", limtMax);
    fields.Keep(box);
}

Image* AutoSizeImage::GetImage() const {
    return Require<Image>(".");
}

void AutoSizeImage::SetSprite(const std::string& name) {
    // Taken before the first sprite, since OnSet later changes the size that is read here.
    if (!box) box = GetObject()->Size();
    UIExp::setSprite(GetImage(), name, false, {this, &AutoSizeImage::OnSet});
}

void AutoSizeImage::SetNull() {
    UIExp::setSprite(GetImage(), "");
}

void AutoSizeImage::SetEnable(bool active) {
    GetImage()->SetEnabled(active);
}

void AutoSizeImage::OnSet() {
    const Sprite* sprite = GetImage()->sprite;
    if (!sprite) return;
    const Vec2 ratio = sprite->Size() / *box;
    // For a box of 100x100 and a sprite of 200x50 the ratios are 2 and 0.5; dividing by 2 gives
    // 100x25.
    GetObject()->SetSize(sprite->Size() / std::max({ratio.x, ratio.y, limtMax ? 0.0f : 1.0f}));
}

}  // namespace bellhop
