#pragma once

#include "core/tables/TableManager.h"
#include "level/staff/Character.h"

namespace bellhop {

class Guest;

// The clips of one of the receptionist's outfits.
struct ReceptionistAniShineConf {
    void SetProperty(Cells& cells) { cells.Read(name, idle, walk, doing, hello, lose, win, give, nohave); }

    std::string name;
    std::string idle, walk, doing, hello, lose, win, give, nohave;
};

struct ReceptionistAniShineConfMgr final : TableManager<ReceptionistAniShineConf, ReceptionistAniShineConfMgr> {
    ReceptionistAniShineConfMgr() : TableManager("recepteranishine") {}
};

// Checks guests in and out, and serves the places where nothing has to be carried.
class Receptionist final : public Character {
public:
    Receptionist() : Character(ActorType::Receptionist) {}
    void AddMoveEvent(AttachControl& attach) override;

private:
    std::string GetAniName(std::string_view aniName, bool& loop) const override;
    void ReLoadShineConf() override;
    void OnArrived() override;
    void ServeDesk(Guest* guest);
    void ServeBath(AttachControl& attach);
    void Announce(Guest* singer);
    void SellSouvenir(AttachControl& attach);
    void FeedSteamer(AttachControl& attach);
    void MakeForGuest(AttachControl& attach);
    void PlayHelloWorked(bool delay);
    void OnWorked();

    const ReceptionistAniShineConf* shineConf = nullptr;
};

}  // namespace bellhop
