#pragma once

#include "level/facilities/HotelInstallation.h"

namespace bellhop {

// The souvenir shelf, which the waiter fills and the receptionist sells from. Upgrades bring more kinds and more
// places.
class MultiSouvenirs final : public HotelInstallation {
public:
    // One of that kind is on the shelf.
    bool HasNeedId(int needid) const;
    bool NeedIdIsUnLock(int needid) const;
    // A kind that it sells, each half as likely as the one before.
    int GetActiveNeedId() const;

    void OnFightStart() override;
    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void MakeFood(Action action = {}) override;
    void ResetData() override;

private:
    // `lv` is the upgrade level that brings it.
    struct SouvenirsColData {
        int lv;
        Ref<Object> root;
    };
    struct SouvenirsRowData {
        int lv = 0;
        int id = 0;
        Ref<Object> root;
        std::vector<SouvenirsColData> child{};
    };

    void OnCreate() override;
    void ShowRows();
    // Answers whether any place changed.
    bool Stock(bool full);

    std::vector<SouvenirsRowData> souvenirsList;
};

}  // namespace bellhop
