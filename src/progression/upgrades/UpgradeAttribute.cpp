/*
 * Works out which statistics of an installation its upgrades change, and draws one of them in a
 * row of the upgrade window. AttributesOf takes the lists gathered by StatisticsOf, drops those
 * with nothing to compare, and reduces the rest to a current value, a next value and two shares of
 * the bar. SetAttributeValue then puts one such result on screen. A next value of 0 carries the
 * meaning "no further level" from the first step to the last.
 */
#include "progression/upgrades/UpgradeAttribute.h"

#include "core/tables/StringConfMgr.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/hotels/HotelRows.h"
#include "ui/UIExp.h"

namespace bellhop {
namespace {

using enum UpgradeAttributeFlowDirection;

constexpr int kCheckInText = 10371;
constexpr int kCheckOutText = 10372;
constexpr int kPriceText = 10373;
constexpr int kBathPriceText = 10771;
constexpr int kWorkTimeText = 10374;
constexpr int kBatchText = 10375;
constexpr int kPatienceText = 10376;

struct Statistic {
    std::vector<float> byLevel;
    int text;
    const char* icon;
    UpgradeAttributeFlowDirection direction = RIGHT;
};

std::vector<Statistic> StatisticsOf(const HotelInstallationConf& row) {
    const auto floats = [](const std::vector<int>& list) { return std::vector<float>(list.begin(), list.end()); };
    const bool bath = row.installationType == HotelInstallationType::BathHouse;
    std::vector<float> extraPatience;
    // Patience is shown as the gain over level 1: waits of 10, 12 and 15 become 0, 2 and 5.
    for (const float seconds : row.ordersWaitTime) extraPatience.push_back(seconds - row.ordersWaitTime.front());
    return {{floats(row.checkInRewards), kCheckInText, "Layer-4"},
            {floats(row.checkOutRewards), kCheckOutText, "Layer-5"},
            {floats(row.golds), bath ? kBathPriceText : kPriceText, bath ? "Layer-7" : "Layer-8"},
            {row.workTimes, kWorkTimeText, "Layer-2", LEFT},
            {floats(row.count), kBatchText, "Layer-6"},
            {extraPatience, kPatienceText, "Layer-3"}};
}

}  // namespace

std::vector<AttributeValue> AttributesOf(const HotelInstallationConf& row, int level, int maxLevel) {
    const bool hasNext = level < maxLevel;
    std::vector<AttributeValue> values;
    for (const auto& [byLevel, text, icon, direction] : StatisticsOf(row)) {
        // Only the ends are compared, so a list that starts and finishes on the same value counts
        // as unchanged.
        if (byLevel.size() < 2 || byLevel.front() == byLevel.back()) continue;
        // The full bar is the best level of a growing statistic, or the first level of a shrinking
        // one.
        const float whole = direction == LEFT ? byLevel.front() : byLevel.back();
        // hasNext counts as 1 here: level 3 of 5 needs four entries, level 5 of 5 needs five. A
        // whole of 0 would be divided by below.
        if (whole == 0 || level < 1 || std::ssize(byLevel) < level + hasNext) {
            Log::Error("installation {}: the statistic of string {} has no value to show at level {}", row.id, text,
                       level);
            continue;
        }
        const float current = byLevel[level - 1];
        const float next = hasNext ? byLevel[level] : 0;
        // Positive for an improvement either way. Work times of 10, 8 and 5 at level 1 give a gain
        // of 2, an increment of 0.2 and a progress of 1.
        const float gain = direction == LEFT ? current - next : next - current;
        values.push_back({text, icon, current, next, gain / whole, current / whole, direction});
    }
    return values;
}

void UpgradeAttribute::SetAttributeValue(const AttributeValue& value) {
    UIExp::setSprite(Require<Image>("imgAttributeIcon"), value.icon, true);
    UIExp::setText(Require<Text>("objValue/txtCurrentValue"), value.current);
    UIExp::setText(Require<Text>("objValue/txtNextValue"), value.next);
    UIExp::setText(Require<Text>("txtDes"), Localized(value.text));
    for (const char* path : {"objValue/txtNextValue", "objValue/objSign", "objAnimTip"})
        Require(path)->SetActive(value.next > 0);

    Image* bar = Require<Image>("imgAttributeProgress");
    if (value.next <= 0) return bar->SetFill(1);
    if (value.direction != DEfult) {
        const bool shrinks = value.direction == LEFT;
        Image* flowBg = Require<Image>("objAnimTip/flowBg");
        // The solid bar takes the shorter length and the flow the longer one, so the difference
        // shows between them. With progress 1 and increment 0.2, a shrinking bar fills to 0.8 and
        // its flow to 1; with 0.5 and 0.25, a growing one fills to 0.5 and 0.75.
        bar->SetFill(shrinks ? value.progress - value.increment : value.progress);
        flowBg->SetFill(shrinks ? value.progress : value.progress + value.increment);
        // Mirroring both turns the flow round, and leaves the fill starting on the left.
        for (Object* mirrored : {Require("objAnimTip"), flowBg->GetObject()})
            mirrored->SetLocalScale({shrinks ? -1.0f : 1.0f, 1});
    }
    Require<Animator>("objAnimTip")->Play("flow");
}

}  // namespace bellhop
