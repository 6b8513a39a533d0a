#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace bellhop {

class Image;
class Object;
class Text;

// The popups that the whole game shares, one call each, and the setters of looks. Positions are world positions on
// the canvas.
namespace UIUtils {

// A toast with the text of `stringId`, or with `des` when there is no such row. One within 0.5 s of the last is
// dropped.
void ShowPopAlert(int stringId, std::string_view des = {});

void ShowDesTip(std::string_view des, Vec2 pos, bool dirUp = true);
void HideDesTip();

// The confirm dialog. An empty title gives the usual one.
void ShowSurePop(std::string_view des, Action sureback = nullptr, Action cancleback = nullptr,
                 std::string_view title = {});

void ShowNetConect(int stringId);
void HideNetConect();

void ShowLoading();
void HideLoading();
// The overlay has been asked for and has not arrived.
bool loadloading();

// Flies an item's icon. `back` comes when it should have arrived, whether or not it could be shown.
void MoveItemAni(const std::string& icon, Vec2 startPos, Vec2 targetPos, Action back = nullptr);

// With `includechild`, every active image and text below the object too, except on objects named in `exclusive`.
void SetGray(Object* object, bool gray, bool includechild = true, const std::vector<std::string_view>& exclusive = {});
// All outlines glow in the colour that was set last.
void SetOutLine(Image* image, bool light, int r = 255, int g = 255, int b = 255);
void SetRedOrWirte(Text* text, bool enough);
// Turns spaces into no-break spaces.
std::string BreakingSpace(std::string_view des);
void SetNumChangeAni(Text* txt, int start, int end, float time);

}  // namespace UIUtils
}  // namespace bellhop
