/*
 * Tests the mail tool by working its real scene: fields, dropdowns and buttons are found by name,
 * and each press returns the toast that follows. Open has to run before the controls are used.
 * What was really saved is checked by asking the game's server directly, not through the tool. For
 * failures, the tool alone is pointed at a stub server, so stored lists can be compared before and
 * after.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/startup/GameStartConfigs.h"
#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "support/StubServer.h"
#include "tools/Types.h"
#include "tools/mail/MailBackStage.h"
#include "ui/controls/VButton.h"

namespace bellhop::MailBS {
namespace {

using testing::ElementsAre;

// The account under which the tests find shared mails; a game's test entry has "CS" added to it.
const std::string kShared = "mskgkrwwyswryj";

class BackOffice : public GameTest {
protected:
    void Open() {
        RegisterToolsTypes();
        Game::Start(kMailScene);
        RunFrames(10);
        Field("des").SetText("80041");
    }

    template <class T>
    static T& Control(std::string_view name) {
        return *Scene::FindByName(name)->GetComponent<T>();
    }
    static InputField& Field(std::string_view name) { return Control<InputField>(name); }
    static void Choose(std::string_view name, int index) { Control<Dropdown>(name).SetValue(index), RunFrames(3); }
    static void ChoosePlayer(std::string_view roleId) {
        Choose("target", static_cast<int>(MailTarget::RoleId));
        Field("roleid").SetText(roleId);
    }

    // These answer the toast that follows.
    static std::string Press(std::string_view button) {
        // Moves the clock on, so that two mails sent this way never fall in the same second, which
        // the tool would refuse.
        RunSeconds(4);
        Control<VButton>(button).OnClick();
        return Toast();
    }
    static std::string Send(int title) { return Field("mailname").SetText(std::to_string(title)), Press("btnSend"); }
    // The first press asks for confirmation, so the toast that counts is that of the second.
    static std::string Delete() { return Press("btnDel"), Press("btnSure"); }
    static std::string Toast() {
        RunFrames(10);
        EXPECT_TRUE(WindowMgr::Instance().CanClick() || WindowMgr::Instance().PopPanelHasChildShow());
        const Text* text = WindowMgr::Instance().TipPanel()->GetComponentInChildren<Text>();
        return text ? text->GetText() : "";
    }

    static std::vector<int> StoredTitles(const std::string& account, std::string_view key = kMailDataKey) {
        const Http::Pairs form{{"open_id", "1001_" + account}, {"key", std::string(key)}};
        const std::string reply =
            Exchange(Http::Request::PostForm(Settings::Current().apiUrl + "/api/game/get_data", form)).body;
        const MailDataList list = MailDataList::FromPayload(*MailServerData::Parse(reply, key)->data).value();
        std::vector<int> titles;
        for (const MailData& mail : list.datas) titles.push_back(mail.name);
        return titles;
    }
    // The default is worked out at each call, so calling it without an argument returns the tool
    // to the game's server.
    static void UseServer(const std::string& url = Settings::Current().apiUrl) {
        GameStartConfigs::Instance().apiUrl = url;
    }
};

TEST_F(BackOffice, AFailedUploadChangesNothingSoThatItCanBeRetried) {
    Open();
    const StubServer refusing(200, R"({"code":"3"})");
    Send(1), Send(2);
    UseServer(refusing.Url());
    EXPECT_EQ(Send(3), "发布失败");
    UseServer();
    EXPECT_EQ(Send(3), "发布成功");
    // Title 3 appears once: the failed attempt left no copy behind in the tool's list.
    EXPECT_THAT(StoredTitles(kShared), ElementsAre(1, 2, 3));

    // Index 1 is the second mail, so title 2 goes and 1 and 3 stay.
    Choose("all", 1);
    UseServer(refusing.Url());
    EXPECT_EQ(Delete(), "删除失败");
    UseServer();
    EXPECT_EQ(Delete(), "删除成功");
    EXPECT_THAT(StoredTitles(kShared), ElementsAre(1, 3));
}

TEST_F(BackOffice, NeverUploadsOverAListThatItCouldNotRead) {
    Open();
    Send(1);
    // From a failed status and a body that is not JSON to replies whose lists are absent or
    // malformed.
    const std::pair<int, std::string> replies[] = {
        {500, ""},
        {200, "<html>"},
        {200, R"({"code":"1","data":{}})"},
        {200, R"({"code":"0","data":{"MailData":"AB","SelfMailData":"AB"}})"}};
    for (const auto& [status, body] : replies) {
        SCOPED_TRACE(body);
        const StubServer faulty(status, body);
        UseServer(faulty.Url());
        ChoosePlayer("u7");
        EXPECT_EQ(Send(2), "发布失败");
        Choose("target", 0);
        EXPECT_EQ(Press("btnGet"), "邮件获取失败");
        // Two button presses, two requests. A send that went on to upload would have added
        // another.
        EXPECT_EQ(faulty.Requests().size(), 2u);
        UseServer();
        // The server works again, but the list has not been read since the failure, so sending is
        // still refused. The fetch after the loop lifts that.
        EXPECT_EQ(Send(2), "发布失败");
    }
    Press("btnGet");
    Send(2);
    EXPECT_THAT(StoredTitles(kShared), ElementsAre(1, 2));
}

TEST_F(BackOffice, DeletesOnlyFromThePlayerWhoseMailItShows) {
    Open();
    ChoosePlayer("ann");
    Send(1);
    ChoosePlayer("bob");
    Send(2), Send(3);
    // Only the field changes here; the list on show is still bob's. Deleting now has to be refused
    // until ann's mail has been fetched.
    Field("roleid").SetText("ann");
    EXPECT_EQ(Delete(), "请先获取邮件");
    Press("btnGet");
    Delete();
    EXPECT_THAT(StoredTitles("ann", kSelfMailDataKey), ElementsAre());
    EXPECT_THAT(StoredTitles("bob", kSelfMailDataKey), ElementsAre(2, 3));
    ChoosePlayer("");
    EXPECT_EQ(Press("btnGet"), "玩家id为空，无法获取邮件");
}

TEST_F(BackOffice, RefusesASecondSharedMailInTheSameSecond) {
    Open();
    Send(1);
    // Clicks directly to skip the wait in Press. The clock starts on a full second, and the clicks
    // come after 250 and 260 frames, at about 4.17 and 4.33 seconds, so both fall in the same one.
    Control<VButton>("btnSend").OnClick();
    RunFrames(10);
    EXPECT_THAT(StoredTitles(kShared), ElementsAre(1));
}

TEST_F(BackOffice, EachGameAndEachTestEntryHasItsOwnSharedList) {
    Files::Write(dataDir.Path() + "/settings.json", R"({"mailGames":["甲-1001-0","甲测试-1001-0","乙-1370-3"]})");
    // The fixture has already configured the game, so the new settings have to be loaded again
    // before the scene opens.
    Game::Configure(dataDir.Path());
    Open();
    for (const int game : {0, 1, 2}) {
        Choose("games", game);
        EXPECT_EQ(Send(game + 1), "发布成功");
    }
    // The first two entries share the number 1001 and differ in name, yet each list holds just its
    // own title. Title 3, sent for the other game, is in neither.
    EXPECT_THAT(StoredTitles(kShared), ElementsAre(1));
    EXPECT_THAT(StoredTitles(kShared + "CS"), ElementsAre(2));

    // An empty list, an entry with a part missing, one with a letter for a number, and a string
    // instead of a list.
    for (const std::string games : {"[]", R"(["甲-1001"])", R"(["甲-x-0"])", R"("甲-1001-0")"}) {
        Files::Write(dataDir.Path() + "/settings.json", R"({"mailGames":)" + games + "}");
        EXPECT_THROW(Settings::Load(dataDir.Path()), std::runtime_error) << games;
    }
}

TEST_F(BackOffice, AStoreRowWithoutGoodsEmptiesTheReward) {
    // The second row stops after two cells, so choosing it must clear the reward that the first
    // row filled in.
    Table("store", "1,2,1002,5\n2,2\n");
    Open();
    Choose("target", static_cast<int>(MailTarget::MakeOrders));
    EXPECT_EQ(Field("item").GetText(), "1002,5");
    Choose("storeid", 1);
    EXPECT_EQ(Field("item").GetText(), "");
}

}  // namespace
}  // namespace bellhop::MailBS
