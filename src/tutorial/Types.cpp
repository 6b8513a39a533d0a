/*
 * Registers the guide's step runner and its overlay hole as component types.
 */
#include "tutorial/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "tutorial/GuideGroupModel.h"

namespace bellhop {

void RegisterTutorialTypes() {
    ComponentTypes::Register<GuideGroupModel, HoleImage>();
}

}  // namespace bellhop
