#pragma once

#include <vector>

#include "core/tables/TableManager.h"
#include "core/util/StringUtils.h"
#include "engine/base/Format.h"

namespace bellhop {

class Text;

struct StringConf {
    void SetProperty(Cells& cells);

    int id = 0;
    std::string chinese;  // with its backslash escapes undone; the English column is a gloss for maintainers
};

// Every text that the player reads and that no template holds.
class StringConfMgr final : public TableManager<StringConf, StringConfMgr> {
public:
    StringConfMgr() : TableManager("string") {}

    // Empty for a missing row.
    std::string GetLanguage(int id);
    // With {0}, {1}, ... filled in.
    std::string GetLanguage(int id, const std::vector<std::string>& arguments);
};

// The short way to a text of the table: `Localized(kLevelNumber, 12)`.
template <class... Args>
std::string Localized(int id, const Args&... args) {
    [[maybe_unused]] const auto toText = []<class T>(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return StringUtils::FloatToText(value);
        } else {
            return Format("{}", value);
        }
    };
    if constexpr (sizeof...(Args) == 0) return StringConfMgr::Instance().GetLanguage(id);
    return StringConfMgr::Instance().GetLanguage(id, {toText(args)...});
}

// Fills a template's texts from the string table before their first frame. An id of 0 leaves its text alone.
class PrefabLanguage final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::vector<Ref<Text>> texts;
    std::vector<int> stringIds;
};

}  // namespace bellhop
