#pragma once

#include "core/tables/TableManager.h"

namespace bellhop {

// A hotel's vehicle, which is its taxi or its guests' own car.
struct CarConf {
    void SetProperty(Cells& cells) { cells.Read(id, path, count, posindex, speed, movesound, idlesound, move, idle); }

    int id = 0;  // the hotel
    std::string path;
    int count = 0;              // seats
    std::vector<int> posindex;  // the node from which each seat is taken; without any, guests just vanish
    float speed = 0;            // for a guest's car, a factor on the speed of the waiter who parks it
    int movesound = 0;
    int idlesound = 0;
    std::string move;  // a guest's car adds its colour to both clips
    std::string idle;
};

struct CarConfMgr final : TableManager<CarConf, CarConfMgr> {
    CarConfMgr() : TableManager("car") {}
};

}  // namespace bellhop
