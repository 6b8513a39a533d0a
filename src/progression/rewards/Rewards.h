#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Callback.h"

namespace bellhop {

struct GiftPackConf;

// How every feature pays: it grants the items, then shows them in the reward popup, which never grants.
namespace Rewards {

// Granting these would give the player something.
bool HasAnyItem(const std::vector<int>& ids);
// Null, with an error, for a bundle that is missing or would give nothing.
const GiftPackConf* FindPayable(std::string_view bundleId);

// Lists of unequal length are logged, and nothing is granted.
void Grant(const std::vector<int>& ids, const std::vector<int>& counts);
// `closed` runs once the popup has gone.
void Show(const std::vector<int>& ids, const std::vector<int>& counts, Action closed = {},
          std::string_view parentWin = {});
// Both. Without a bundle nothing happens, and the answer is false.
bool Pay(const GiftPackConf* bundle, Action closed = {});

}  // namespace Rewards
}  // namespace bellhop
