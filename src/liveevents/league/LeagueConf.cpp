/*
 * Turns rows of the two league tables into structs and looks up the gift for a place on the board.
 * Both row types share a reader that splits a pair list into two parallel vectors, so an index
 * found in one is used on the other. A day row also gets a usable flag once its cells have been
 * read.
 */
#include "liveevents/league/LeagueConf.h"

#include "core/tables/StringConfMgr.h"
#include "liveevents/EventSupport.h"
#include "liveevents/league/LeagueCompontent.h"

namespace bellhop {
namespace {

// "100,gift_a|250,gift_b"
void ReadGiftPairs(const Cells& cells, std::string_view text, std::vector<int>& numbers,
                   std::vector<std::string>& gifts) {
    if (text.empty()) return;
    for (const std::string_view group : Split(text, '|')) {
        const std::vector<std::string_view> pair = Split(group, ',');
        const std::optional<int> number = pair.size() == 2 ? TryParse<int>(pair[0]) : std::nullopt;
        // Stops at the first bad group. Pairs read before it stay, and the vectors keep equal
        // length because both are appended together.
        if (!number) return cells.Report(Format("\"{}\" is not a number and a gift pack", group));
        numbers.push_back(*number);
        gifts.emplace_back(pair[1]);
    }
}

}  // namespace

void GatherConf::SetProperty(Cells& cells) {
    std::string allScoreFlag;
    std::string allScorePairs;
    std::vector<int> all;
    std::vector<int> rank;
    cells.Read(id, target, nums, gifts, res, language, std::ignore, allScoreFlag, allScorePairs, all, rank);
    hasall = allScoreFlag == "1";
    ReadGiftPairs(cells, allScorePairs, allscoregress, allScoreGifts);
    // A shorter list leaves the steps at 0, which the usable check turns down.
    if (all.size() >= 5) robot = {all[0], {all[1], all[2]}, {all[3], all[4]}};
    if (rank.size() >= 9)
        rankrobot = {rank[0], {rank[1], rank[2]}, {rank[3], rank[4]}, rank[5], rank[6], rank[7], rank[8]};

    const bool countedInLevels =
        target == TargetTpye::MatchKey || target == TargetTpye::Like || target == TargetTpye::Smile;
    // The counts cover fixed indexes used elsewhere, such as res[2] and language[1].
    usable = countedInLevels && !nums.empty() && !gifts.empty() && res.size() >= 3 && language.size() >= 2 &&
             rankrobot.onlineStep > 0 && rankrobot.offlineStep > 0 &&
             (!hasall || (!allscoregress.empty() && robot.step > 0));
    if (!usable) cells.Report("it does not describe a whole league day");
}

void LeagueRankConf::SetProperty(Cells& cells) {
    std::string nameId;
    std::string bands;
    cells.Read(id, icon, nameId, uplv, downlv, bands, rankcount);
    if (const std::optional<int> stringId = TryParse<int>(nameId)) name = Localized(*stringId);
    ReadGiftPairs(cells, bands, giftRanks, rankgifts);
}

const GiftPackConf* LeagueRankConfMgr::GetCurRankGift(int rank) {
    const LeagueRankConf* tier = LeagueCompontent::Instance().curRankConf;
    for (size_t band = 0; tier && band < tier->giftRanks.size(); ++band) {
        // Bands must rise: with last places 1, 3 and 10, rank 2 fails the first and takes the
        // second.
        if (tier->giftRanks[band] >= rank) return FindGift(tier->rankgifts[band]);
    }
    return nullptr;
}

}  // namespace bellhop
