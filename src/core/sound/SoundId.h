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
    Delivery = 209,
    TargetBanner = 300,
    GuestOrder = 301,
    GuestServed = 302,
    GuestPays = 303,
    CannotServe = 304,
    Cleaning = 305,
    LevelWon = 306,
    LevelLost = 307,
    Revive = 308,
    GoldRoll = 309,
    Disco = 310,
    CleanAll = 311,
    MachineWork = 312,
    TargetReached = 313,
    ThrowAway = 314,
    LastSeconds = 315,
    TimeUp = 316,
    Smile = 318,
    GiftOpen = 319,
    PatienceOver = 320,
    ReviveOffer = 321,
    GuestSeated = 356,
    PotFill = 359,
    StepReached = 360,
};

}  // namespace bellhop::SoundId
