#pragma once

#include <string_view>
#include <vector>

// The small sums and look-ups that several live events share.
namespace bellhop {

struct GiftPackConf;

// From now to a saved time; 0 for an empty or malformed one.
double SecondsUntil(std::string_view stamp);
// Both ends included.
int RandomBetween(int least, int most);
// In yuan; 0, with an error, for a store row that does not exist.
int PriceOf(int storeId);
// Null, with an error, for a gift pack that does not exist.
const GiftPackConf* FindGift(std::string_view key);
// The player is looking at the hotel, with no popup and no guide.
bool MainScreenIsIdle();

// The items of several gift packs added up, in the order in which each first appeared.
struct MergedGifts {
    void Add(const GiftPackConf* gift);

    std::vector<int> ids;
    std::vector<int> counts;
};

}  // namespace bellhop
