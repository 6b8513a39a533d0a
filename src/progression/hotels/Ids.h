#pragma once

// How ids carry their hotel. Hotels count from 11; a hotel's main levels from its id x 1000 + 101, and its side levels
// from + 501. Its installations are its id x 1000 + k, and its needs its id x 100 + k.
namespace bellhop {

inline constexpr int kFirstHotel = 11;

// Of a level or an installation.
constexpr int HotelOf(int id) {
    return id / 1000;
}
constexpr int HotelOfNeed(int needId) {
    return needId / 100;
}
constexpr bool IsInstallationId(int id) {
    return id > 9999;
}

constexpr int MainLevelId(int hotel, int number) {
    return hotel * 1000 + 100 + number;
}
constexpr int SpurLevelId(int hotel, int number) {
    return hotel * 1000 + 500 + number;
}
constexpr int MainLevelNumber(int levelId) {
    return levelId % 1000 - 100;
}
// Side levels are numbered across the hotels, twenty to each.
constexpr int SpurLevelNumber(int levelId) {
    return 20 * (HotelOf(levelId) - kFirstHotel) + levelId % 1000 - 500;
}

// A loss on the side track never falls back past a checkpoint.
constexpr bool IsSpurCheckpoint(int levelId) {
    return (levelId - 1) % 5 == 0;
}
constexpr bool IsSpurRewardLevel(int levelId) {
    return levelId % 5 == 0;
}

inline constexpr int kFirstLevel = MainLevelId(kFirstHotel, 1);
inline constexpr int kFirstSpurLevel = SpurLevelId(kFirstHotel, 1);

}  // namespace bellhop
