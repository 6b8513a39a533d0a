/*
 * Simulates a ranking board on which the player and random rivals gain points pass by pass. Reset
 * builds the board, OwnPass and RivalsPass change scores without showing them, and ShowBoard
 * sorts, counts the refresh and fills the text columns. The passes rely on that order: RivalsPass
 * takes the front of the board for the leaders, so a ShowBoard belongs after any change of scores.
 */
#include "tools/aids/TestDemo.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Random.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

constexpr int kLongestName = 3;

// Range leaves out its upper bound, hence the + 1: Draw(1, 3) gives 1, 2 or 3.
int Draw(int min, int max) {
    return Random::Range(min, max + 1);
}

}  // namespace

void TestDemo::Describe(Fields& fields) {
    // The quoted names are the scene's attribute names, so they have to stay when a member is
    // renamed.
    fields("names", names);
    fields("myName", myName);
    fields("total", total);
    fields("noupdatecount", noupdatecount);
    fields("everytimeupdatecount", everytimeupdatecount);
    fields("selfMinScore", selfMinScore);
    fields("selfMaxScore", selfMaxScore);
    fields("etStartMinScore", etStartMinScore);
    fields("etStartMaxScore", etStartMaxScore);
    fields("etAdMinScore", etAdMinScore);
    fields("etAdMaxScore", etAdMaxScore);
    fields("etofflineAdMinScore", etofflineAdMinScore);
    fields("etofflineAdMaxScore", etofflineAdMaxScore);
    fields("etofflineupdatenum", etofflineupdatenum);
    fields("etonlineupdatenum", etonlineupdatenum);
    fields("selfupdatenum", selfupdatenum);
    fields("btnshuaxin", btnshuaxin);
    fields("btnshuaxinself", btnshuaxinself);
    fields("btnshuayinet", btnshuayinet);
    fields("btnauto", btnauto);
    fields("curUpdatCount", curUpdatCount);
    fields("ranknum", ranknum);
    fields("rankname", rankname);
    fields("rankscore", rankscore);
    fields("countFormat", countFormat);
    fields("sumLabel", sumLabel);
}

void TestDemo::OnStart() {
    btnshuaxin->AddListener({this, [this] { OwnPass(), RivalsPass(true), ShowBoard(); }});
    btnshuaxinself->AddListener({this, [this] { OwnPass(), ShowBoard(); }});
    btnshuayinet->AddListener({this, [this] { RivalsPass(true), ShowBoard(); }});
    btnauto->AddListener({this, &TestDemo::RunAutomatically});
    Reset();
}

void TestDemo::Reset() {
    // ShowBoard counts up before it shows, so a new board appears as refresh 0.
    refreshes = -1;
    // The player is added whatever total says; OwnPass relies on finding this entry.
    board = {{{.name = myName}, true}};
    while (std::ssize(board) < total)
        board.push_back({{.name = RandomName(), .score = Draw(etStartMinScore, etStartMaxScore)}});
    ShowBoard();
}

std::string TestDemo::RandomName() const {
    // Decoded first so that the cut falls between characters and not inside a UTF-8 sequence.
    const std::u32string characters = Utf8::Decode(names);
    // Leaves room for the longest name: with 10 characters the start is 0 to 6, and 6 plus 3 still
    // fits.
    const int start = Random::Range(0, static_cast<int>(characters.size()) - kLongestName);
    return Utf8::Encode(characters.substr(start, Draw(1, kLongestName)));
}

void TestDemo::OwnPass() {
    std::ranges::find_if(board, &Entry::isPlayer)->score += Draw(selfMinScore, selfMaxScore);
}

void TestDemo::RivalsPass(bool online) {
    // The pointers hold because the board is neither resized nor sorted during a pass.
    std::vector<Entry*> rivals;
    for (Entry& entry : board) {
        if (!entry.isPlayer) rivals.push_back(&entry);
    }
    // Until the board has been refreshed after Reset, any rival may sit out. Later the leading
    // ones are spared.
    const int first = refreshes == 0 ? 0 : std::max(everytimeupdatecount, 0);
    // With 10 rivals, first = 3 and noupdatecount = 4, four rivals from positions 3 to 9 drop out
    // and six score. The loop ends early when just the spared leaders remain.
    for (int skipped = 0; skipped < noupdatecount && first < std::ssize(rivals); ++skipped)
        rivals.erase(rivals.begin() + Random::Range(first, static_cast<int>(rivals.size())));
    for (Entry* rival : rivals)
        rival->score += online ? Draw(etAdMinScore, etAdMaxScore) : Draw(etofflineAdMinScore, etofflineAdMaxScore);
}

void TestDemo::RunAutomatically() {
    Reset();
    // Showing the board after each pass sorts it again, so the next pass spares the current
    // leaders.
    for (int pass = 0; pass < etofflineupdatenum; ++pass) RivalsPass(false), ShowBoard();
    for (int pass = 0; pass < etonlineupdatenum; ++pass) RivalsPass(true), ShowBoard();
    for (int pass = 0; pass < selfupdatenum; ++pass) OwnPass(), ShowBoard();
}

void TestDemo::ShowBoard() {
    curUpdatCount->SetText(Format(fmt::runtime(countFormat), ++refreshes, ""));
    // Stable, so entries with equal scores keep their places from the previous refresh.
    std::ranges::stable_sort(board, std::greater(), &Entry::score);
    // The first row is for the sum. Scores of 50 and 30 give the ranks 0, 1, 2 beside 80, 50, 30;
    // scores starts empty because the sum is put before it at the end.
    std::string ranks = "0", nameLines = sumLabel, scores;
    int64_t sum = 0;
    for (int rank = 0; const Entry& entry : board) {
        ranks += Format("\n{}", ++rank);
        nameLines += "\n" + (entry.isPlayer ? Format("<color=red>{}</color>", entry.name) : entry.name);
        scores += Format("\n{}", entry.score);
        sum += entry.score;
    }
    ranknum->SetText(ranks);
    rankname->SetText(nameLines);
    rankscore->SetText(std::to_string(sum) + scores);
}

}  // namespace bellhop
