/*
 * Checks the path of table data from CSV text through typed cells to the managers that look rows
 * up. The first tests take the splitter, the number lists and the string escapes alone; the others
 * supply whole tables and start the game, so that loading and lookup take part. Errors are counted
 * throughout, because malformed data must be reported while the readable rest stays usable.
 */
#include <gmock/gmock.h>

#include "core/assets/ResMgr.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/tables/TableParser.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using TablesTest = GameTest;

TEST(CsvTest, Grammar) {
    using Rows = std::vector<std::vector<std::string>>;
    // Only "\r\n" ends a row: a single "\n" or "\r" belongs to the cell, and a last row without an
    // ending is dropped. An empty line ends the reading once there has been a row, but a leading
    // one gives a row with one empty cell. Quotes protect commas and line ends, and doubled quotes
    // are kept as they are.
    const std::pair<std::string, Rows> cases[] = {{"1,a\r\n2,\r\n", {{"1", "a"}, {"2", ""}}},
                                                  {"1,a\r\n2,b", {{"1", "a"}}},
                                                  {"1,a\n2,b\n", {}},
                                                  {"1,a\r\n\r\n2,b\r\n", {{"1", "a"}}},
                                                  {"\r\n2,b\r\n", {{""}, {"2", "b"}}},
                                                  {"\"x,y\",\"x\r\ny\"\r\n", {{"x,y", "x\r\ny"}}},
                                                  {"\"a\"\"b\",a\"b\r\n", {{"a\"\"b", "a\"b"}}},
                                                  {"a\nb,c\rd\r\n", {{"a\nb", "c\rd"}}},
                                                  {"\"x\"\ry,z\",\"w\"\r\n", {{"x\ry,z", "w"}}}};
    for (const auto& [text, rows] : cases) EXPECT_EQ(TableParser::SplitCsv(text), rows) << text;
}

struct SampleRow {
    // The order of the arguments is the order of the columns, and each argument's type decides how
    // its cell is parsed.
    void SetProperty(Cells& cells) { cells.Read(id, flag, list, groups, weights); }

    int id = 0;
    bool flag = false;
    std::vector<int> list;
    std::vector<std::vector<float>> groups;
    OrderedMap<int, int> weights;
};

struct SampleMgr final : TableManager<SampleRow, SampleMgr> {
    SampleMgr() : TableManager("sample") {}
};

TEST_F(TablesTest, CellsTakeTheirTypesAndMalformedOnesAreReported) {
    // Id 7 occurs twice, and its second row is cut short. Row 8 has a piece that is no number, the
    // key 4 twice and one cell too many.
    Table("sample", "7,1,\"1,,2\",\"1.5,2;3\",\"4,5;6,7\"\n7,true\n8,,\"1,x\",,\"4,5;4,6\",surplus\n");
    StartBare();
    const SampleRow& first = *SampleMgr::Instance().GetModel(7);
    EXPECT_TRUE(first.flag);
    EXPECT_THAT(first.list, ElementsAre(1, 2));
    EXPECT_THAT(first.groups, ElementsAre(ElementsAre(1.5f, 2), ElementsAre(3)));
    EXPECT_EQ(first.weights.Get(6), 7);
    // A lookup by id gives the first of two equal rows, but the full list keeps both. The word
    // "true" does not set a flag; 1 does.
    EXPECT_FALSE(SampleMgr::Instance().GetAllModel()[1].flag);
    EXPECT_THAT(SampleMgr::Instance().GetModel(8)->list, ElementsAre(1));
    EXPECT_EQ(SampleMgr::Instance().GetModel(9), nullptr);
    EXPECT_EQ(TakeErrors(), 3);
}

// Each text is read as a list of ints, one of floats and one of float groups; the errors count the columns reported.
TEST(CellsTest, ListsOfNumbersKeepThePiecesThatParseAndReportTheRest) {
    using Ints = std::vector<int>;
    using Floats = std::vector<float>;
    using Groups = std::vector<std::vector<float>>;
    // In "1,,2.5" the empty piece is skipped silently and only the int column reports 2.5, hence
    // one error. In "x;2,1.5;;y,3" the plain lists split at commas alone, so just 3 parses, while
    // the group column splits at semicolons first and keeps an empty group for "x" but none for
    // the empty text.
    const std::tuple<std::string, Ints, Floats, Groups, int> cases[] = {
        {"1,a,2", {1, 2}, {1, 2}, {{1, 2}}, 3},
        {"a,b", {}, {}, {{}}, 3},
        {"1,,2.5", {1}, {1, 2.5f}, {{1, 2.5f}}, 1},
        {"x;2,1.5;;y,3", {3}, {3}, {{}, {2, 1.5f}, {3}}, 3},
        {"7", {7}, {7}, {{7}}, 0}};
    for (const auto& [text, ints, floats, groups, errors] : cases) {
        Cells cells("sample", {text, text, text});
        Ints readInts;
        Floats readFloats;
        Groups readGroups;
        // The counter runs on through the cases, so only the difference belongs to this one.
        const int before = Log::ErrorCount();
        cells.Read(readInts, readFloats, readGroups);
        EXPECT_EQ(readInts, ints) << text;
        EXPECT_EQ(readFloats, floats) << text;
        EXPECT_EQ(readGroups, groups) << text;
        EXPECT_EQ(Log::ErrorCount() - before, errors) << text;
    }
}

TEST_F(TablesTest, ATableAskedForTooEarlyIsReadOnceItHasArrived) {
    Table("string", "1,late,\n");
    Start();
    // The empty answer must not be remembered, or the row would stay missing after the table has
    // arrived.
    EXPECT_EQ(Localized(1), "");
    Scene::FindByName("LoginActiveWin")->Destroy();
    ResMgr::Instance().InitStartRes();
    RunFrames(3);
    EXPECT_EQ(Localized(1), "late");
}

TEST_F(TablesTest, StringsUndoEscapesAndFillPlaceholders) {
    Table("string", "1,{1}\\n{0}{{}}\\u94C3\\\\,\n2,bad \\q,\n");
    StartBare();
    EXPECT_EQ(Localized(1, 0.1f * 100, "关"), "关\n10{}铃\\");
    EXPECT_EQ(TakeErrors(), 1) << "the bad escape";
    // Placeholder {1} has no argument here; it is left empty and reported.
    EXPECT_EQ(Localized(1, 3), "\n3{}铃\\");
    EXPECT_EQ(TakeErrors(), 1) << "the missing argument";
    EXPECT_EQ(Localized(3), "");
}

TEST(StringConfTest, ABackslashBeforeALetterOfAnyScriptIsMalformed) {
    // An unknown escape of a letter, digit or underscore is dropped with its character and
    // reported, so "\铃铛" leaves "铛". Before punctuation or a space only the backslash goes. In the
    // last case \q is the one error, while \101 and \x41 both give "A".
    const std::tuple<std::string, std::string, int> cases[] = {{"\\铃铛", "铛", 1},
                                                               {"\\é\\５\\_", "", 3},
                                                               {"\\，\\。\\ \\\\", "，。 \\", 0},
                                                               {"\\q\\101\\x41\\u94C3", "AA铃", 1}};
    for (const auto& [written, shown, errors] : cases) {
        StringConf row;
        Cells cells("string", {"1", written, ""});
        const int before = Log::ErrorCount();
        row.SetProperty(cells);
        EXPECT_EQ(row.chinese, shown) << written;
        EXPECT_EQ(Log::ErrorCount() - before, errors) << written;
    }
}

TEST_F(TablesTest, GlobalRowsAreParsedAndNeverReadOutOfBounds) {
    Table("global",
          "1010,5\n1020,\"11101,11105|12101,12103\"\n1039,UpgradeWin 11102 11103|SignWin 11101\n"
          "1056,\"5,0|10,60\"\n2002,1\n2003,0\n");
    StartBare();
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    // Both ends of a range belong to it: 11105 closes the first one.
    EXPECT_TRUE(globals.CheckNoDoubleGoldLevel(11105) && globals.CheckNoDoubleGoldLevel(12101));
    EXPECT_FALSE(globals.CheckNoDoubleGoldLevel(11106));
    EXPECT_THAT(globals.NotAutoWinWithLevel().at("UpgradeWin"), ElementsAre(11102, 11103));
    EXPECT_THAT(*globals.GetCurFreeGiftCfg(1), ElementsAre(10, 60));
    // Asking past the last group gives null without an error.
    EXPECT_EQ(globals.GetCurFreeGiftCfg(2), nullptr);
    EXPECT_EQ(TakeErrors(), 0);

    // The row holds one number where two are expected, so the second is filled with 0 and
    // reported.
    EXPECT_THAT(globals.GetEnergy(), ElementsAre(5, 0));
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(globals.GetBattlePassScore(4)[2], 0);
    EXPECT_GE(TakeErrors(), 1);

    GameStartConfigs& config = GameStartConfigs::Instance();
    EXPECT_FALSE(config.IsShenHe());
    config.platform = GamePlatform::ios;
    EXPECT_TRUE(config.IsShenHe());
    config.iosPaySwitch = 1;
    EXPECT_TRUE(config.IsShenHe()) << "a missing row hides the paid offers";
}

}  // namespace
}  // namespace bellhop
