/*
 * Enters the host's types in two separate registries: the ad overlay among the windows, the others
 * among the component types.
 */
#include "host/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "host/ads/AdLoadWin.h"
#include "host/analytics/GuiYinMgr.h"
#include "host/net/HttpUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void RegisterHostTypes() {
    WindowMgr::Register<AdLoadWin>();
    ComponentTypes::Register<HttpUtils, GuiYinMgr>();
}

}  // namespace bellhop
