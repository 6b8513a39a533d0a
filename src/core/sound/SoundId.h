#pragma once

// The rows of the table "sound" that the code plays by name.
namespace bellhop::SoundId {

enum : int {
    LevelStart = 1,
    StartUp = 100,
    FirstHotelMusic = 101,  // then one piece for every four hotels
    BoosterSelect = 201,
    BoosterDeselect = 202,
    ButtonPress = 203,
    PopupOpen = 204,
    CoinsFly = 205,
    FacilityUpgrade = 208,
    TargetBanner = 300,
    GuestOrder = 301,
    GuestPays = 303,
    Cleaning = 305,
    LevelLost = 307,
    Revive = 308,
    GoldRoll = 309,
    MachineWork = 312,
    TargetReached = 313,
    GiftOpen = 319,
    PatienceOver = 320,
    GuestSeated = 356,
    PotFill = 359,
    StepReached = 360,
};

}  // namespace bellhop::SoundId
