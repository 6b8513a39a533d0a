#pragma once

#include <string_view>

namespace bellhop {

inline constexpr std::string_view kMailScene = "MailBackStage";
inline constexpr std::string_view kRankingScene = "TestDemo";

// Makes the components of the back office and the developer aids known by name. The game is built without them.
void RegisterToolsTypes();

}  // namespace bellhop
