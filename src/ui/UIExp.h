#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace bellhop {

class Image;
class PlainButton;
class Skeleton;
class SpriteRenderer;
class Text;

// The setters through which windows change texts, sprites and looks. Of several sprites asked for one image, the
// latest wins, and only it calls back.
namespace UIExp {

void setText(Text* txt, std::string_view text);
void setText(Text* txt, int number);
void setText(Text* txt, float number);
void setTextColor(Text* txt, Color color);

void setSprite(Image* image, const std::string& name, bool nativeSize = false, Action back = nullptr);
void SetSRSprite(SpriteRenderer* renderer, const std::string& name, Callback<SpriteRenderer*> action = nullptr);
void addClick(PlainButton* button, Action back);

// Taking one look off takes off any.
void setGray(Image* image, bool gray);
void SetDarken(Image* image, bool darken);
void SetSolidColor(Image* image, bool solid);
void setGray(Text* txt, bool gray);
void setSpineGray(Skeleton* skeleton, bool gray);

}  // namespace UIExp
}  // namespace bellhop
