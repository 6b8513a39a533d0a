#pragma once

#include "level/facilities/Machine.h"

namespace bellhop {

// A place where an item that a guest has left can be seen. Without a renderer it never holds anything.
class DropOffShow {
public:
    explicit DropOffShow(SpriteRenderer* renderer = nullptr);

    void Show(int id, bool half);
    void Hide();
    bool HasShow() const { return curId != 0; }
    bool HasHalfShow() const { return halfShow; }
    int GetShowId() const { return curId; }

private:
    Ref<SpriteRenderer> itemRoot;
    int curId = 0;
    bool halfShow = false;
};

// The shelf on which guests leave things for the waiter to take to their rooms. He takes them in turn.
class DropOff final : public Machine {
public:
    const std::vector<DropOffShow>& Drops() const { return drops; }
    // A free place, or null.
    DropOffShow* GetFirstNotShowDrop();

    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void ResetData() override;

private:
    void OnCreate() override;
    DropOffShow* GetFirstShowDrop();

    std::vector<DropOffShow> drops;
    int firstDropIndex = 0;
};

}  // namespace bellhop
