/*
 * Splits the head table into avatars and frames and answers questions about both. InitData fills
 * the two lists and must run before the lookups by index, the random picks and the sprites. The
 * lock test goes to the table itself.
 */
#include "progression/profile/HeadCompontent.h"

#include <algorithm>

#include "core/save/DataUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {
namespace {

int RandomId(const std::vector<const HeadConf*>& rows) {
    // Range has to leave out its upper bound: three rows give index 0, 1 or 2.
    return rows.empty() ? 0 : rows[Random::Range(0, static_cast<int>(rows.size()))]->id;
}

std::string SpriteOf(int id, const std::vector<const HeadConf*>& rows) {
    if (const auto row = std::ranges::find(rows, id, &HeadConf::id); row != rows.end()) return (*row)->res;
    Log::Error("table head has no row {} of that kind", id);
    return rows.empty() ? "" : rows.front()->res;
}

}  // namespace

void HeadCompontent::InitData() {
    curSelectedIndex.SetValue(kNone);
    curSelectedTp = HeadType::Avatar;
    // Cleared first so that a second call does not list the rows twice. The lists hold pointers
    // into the table and own nothing.
    HeadConfs.clear();
    HeadBoxConfs.clear();
    for (const HeadConf& row : HeadConfMgr::Instance().GetAllModel())
        (row.IsAvatar() ? HeadConfs : HeadBoxConfs).push_back(&row);
}

const std::vector<const HeadConf*>& HeadCompontent::SelectedConfs() const {
    return curSelectedTp == HeadType::Avatar ? HeadConfs : HeadBoxConfs;
}

const HeadConf* HeadCompontent::GetHeadConfByIndex(int idx) const {
    return EntryOf(SelectedConfs(), idx, "table head");
}

bool HeadCompontent::CheckHeadUnLock(int id) const {
    const HeadConf* row = HeadConfMgr::Instance().GetModel(id);
    if (!row) return false;
    if (row->getpath == GetPath::Other) return DataUtils::GetStringData(PlayerPrefsKey::HeadHold, id) == "1";
    // The level itself must be passed: an unlockLevel of 10 needs a CurMaxLevel of 11 or more.
    // Without a level the row stays locked.
    return row->unlockLevel && *row->unlockLevel < LevelCompontents::Instance().CurMaxLevel;
}

int HeadCompontent::RandomHead() const {
    return RandomId(HeadConfs);
}

int HeadCompontent::RandomHeadBox() const {
    return RandomId(HeadBoxConfs);
}

std::string HeadCompontent::HeadSprite(int id) const {
    return SpriteOf(id, HeadConfs);
}

std::string HeadCompontent::HeadBoxSprite(int id) const {
    return SpriteOf(id, HeadBoxConfs);
}

}  // namespace bellhop
