#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/OrderedMap.h"

// Between separated texts and numbers. An empty text gives an empty result. A piece that is no number is logged, with
// the text that it came from, and read as 0.
namespace bellhop::StringUtils {

std::vector<int> ConvertStrToIntList(std::string_view text, char separator = ',');
std::vector<float> ConvertStrToFloatList(std::string_view text, char separator = ',');
std::vector<std::string> ConvertStrToStringList(std::string_view text, char separator = ',');
std::string ConvertIntListToStr(const std::vector<int>& numbers, char separator);

// "1,2;3,4" with ';' between the pairs and ',' within them.
OrderedMap<int, int> ConvertStrToDicInt_Int(std::string_view text, char between, char within = ',');
OrderedMap<int, float> ConvertStrToDicInt_Float(std::string_view text, char between, char within = ',');
// Groups of comma ints, by position.
std::vector<std::vector<int>> ConvertStrToDBKey_ListInt(std::string_view text, char between);

inline constexpr auto& ConvertStrToIntArray = ConvertStrToIntList;
inline constexpr auto& ConvertStrToFloatArray = ConvertStrToFloatList;
inline constexpr auto& ConvertStrToDBKey_IntArray = ConvertStrToDBKey_ListInt;

// At most seven significant digits, so that 0.1f * 100 reads "10".
std::string FloatToText(float value);

}  // namespace bellhop::StringUtils
