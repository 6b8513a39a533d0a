#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "liveevents/league/LeagueCompontent.h"

namespace bellhop {

class Text;
class VButton;

// A ranking board with random rivals, on which to try out how fast their scores should grow. Its settings are the
// attributes of its scene, and every range includes both its bounds.
class TestDemo final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Entry : RankData {
        bool isPlayer = false;
    };

    void OnStart() override;
    void Reset();
    std::string RandomName() const;
    void OwnPass();
    void RivalsPass(bool online);
    void RunAutomatically();
    void ShowBoard();

    std::string names = "大不了变成了把手里的把少女ui话v粉嫩篇v打上路和农村路过后市场滴蜡数据光盘";
    std::string myName = "我";
    int total = 0;
    int noupdatecount = 0;         // rivals who sit out each pass
    int everytimeupdatecount = 0;  // leading rivals who never do, after the first refresh
    int selfMinScore = 0, selfMaxScore = 0;
    int etStartMinScore = 0, etStartMaxScore = 0;
    int etAdMinScore = 0, etAdMaxScore = 0;
    int etofflineAdMinScore = 0, etofflineAdMaxScore = 0;
    int etofflineupdatenum = 5, etonlineupdatenum = 5, selfupdatenum = 5;
    Ref<VButton> btnshuaxin, btnshuaxinself, btnshuayinet, btnauto;
    Ref<Text> curUpdatCount, ranknum, rankname, rankscore;
    std::string countFormat;
    std::string sumLabel;

    std::vector<Entry> board;
    int refreshes = -1;
};

}  // namespace bellhop
