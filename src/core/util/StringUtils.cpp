/*
 * Converts delimited text to lists and maps of numbers, and back. The public functions mostly
 * choose a number type and separators for shared templates, which cut the text, parse each piece
 * and log what fails. A bad piece does not stop the rest from being read.
 */
#include "core/util/StringUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"

namespace bellhop::StringUtils {
namespace {

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    // Empty text means no items at all. Unlike in Cells, empty pieces between separators are kept.
    return text.empty() ? std::vector<std::string_view>() : Split(text, separator);
}

template <class T>
T Number(std::string_view piece, std::string_view text) {
    T value = 0;
    if (!ParseValue(piece, value)) Log::Error(R"("{}" in "{}" is not a number)", piece, text);
    return value;
}

template <class T>
std::vector<T> Numbers(std::string_view text, char separator) {
    std::vector<T> numbers;
    // A piece that fails to parse still takes its place, so "1,x,3" gives three numbers and the
    // later positions do not shift.
    for (std::string_view piece : Pieces(text, separator)) numbers.push_back(Number<T>(piece, text));
    return numbers;
}

template <class T>
OrderedMap<int, T> Pairs(std::string_view text, char between, char within) {
    OrderedMap<int, T> map;
    for (std::string_view group : Pieces(text, between)) {
        const auto pieces = Split(group, within);
        const int key = Number<int>(pieces[0], text);
        // The first pair of a key wins: "1:5;1:7", cut at ';' and ':', keeps 5 and logs the second
        // group. Pieces after the second are ignored.
        if (pieces.size() < 2 || map.Contains(key)) {
            Log::Error(R"("{}" in "{}" is no pair, or repeats a key)", group, text);
        } else {
            map.Set(key, Number<T>(pieces[1], text));
        }
    }
    return map;
}

}  // namespace

std::vector<int> ConvertStrToIntList(std::string_view text, char separator) {
    return Numbers<int>(text, separator);
}

std::vector<float> ConvertStrToFloatList(std::string_view text, char separator) {
    return Numbers<float>(text, separator);
}

std::vector<std::string> ConvertStrToStringList(std::string_view text, char separator) {
    const auto pieces = Pieces(text, separator);
    // Copies the pieces into strings of their own, so the result may outlive `text`.
    return {pieces.begin(), pieces.end()};
}

std::string ConvertIntListToStr(const std::vector<int>& numbers, char separator) {
    std::string text;
    // Empty text marks the first number, which gets no separator before it.
    for (const int number : numbers) text += text.empty() ? Format("{}", number) : Format("{}{}", separator, number);
    return text;
}

OrderedMap<int, int> ConvertStrToDicInt_Int(std::string_view text, char between, char within) {
    return Pairs<int>(text, between, within);
}

OrderedMap<int, float> ConvertStrToDicInt_Float(std::string_view text, char between, char within) {
    return Pairs<float>(text, between, within);
}

std::vector<std::vector<int>> ConvertStrToDBKey_ListInt(std::string_view text, char between) {
    std::vector<std::vector<int>> groups;
    // The inner separator is fixed, so `between` has to differ from ','. With ';', "1,2;3" gives
    // {1,2} and {3}, and an empty group gives an empty list in its place.
    for (std::string_view group : Pieces(text, between)) groups.push_back(Numbers<int>(group, ','));
    return groups;
}

std::string FloatToText(float value) {
    // Seven significant digits hide the rounding noise of a float: 0.1f gives "0.1". Larger
    // numbers switch to an exponent, as 12345678 gives "1.234568e+07".
    return Format("{:.7g}", value);
}

}  // namespace bellhop::StringUtils
