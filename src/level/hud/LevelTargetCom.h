#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace bellhop {

// Of the children <prefix>Throw, <prefix>LoseOrder and <prefix>LoseGuest, shows those that are conditions of the
// current level. False when there is none.
bool ShowConditions(const Object& parent, std::string_view prefix);

// The current level's target and conditions, as a part of a window: what is asked before the level, and what was
// missed after a loss. A tap on an icon explains it.
class LevelTargetCom final : public Tracked {
public:
    void Init(Object* node, std::string_view pw);
    void UpdateData();

private:
    void OnClickTarget();

    Ref<Object> root;
    Ref<Object> targets;
    std::string parentwin;
};

}  // namespace bellhop
