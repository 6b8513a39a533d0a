/*
 * Plays a level that the test describes as a Shift. Play writes the guests and the level into the
 * hotel's tables, then logs in, goes to the level and enters it; the tables have to be changed
 * before the start. After that a test taps places by name and lets frames run until a condition
 * holds.
 */
#include "support/LevelTest.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/SceneControl.h"
#include "progression/hotels/HotelConfigHepler.h"

namespace bellhop {

void LevelTest::Play(const Shift& shift) {
    std::vector<std::string> rows;
    std::string keys;
    for (const std::string& guest : shift.guests) {
        // Two guests become the rows test0 and test1, and the level lists them as "test0,test1",
        // in quotes because of the comma.
        const std::string key = Format("test{}", rows.size());
        rows.push_back(Format("{},{}", key, guest));
        keys += keys.empty() ? key : "," + key;
    }
    const int hotel = HotelOf(shift.level);
    ChangeRows(Format("Chapter{}_customers", hotel), rows);
    ChangeRows(Format("Chapter{}_level", hotel),
               {Format(R"({},1,{},{},Gold,{},1,{},"{}","{}",0,0,)", shift.level, shift.seconds,
                       static_cast<int>(shift.conditions), shift.goldTarget, shift.hard ? LevelConf::kHardMode : 1,
                       keys, shift.foods)});
    StartLoggedIn();
    GoTo(shift.level);
    Enter();
}

void LevelTest::GoTo(int levelId) {
    // Read before the skip, so that it compares with the hotel the game was in until now.
    const bool sameHotel = HotelOf(levelId) == Level().curChapter;
    // The first argument counts hotels from 1, so kFirstHotel itself gives 1.
    Level().GmSkipLevel(HotelOf(levelId) - kFirstHotel + 1, MainLevelNumber(levelId));
    if (sameHotel && !LevelMgr::Instance().SceneCtl()) LevelMgr::Instance().LoadLevel();
    RunSeconds(sameHotel ? 0.1f : 1.5f);
}

void LevelTest::Enter() {
    // The first level enters itself.
    if (!Fight().InFighScene()) Fight().EnterLevel();
    RunUntil([] { return Fight().Fighting(); });
}

bool LevelTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is checked before the first frame, so one that already holds costs no time.
    // With the default 60 seconds it gives up once more than 3600 frames have run.
    for (int frames = 0; !done(); ++frames) {
        if (static_cast<float>(frames) > seconds * Time::kFrameRate) {
            ADD_FAILURE() << "still waiting after " << seconds << " s";
            return false;
        }
        RunFrames(1);
    }
    return true;
}

AttachControl& LevelTest::Place(std::string_view name) {
    for (AttachControl& attach : LevelMgr::Instance().SceneCtl()->attachCtls) {
        if (attach.name == name) return attach;
    }
    throw std::out_of_range(Format("there is no place {}", name));
}

void LevelTest::Tap(std::string_view place) {
    Place(place).OnCick();
}

void LevelTest::Send(std::string_view place) {
    Tap(place);
    const auto isFree = [](const Character& staff) { return staff.behaviorStatus == BehaviorStatus::Idle; };
    RunUntil([&] { return isFree(TheWaiter()) && isFree(TheReceptionist()); });
}

Guest& LevelTest::Await(std::string_view place) {
    const AttachControl& attach = Place(place);
    // Throws on top of the recorded failure, since there is no guest to return a reference to.
    if (!RunUntil([&] { return attach.GetWaitingGuest() && attach.GetWaitingGuest()->HasNeed(); }))
        throw std::runtime_error(Format("nobody came to {}", place));
    return *attach.GetWaitingGuest();
}

Guest& LevelTest::CheckIn(std::string_view room) {
    // The guest is fetched first, while they still wait at the desk. The tap on the room is not
    // waited for, so staff may still be busy on return.
    Guest& guest = Await("desk");
    Send("desk");
    Tap(room);
    return guest;
}

}  // namespace bellhop
