/*
 * Reads the guide list and the saved progress, which may arrive in either order, and sorts the
 * unfinished groups into a main line and free ones once both are there. Reports then go to the
 * running group or start the next one, and those that come during a load wait in a queue that a
 * timer replays one by one. A finished group has to be saved before it is ended, because only
 * saving takes it off its list.
 */
#include "tutorial/GuideCompontent.h"

#include <algorithm>

#include "core/assets/ResMgr.h"
#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/util/StringUtils.h"
#include "core/util/VUtils.h"
#include "engine/platform/Json.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideGroupModel.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr const char* kListAddress = "Assets/JsonDatas/GuideDatas.json";

// "Assets/Guides/First.prefab" gives "First". Without a slash, rfind returns npos, and adding 1
// wraps to 0, so nothing is cut off the front.
std::string StemOf(std::string_view address) {
    address.remove_prefix(address.rfind('/') + 1);
    return std::string(address.substr(0, address.find('.')));
}

// The condition is a number, or its name.
GuideConditionData ReadCondition(const Json& json) {
    const Json& kind = json["condition"];
    const auto condition = TryParse<GuideCondition>(kind.IsString() ? kind.AsString() : std::to_string(kind.AsInt()));
    if (!condition) Log::Error("{}: there is no condition {}", kListAddress, kind.Dump());
    // An unknown condition becomes None, which CheckCondition never matches, so the group cannot
    // start through it.
    return {condition.value_or(GuideCondition::None), json["param"].AsString()};
}

}  // namespace

bool GuideCompontent::GuideJsonInfo::StartsOn(GuideCondition condition, std::string_view param) const {
    return showCondition.CheckCondition(condition, param) || orShowCondition.CheckCondition(condition, param);
}

// Any number in the start parameter is taken for a level.
bool GuideCompontent::GuideJsonInfo::IsBehind(int level) const {
    using enum GuideCondition;
    const GuideCondition kind = showCondition.condition;
    // A group that follows another has no level in its first condition, so the level is looked for
    // in the alternative one.
    std::optional<int> gate = TryParse<int>(kind == OnLastHide ? orShowCondition.param : showCondition.param);
    if (kind == OnWinShow || kind == OnWinHide || kind == OnWinShowEnd) {
        const auto parts = Split(showCondition.param, ',');
        // "ShopWin,3" gives level 3, and "ShopWin" alone gives none, so such a group is never
        // behind.
        gate = parts.size() == 2 && TryParse<int>(parts[1]) ? TryParse<int>(parts[1]) : TryParse<int>(parts[0]);
    }
    // Strictly less: a group for level 3 is still due at level 3 and dropped from level 4 on.
    return gate && *gate < level;
}

// The callback runs after a failed read as well, so start-up goes on without the tutorial.
void GuideCompontent::InitGuideConfig(Action done) {
    ResMgr::Instance().LoadAssetAsync<TextAsset>(kListAddress, {this, [this, done](Asset<TextAsset> file) {
                                                                    ReadList(file.get());
                                                                    SortList();
                                                                    done();
                                                                }});
}

void GuideCompontent::ReadList(const TextAsset* file) {
    const std::optional<Json> list = file ? Json::Parse(file->text) : std::nullopt;
    if (!list || !(*list)["infos"].IsArray()) {
        Log::Error("{} cannot be read, so there is no tutorial", kListAddress);
        return SwitchOff();
    }
    // Marks the list as read even if it has no entries, which SortList needs to know.
    guideinofs.emplace();
    for (const Json& info : (*list)["infos"].Items()) {
        guideinofs->push_back({info["name"].AsString(), ReadCondition(info["showCondition"]),
                               ReadCondition(info["orShowCondition"]), info["free"].AsBool()});
    }
}

void GuideCompontent::InitData() {
    progressLoaded = true;
    SortList();
}

// Called after the list is read and again after the progress is loaded; the earlier call returns
// here, and the later one does the work.
void GuideCompontent::SortList() {
    if (!swith || !progressLoaded || !guideinofs) return;
    guiderecords = StringUtils::ConvertStrToStringList(DataUtils::GetStringData(PlayerPrefsKey::GUIDE), '-');
    for (GuideJsonInfo& info : *guideinofs) {
        // Progress is written as stems, but a record holding the full name counts too.
        const bool done = Contains(guiderecords, StemOf(info.name)) || Contains(guiderecords, info.name);
        if (!done && !info.IsBehind(LevelCompontents::Instance().curLevel))
            (info.free ? totalFreeGuideSteps : totalGuideSteps).push_back(std::move(info));
    }
    // The entries have been moved out, and the reset makes any further call return at the top.
    guideinofs.reset();
    sorted = true;
    // With nothing left to show, the tutorial goes off, and HasComplate then answers true for
    // every name.
    swith = !totalGuideSteps.empty() || !totalFreeGuideSteps.empty();
}

void GuideCompontent::AttachCondition(GuideCondition condition, std::string_view param, bool lastwait) {
    // Reports made before the list is sorted are dropped, not queued.
    if (!swith || !sorted) return;
    // A new report also waits behind older ones, so as not to overtake them. A replayed one passes
    // lastwait, or it would be queued again for as long as others remain.
    if (loads > 0 || (!lastwait && !waitGuideConditions.empty()))
        return waitGuideConditions.push_back({condition, std::string(param)});
    // The running group hears the report first. If that ends it, the test below lets the same
    // report start the next group.
    if (curGroup) curGroup->Attach(condition, param);
    // A group that comes up while another runs stays in its list, for a later report.
    if (Guideing()) return;
    if (const GuideJsonInfo* group = GroupStartingOn(condition, param)) StartGroup(group->name);
}

// A waiting report rules this out, because a new one would be queued behind it instead of starting
// a group.
bool GuideCompontent::WouldStart(GuideCondition condition, std::string_view param) const {
    return swith && sorted && !Guideing() && waitGuideConditions.empty() && GroupStartingOn(condition, param);
}

// A free group before the head of the main line.
const GuideCompontent::GuideJsonInfo* GuideCompontent::GroupStartingOn(GuideCondition condition,
                                                                       std::string_view param) const {
    const auto startsNow = [=](const GuideJsonInfo& info) { return info.StartsOn(condition, param); };
    if (const auto free = std::ranges::find_if(totalFreeGuideSteps, startsNow); free != totalFreeGuideSteps.end())
        return &*free;
    return !totalGuideSteps.empty() && startsNow(totalGuideSteps.front()) ? &totalGuideSteps.front() : nullptr;
}

// Clicks stay blocked and reports are queued until OnGuideLoaded undoes both. The callback keeps
// its own copy of the name, because SaveGroup erases the entry it came from.
void GuideCompontent::StartGroup(const std::string& name) {
    ++loads;
    WindowMgr::Instance().SetClickStatus(false);
    ResMgr::Instance().InstantiateAsync(name, {this, [this, name](Object* group) { OnGuideLoaded(group, name); }},
                                        WindowMgr::Instance().TipPanel());
}

void GuideCompontent::OnGuideLoaded(Object* group, const std::string& name) {
    --loads;
    WindowMgr::Instance().SetClickStatus(true);
    curGroup = group ? group->GetComponent<GuideGroupModel>() : nullptr;
    if (curGroup) {
        curGroup->Begin();
    } else {
        ResMgr::Instance().UnLoadInstance(group);
        // A group that cannot be loaded is recorded as finished; otherwise it would stay at the
        // head of the main line and hold up all groups behind it.
        SaveGroup(name);
        OnGroupEnd();
    }
    ScheduleReplay();
}

void GuideCompontent::ScheduleReplay() {
    // The exchange keeps a single timer pending however often this is called; an empty queue
    // leaves the flag alone.
    if (waitGuideConditions.empty() || std::exchange(replayScheduled, true)) return;
    TimerMgr::Instance().AddTimer(0, {this, &GuideCompontent::AttachWaitCondition}, false);
}

void GuideCompontent::AttachWaitCondition() {
    // Cleared first, so that the call at the end can set a timer for the next report.
    replayScheduled = false;
    const GuideConditionData report = std::move(waitGuideConditions.front());
    waitGuideConditions.pop_front();
    AttachCondition(report.condition, report.param, true);
    ScheduleReplay();
}

// A group that was not saved is still in its list and can start again. curGroup is emptied before
// the event goes out, so listeners no longer see this group as running.
void GuideCompontent::OnGroupEnd() {
    if (totalGuideSteps.empty() && totalFreeGuideSteps.empty()) swith = false;
    if (curGroup) ResMgr::Instance().UnLoadInstance(std::exchange(curGroup, nullptr)->GetObject());
    EvtManager::Instance().DispatchEvent(EvtName::OnGuideEnd);
}

// Expects the full name as listed, and records its stem: after A and B, "Guides/C.prefab" makes
// the saved text "A-B-C".
void GuideCompontent::SaveGroup(const std::string& name) {
    guiderecords.push_back(StemOf(name));
    for (auto* list : {&totalGuideSteps, &totalFreeGuideSteps}) {
        std::erase_if(*list, [&name](const GuideJsonInfo& info) { return info.name == name; });
    }
    std::string text;
    for (const std::string& record : guiderecords) text += (text.empty() ? "" : "-") + record;
    DataUtils::SaveData(PlayerPrefsKey::GUIDE, text);
}

// Compares with the records as they stand, so a group finished in this run is found by its stem,
// not its full name.
bool GuideCompontent::HasComplate(std::string_view groupname) const {
    return !swith || Contains(guiderecords, groupname);
}

void GuideCompontent::SkipTo(std::string_view guide) {
    const auto isWanted = [guide](const GuideJsonInfo& info) {
        return info.name == guide || StemOf(info.name) == guide;
    };
    // Guarantees that the loop meets the wanted group before the list runs empty. The loop passes
    // a copy of the name, since SaveGroup erases the entry that holds it.
    if (std::ranges::none_of(totalGuideSteps, isWanted)) return;
    while (!isWanted(totalGuideSteps.front())) SaveGroup(std::string(totalGuideSteps.front().name));
}

}  // namespace bellhop
