/*
 * Tests three tools: the export of activation codes, the reader of a small CSV format, and a
 * simulated ranking. The first two are called directly and judged by their files and return
 * values. The ranking is built from XML with named buttons and texts, so its tests press buttons
 * and compare what is shown.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/Files.h"
#include "engine/base/Parse.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "tools/Types.h"
#include "tools/aids/ActivationCodeUtils.h"
#include "tools/aids/TestRes.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(ActivationCodes, AreDistinctPrivateAndOpenedWithoutAShell) {
    const TempDir home;
    // A script in place of the real opener writes down its first argument. PATH then holds this
    // folder alone, so the script is the one found.
    Files::Write(home / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" > " + home / "opened");
    fs::permissions(home / "xdg-open", fs::perms::owner_all);
    setenv("PATH", home.Path().c_str(), 1);

    // A shell would split or expand the space, semicolon and dollar sign in this name. The codes
    // land in a sibling of the last folder, not inside it.
    ASSERT_EQ(ActivationCodeUtils::ExportToExcel(home / "a b;$c/bellhop/"), "");
    const std::string path = home / "a b;$c/ActivationCode/ActivationCode.xls";
    // Waits for the opener's process, which must have written its file before that is read.
    wait(nullptr);
    EXPECT_EQ(Files::Read(home / "opened"), path);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const std::string table = Files::Read(path).value();
    const std::vector<std::string_view> lines = Split(table, '\n');
    // A header, 10000 codes, and the empty piece after the last line break. The set below leaves
    // out the first and the last, and keeps its full size only if no code repeats.
    ASSERT_EQ(lines.size(), 10002u);
    EXPECT_EQ(lines.front(), "key\t");
    const std::set<std::string> codes(lines.begin() + 1, lines.end() - 1);
    EXPECT_EQ(codes.size(), 10000u);
    EXPECT_THAT(codes, testing::Each(testing::MatchesRegex("[a-zA-Z0-9]{10}\t")));
}

TEST(ActivationCodes, AFailedWriteIsReported) {
    const TempDir home;
    // A plain file already has the name of the folder that the export needs.
    Files::Write(home / "ActivationCode", "a file in the folder's place");
    EXPECT_EQ(ActivationCodeUtils::ExportToExcel(home / "bellhop"), "请保存或关闭可能已打开的Excel文件");
}

TEST(TestRes, ReadsQuotedCellsAndStopsAtAnEmptyOne) {
    // The quoted cell keeps its comma and line break. The row "bare" has an empty second cell and
    // ends the reading, so "late" is not returned.
    EXPECT_THAT(TestRes::ConvertCSV({.text = "ui,\"a,\nb\"\r\nmain,c\r\nbare,\r\nlate,d\r\n"}),
                ElementsAre(AtlasConf{"ui", "a,\nb"}, AtlasConf{"main", "c"}));
}

class RankingSimulation : public GameTest {
protected:
    // The player gains 100 a pass, and a rival 10 online and 1 offline.
    void Open(const std::string& settings) {
        RegisterToolsTypes();
        scene = MakeFromXml("<TestDemo name='demo' total='4' " + settings + R"( countFormat='{0}{1}' sumLabel='sum'
            selfMinScore='100' selfMaxScore='100' etAdMinScore='10' etAdMaxScore='10'
            etofflineAdMinScore='1' etofflineAdMaxScore='1' btnshuaxin='all' btnshuaxinself='own' btnshuayinet='rivals'
            btnauto='auto' curUpdatCount='count' ranknum='ranks' rankname='names' rankscore='scores'>
            <Each var='n' in='all own rivals auto'><VButton name='{n}'/></Each>
            <Each var='n' in='count ranks names scores'><Text name='{n}'/></Each></TestDemo>)");
        RunFrames(1);
    }
    void Press(std::string_view button) const { scene->Require<VButton>(button)->OnClick(); }
    std::string Shown(std::string_view text) const { return scene->Require<Text>(text)->GetText(); }

    Ref<Object> scene;
};

TEST_F(RankingSimulation, RunsItsPassesAndSparesTheLeadersFromSittingOut) {
    Open("names='铃' noupdatecount='1' everytimeupdatecount='2'");
    Press("all");
    // The first line is the sum of the others. One rival of three sits out each pass: 100 + 10 +
    // 10 + 0 = 120.
    EXPECT_EQ(Shown("scores"), "120\n100\n10\n10\n0");
    Press("rivals"), Press("own");
    // The same rival is still at 0, since those who lead are not the ones left out.
    EXPECT_EQ(Shown("scores"), "240\n200\n20\n20\n0");
    Press("auto");
    EXPECT_EQ(Shown("count"), "15");
    EXPECT_EQ(Shown("ranks"), "0\n1\n2\n3\n4");
    EXPECT_EQ(Shown("names"), "sum\n<color=red>我</color>\n铃\n铃\n铃");
    EXPECT_EQ(Shown("scores"), "610\n500\n55\n55\n0");
}

TEST_F(RankingSimulation, MoreSkipsThanRivalsLeaveThemAllOut) {
    // Nine skips for three rivals: nobody gains, and the player's own button is not pressed, so
    // even the sum stays 0.
    Open("names='' noupdatecount='9'");
    Press("rivals"), Press("rivals");
    EXPECT_EQ(Shown("scores"), "0\n0\n0\n0\n0");
}

}  // namespace
}  // namespace bellhop
