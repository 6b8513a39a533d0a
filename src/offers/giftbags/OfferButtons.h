#pragma once

#include <vector>

#include "ui/controls/LoadedChild.h"

// The main screen's ways to the offers: one button for the current group, and one for each offer outside the groups.
namespace bellhop {

class FunctionOpenCheck;
struct UserPayConf;

// The group's button shows the icon and the countdown of the offer that ends first. It hides while the group is empty.
class GiftGroupButton final : public Component {
public:
    void UpdateGiftGroup();
    // Once a second.
    void UpdateGiftGroupTimeText();

private:
    void OnDisable() override { icon.Release(); }
    void UpdateMinTimeGiftBag();
    int SecondsLeft() const;

    std::vector<const UserPayConf*> userPayConfList;
    const UserPayConf* curMinTimeGiftBagConf = nullptr;
    LoadedChild icon;
};

// The steps of the feature button of one offer, whose key is its `param`.
namespace OfferButton {

bool IsOpen(int key);
bool IsTimed(int key);
float OverTime(int key);
void Click(int key);
void Refresh(FunctionOpenCheck& button);

}  // namespace OfferButton

// Loads an offer's animated icon behind the other children of `button`, and loops the offer's clip on it.
void ShowOfferIcon(LoadedChild& icon, Object* button, const UserPayConf& offer);

}  // namespace bellhop
