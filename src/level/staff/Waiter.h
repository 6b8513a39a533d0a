#pragma once

#include "core/tables/TableManager.h"
#include "level/staff/Character.h"

namespace bellhop {

// The clips of one of the waiter's outfits. Those with something in his hands have the same names in all of them.
struct WaiterAniShineConf {
    void SetProperty(Cells& cells) {
        cells.Read(name, walk, run, doing, quickdoing, win, lose, handl, handr, nohave, idle, idle2, idle3, idle4);
    }

    std::string name;
    std::string walk, run, doing, quickdoing, win, lose, handl, handr, nohave, idle, idle2, idle3, idle4;
};

struct WaiterAniShineConfMgr final : TableManager<WaiterAniShineConf, WaiterAniShineConfMgr> {
    WaiterAniShineConfMgr() : TableManager("waiteranishine") {}
};

// Fetches, brings, cleans and parks. What he does on arrival is up to the facility there.
class Waiter final : public Character {
public:
    Waiter() : Character(ActorType::Waiter) {}
    void ResetData() override;

private:
    void OnResLoaded(Object* obj) override;
    std::string GetAniName(std::string_view aniName, bool& loop) const override;
    std::string ByHands(const std::string& emptyHanded, std::string_view carrying) const;
    void ReLoadShineConf() override;
    void OnArrived() override;

    const WaiterAniShineConf* shineConf = nullptr;
};

}  // namespace bellhop
