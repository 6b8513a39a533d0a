/*
 * Answers the gateway's calls on a desktop run. Questions get a fixed value or the engine's
 * version at once, actions return null, and an unknown name throws, which the gateway catches and
 * logs.
 */
#include "host/bridge/DesktopHost.h"

#include "core/startup/ProTocolWin.h"
#include "core/util/VLogger.h"
#include "engine/platform/Engine.h"
#include "host/bridge/SDKInterface.h"

namespace bellhop {

Json DesktopHost::Call(std::string_view method, const std::optional<std::string>& argument) {
    if (method == "getChannelName") return SDKInterface::kLocalChannel;
    if (method == "isReadyLogin") return true;
    if (method == "isSupportLogout" || method == "isSupportExit") return false;
    if (method == "getWelkSdkVersionName") return Engine::Version();
    if (method == "getUserId") return 0;

    if (method == "init") {
        // The message is posted, so it arrives after this call has returned. Its handler goes on
        // only for the exact text "true".
        Send("OnSdkInit", "true");
    } else if (method == "showPrivacyPolicyDetail") {
        ProTocolWin::OpenPrivacyPolicy();
    } else if (method == "showUserProtocolDetail") {
        ProTocolWin::OpenUserAgreement();
    } else if (method == "customEvent") {
        VLogger::Log("customEvent " + argument.value_or(""));
    } else if (method != "queryPayOrderInfo") {  // purchases are delivered at once, so none is ever owed
        throw std::runtime_error("the desktop host has no such method");
    }
    return {};
}

}  // namespace bellhop
