#include "tutorial/GuideCondition.h"

#include "engine/base/Format.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {

bool GuideConditionData::Matches(GuideCondition reported, std::string_view reportedParam) const {
    using enum GuideCondition;
    if (condition == None || condition != reported) return false;
    const bool namesLevel = (condition == OnWinShow || condition == OnWinHide || condition == OnWinShowEnd) && param.find(',') != param.npos;
    return namesLevel ? param == Format("{},{}", reportedParam, LevelCompontents::Instance().curLevel) : param == reportedParam;
}

bool ParseValue(std::string_view text, GuideConditionData& data) {
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2 || !ParseValue(words[0], data.condition)) return false;
    data.param = words.size() > 1 ? words[1] : "";
    return true;
}

}  // namespace bellhop
