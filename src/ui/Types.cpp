/*
 * Registers the windows of the UI with WindowMgr and its other components with ComponentTypes, all
 * in one call.
 */
#include "ui/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/animation/ClipEventAttach.h"
#include "ui/animation/JumpingNumberTextComponent.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/animation/WinPopAni.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/controls/VButton.h"
#include "ui/lists/VScrollView.h"
#include "ui/popups/SurePopWin.h"
#include "ui/popups/Tips.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void RegisterUiTypes() {
    WindowMgr::Register<SurePopWin, NetConectWin>();
    ComponentTypes::Register<ClipEventAttach, WinPopAni, JumpingNumberTextComponent, SpineAniHandle>();
    ComponentTypes::Register<VButton, IntervalButton, VClickBox, AutoSizeImage>();
    ComponentTypes::Register<VScrollView, VScrollCell, VHorizontalLayoutGroup>();
    // LoadingWin goes to ComponentTypes in spite of its name, unlike the two windows registered
    // with WindowMgr above.
    ComponentTypes::Register<AlertTipPopUp, DesTip, LoadingWin>();
}

}  // namespace bellhop
