/*
 * Reads the rows of the store table and arranges those on sale into the store window's two pages.
 * UpdateShowConifgs rebuilds both pages from the pass's state, the player's highest level and the
 * table's order. The pages hold pointers to the rows, so the rows must stay in place while a page
 * is in use.
 */
#include "offers/store/StoreConf.h"

#include "core/tables/StringConfMgr.h"
#include "core/util/VUtils.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"

namespace bellhop {
namespace {

constexpr int kFirstFeaturedBundle = 61;
constexpr int kSecondFeaturedBundle = 62;
// Four cells of two places, less the place of the "more" button.
constexpr size_t kShortPagePlaces = 7;

// Starts a new cell at each even index, so singles never join a bundle's cell. Five singles with
// `atMost` 3 give one cell of two and one of one.
void AppendInPairs(std::vector<StoreConfMgr::CellRow>& page, const StoreConfMgr::CellRow& singles, size_t atMost) {
    for (size_t i = 0; i < std::min(atMost, singles.size()); ++i) {
        if (i % 2 == 0) page.emplace_back();
        page.back().push_back(singles[i]);
    }
}

}  // namespace

void StoreConf::SetProperty(Cells& cells) {
    std::optional<int> desId;
    cells.Read(id, type, itemId, num, price, originalPrice, firstDouble, icon, mostPopular, desId, firstOpen,
               storeGoods, unlocklevel);
    // The cell holds a string id, and `des` keeps the text as localized at reading. Without an id
    // it stays empty.
    if (desId) des = Localized(*desId);
}

bool StoreConf::IsDoublePending() const {
    return firstDouble == 1 && !GlobCompontents::Instance().CheckFirstRecharge(id);
}

int StoreConf::FirstCount() const {
    return EntryOf(num, 0, Format("table store, row {}", id));
}

void StoreConfMgr::UpdateShowConifgs() {
    BattlePassCompontent& pass = BattlePassCompontent::Instance();
    AllConfigs.clear();
    if (pass.OpenStatus && !pass.HasBuy()) {
        for (const StoreConf& row : GetAllModel()) {
            if (row.id == pass.GoldStoreid) AllConfigs.assign(1, {&row});
        }
    }
    // Both pages start with the pass, if it is open and not yet bought.
    FirstOpenConfigs = AllConfigs;

    CellRow singles;
    for (const StoreConf& row : GetAllModel()) {
        if (row.storeGoods != 1 || row.id == pass.GoldStoreid) continue;
        if (!row.IsBundle()) {
            singles.push_back(&row);
            continue;
        }
        canFirstOpen = row.unlocklevel <= LevelCompontents::Instance().CurMaxLevel;
        if (!canFirstOpen) continue;
        AllConfigs.push_back({&row});
        // The second bundle gets in while the short page has at most one cell, so the pass and the
        // first bundle together keep it out.
        if (row.id == kFirstFeaturedBundle || (row.id == kSecondFeaturedBundle && FirstOpenConfigs.size() <= 1))
            FirstOpenConfigs.push_back({&row});
    }
    AppendInPairs(AllConfigs, singles, singles.size());
    // Each bundle cell costs two places: two bundles leave 7 - 4 = 3 singles. The bundles must
    // stay at three or fewer, as a fourth would wrap the unsigned result.
    AppendInPairs(FirstOpenConfigs, singles, kShortPagePlaces - 2 * FirstOpenConfigs.size());
}

std::string PriceText(int yuan) {
    constexpr int kPriceText = 10686;
    return Localized(kPriceText, yuan);
}

}  // namespace bellhop
