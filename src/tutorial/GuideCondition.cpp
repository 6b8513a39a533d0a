/*
 * Matches what the game reports against the conditions guides wait for, and reads such conditions
 * from text.
 */
#include "tutorial/GuideCondition.h"

#include "engine/base/Format.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {

std::string GuideConditionData::ChangeParam(std::string_view reportedParam) const {
    using enum GuideCondition;
    // With "ShopWin,3" here, a report of "ShopWin" at level 3 becomes "ShopWin,3" and matches; at
    // level 4 it does not.
    const bool namesLevel = (condition == OnWinShow || condition == OnWinHide || condition == OnWinShowEnd) &&
                            param.find(',') != param.npos;
    return namesLevel ? Format("{},{}", reportedParam, LevelCompontents::Instance().curLevel)
                      : std::string(reportedParam);
}

bool GuideConditionData::CheckCondition(GuideCondition reported, std::string_view reportedParam) const {
    // None is excluded, so an unset condition never matches.
    return condition != GuideCondition::None && condition == reported && ChangeParam(reportedParam) == param;
}

bool ParseValue(std::string_view text, GuideConditionData& data) {
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2 || !ParseValue(words[0], data.condition)) return false;
    // A condition without a second word clears any earlier parameter.
    data.param = words.size() > 1 ? words[1] : "";
    return true;
}

}  // namespace bellhop
