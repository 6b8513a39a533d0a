#pragma once

#include "ui/lists/VScrollView.h"

// The cells of the store's list.
namespace bellhop {

struct StoreConf;

// One column of the store: a bundle, or two places for single goods, the free diamonds and the "more" button.
class StoreCell final : public VScrollCell {
public:
    void OnShow(int idx) override;

private:
    void CacheComponents() override;
};

// A pack of diamonds.
class SingleGoodsCell final : public Component {
public:
    void SetData(const StoreConf& conf);

private:
    void OnCreate() override;

    const StoreConf* curConf = nullptr;
};

// A bundle of diamonds and items, or the card that leads to the pass's paid track.
class CollectionGoodsCell final : public Component {
public:
    // `index`, the cell's place in the list, picks its colour.
    void SetData(const StoreConf& conf, int index);

private:
    void OnCreate() override;
    bool IsPass() const;
    void ShowItems();
    void OnClickShop();

    const StoreConf* curConf = nullptr;
};

// One item of a bundle.
class StoreObjItemScript final : public Component {
public:
    void SetData(int id, int num);
};

}  // namespace bellhop
