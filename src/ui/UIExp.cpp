/*
 * Sets texts, sprites, colours and looks on widgets. Most setters write one field at once, but the
 * two for sprites go through LoadInto, which changes the target only when the sprite arrives and
 * then calls back. The looks of an image share one field, so setting one replaces another.
 */
#include "ui/UIExp.h"

#include "core/assets/AtlasMgr.h"
#include "core/util/StringUtils.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace bellhop::UIExp {
namespace {

constexpr Color kTxtGray{0.898f, 0.898f, 0.989f, 1};

template <class Target>
void LoadInto(Target* target, const std::string& name, Action arrived) {
    // Each request takes the next number from its target. If A is request 1 and B is request 2, A
    // is dropped whether it arrives before B or after it, since the target's count is already 2.
    AtlasMgr::Instance().LoadSprite(
        name, {target, [target, request = ++target->spriteRequest, arrived](const Sprite* sprite) {
                   if (target->spriteRequest != request) return;
                   target->sprite = sprite;
                   arrived();
               }});
}

}  // namespace

void setText(Text* txt, std::string_view text) {
    txt->SetText(text);
}

void setText(Text* txt, int number) {
    txt->SetText(std::to_string(number));
}

void setText(Text* txt, float number) {
    txt->SetText(StringUtils::FloatToText(number));
}

void setTextColor(Text* txt, Color color) {
    txt->color = color;
}

void setSprite(Image* image, const std::string& name, bool nativeSize, Action back) {
    LoadInto(image, name, {image, [=] {
                               // The new sprite is in place by now, so the native size is that of
                               // the new one, and `back` sees the final size.
                               if (nativeSize) image->SetNativeSize();
                               back();
                           }});
}

void SetSRSprite(SpriteRenderer* renderer, const std::string& name, Callback<SpriteRenderer*> action) {
    LoadInto(renderer, name, {renderer, [=] { action(renderer); }});
}

void addClick(PlainButton* button, Action back) {
    button->onClick.Add(std::move(back));
}

void setGray(Image* image, bool gray) {
    image->look = gray ? Look::Gray : Look::None;
}

void SetDarken(Image* image, bool darken) {
    image->look = darken ? Look::Dark : Look::None;
}

void SetSolidColor(Image* image, bool solid) {
    image->look = solid ? Look::Solid : Look::None;
}

void setGray(Text* txt, bool gray) {
    // Only white and kTxtGray are swapped. A red text keeps its colour and is greyed by its look
    // instead; a white one without an outline changes colour and needs no look.
    if (txt->color == (gray ? kWhite : kTxtGray)) txt->color = gray ? kTxtGray : kWhite;
    // A white text has a coloured outline, which has to lose its colour too.
    txt->look = gray && (txt->color != kTxtGray || txt->outline > 0) ? Look::Gray : Look::None;
}

void setSpineGray(Skeleton* skeleton, bool gray) {
    skeleton->look = gray ? Look::Gray : Look::None;
}

}  // namespace bellhop::UIExp
