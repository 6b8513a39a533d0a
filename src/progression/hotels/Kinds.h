/*
 * Defines the enums that table rows and level play share, with the spellings that belong to their
 * values. An EnumNames overload takes an enum value only so that its type can select the overload,
 * and returns a compile-time array of value and name pairs. An enumerator and its pair are
 * separate entries, so a new value has to be added in both places to have a name. FightAttribute
 * has no such array and is known by number alone.
 */
#pragma once

#include "engine/base/Parse.h"

// The kinds of things that the tables name and that progression and level play share. Their numbers are fixed.
namespace bellhop {

// What a level asks the player to collect.
enum class TargetTpye { None, Gold, Key, MatchKey, Like, Smile };

// The parameter is unnamed because its value is never read.
constexpr auto EnumNames(TargetTpye) {
    using enum TargetTpye;
    // None has a pair here, unlike in the other arrays whose enum has a None, so "None" is a valid
    // spelling for a level's target. std::to_array deduces the length, so a new pair needs no
    // count changed.
    return std::to_array<EnumName<TargetTpye>>(
        {{None, "None"}, {Gold, "Gold"}, {Key, "Key"}, {MatchKey, "MatchKey"}, {Like, "Like"}, {Smile, "Smile"}});
}

// Why a level was lost. The positive ones are also the bits of a level's `conditions`.
enum class FailCondition { GuestOver = -2, TimeOut = -1, None = 0, Throw = 1, LoseOrder = 2, LoseGuest = 4 };

// None is left out, so no spelling stands for "not lost".
constexpr auto EnumNames(FailCondition) {
    using enum FailCondition;
    return std::to_array<EnumName<FailCondition>>({{GuestOver, "GuestOver"},
                                                   {TimeOut, "TimeOut"},
                                                   {Throw, "Throw"},
                                                   {LoseOrder, "LoseOrder"},
                                                   {LoseGuest, "LoseGuest"}});
}

// Joins conditions into a mask, which need not equal a named value: Throw | LoseGuest is 1 | 4 =
// 5. Use it only with the positive values. The negative ones are not single bits, and GuestOver |
// Throw would be -2 | 1 = -1, which is TimeOut.
constexpr FailCondition operator|(FailCondition a, FailCondition b) {
    return static_cast<FailCondition>(static_cast<int>(a) | static_cast<int>(b));
}

// The boosters.
enum class LevelItemType { None, MoveSpeed, MakeSpeed, DoubleGold, Patience, CleanAll };

// None has no pair; it is the zero value for "no booster".
constexpr auto EnumNames(LevelItemType) {
    using enum LevelItemType;
    return std::to_array<EnumName<LevelItemType>>({{MoveSpeed, "MoveSpeed"},
                                                   {MakeSpeed, "MakeSpeed"},
                                                   {DoubleGold, "DoubleGold"},
                                                   {Patience, "Patience"},
                                                   {CleanAll, "CleanAll"}});
}

// The places of a guest's path, and the errands of the staff.
enum class OrderType {
    // Zero, and also what GuestOrderConf::FirstPlace returns for an empty path, so an empty path
    // and one that starts with Other look alike there.
    Other,
    CheckIn,
    CheckOut,
    PreOrder,
    PreCheckIn,
    PreCheckOut,
    PostOrder,
    Room,
    PostStation,
    Clean,
    Leave,
    Kitchen,
    SideDish,
    BathHouse,
    Arena,
    Valet,
    CarPack,
    // The Add and Show halves of a pair are separate places with their own numbers and names,
    // while HotelInstallationType has one Souvenirs and one Steamer.
    SouvenirsAdd,
    SouvenirsShow,
    DoublePepLeft,
    DoublePepRight,
    SteamerAdd,
    SteamerShow,
    DropOff,
    DinnerTable
};

constexpr auto EnumNames(OrderType) {
    using enum OrderType;
    // Unlike the arrays that skip their zero value, this one names all of them, Other included.
    return std::to_array<EnumName<OrderType>>({{Other, "Other"},
                                               {CheckIn, "CheckIn"},
                                               {CheckOut, "CheckOut"},
                                               {PreOrder, "PreOrder"},
                                               {PreCheckIn, "PreCheckIn"},
                                               {PreCheckOut, "PreCheckOut"},
                                               {PostOrder, "PostOrder"},
                                               {Room, "Room"},
                                               {PostStation, "PostStation"},
                                               {Clean, "Clean"},
                                               {Leave, "Leave"},
                                               {Kitchen, "Kitchen"},
                                               {SideDish, "SideDish"},
                                               {BathHouse, "BathHouse"},
                                               {Arena, "Arena"},
                                               {Valet, "Valet"},
                                               {CarPack, "CarPack"},
                                               {SouvenirsAdd, "SouvenirsAdd"},
                                               {SouvenirsShow, "SouvenirsShow"},
                                               {DoublePepLeft, "DoublePepLeft"},
                                               {DoublePepRight, "DoublePepRight"},
                                               {SteamerAdd, "SteamerAdd"},
                                               {SteamerShow, "SteamerShow"},
                                               {DropOff, "DropOff"},
                                               {DinnerTable, "DinnerTable"}});
}

// Shares many names with OrderType but not the numbers: Kitchen is 5 here and 11 there, and Room
// is 1 here and 7 there. Convert between the two by an explicit mapping, never by a cast.
enum class HotelInstallationType {
    None,
    Room,
    Food,
    Machine,
    PreCheckin,
    Kitchen,
    SideDish,
    BathHouse,
    Arena,
    Valet,
    CarPack,
    Souvenirs,
    Steamer,
    DropOff,
    DinnerTable
};

constexpr auto EnumNames(HotelInstallationType) {
    using enum HotelInstallationType;
    // The spelling is "PreCheckin" here but "PreCheckIn" among the order types. None has no pair
    // and is what HotelInstallationConf holds until a row sets its type.
    return std::to_array<EnumName<HotelInstallationType>>({{Room, "Room"},
                                                           {Food, "Food"},
                                                           {Machine, "Machine"},
                                                           {PreCheckin, "PreCheckin"},
                                                           {Kitchen, "Kitchen"},
                                                           {SideDish, "SideDish"},
                                                           {BathHouse, "BathHouse"},
                                                           {Arena, "Arena"},
                                                           {Valet, "Valet"},
                                                           {CarPack, "CarPack"},
                                                           {Souvenirs, "Souvenirs"},
                                                           {Steamer, "Steamer"},
                                                           {DropOff, "DropOff"},
                                                           {DinnerTable, "DinnerTable"}});
}

// Numbered by position, so a value inserted in the middle would shift those after it; add new ones
// at the end.
enum class ActorType { None, Receptionist, Waiter, Guest, Taxi, Chef, Monkey, PrivateCar };

constexpr auto EnumNames(ActorType) {
    using enum ActorType;
    // None has no pair, so no name leads to an absent actor.
    return std::to_array<EnumName<ActorType>>({{Receptionist, "Receptionist"},
                                               {Waiter, "Waiter"},
                                               {Guest, "Guest"},
                                               {Taxi, "Taxi"},
                                               {Chef, "Chef"},
                                               {Monkey, "Monkey"},
                                               {PrivateCar, "PrivateCar"}});
}

// The bonuses that outfits give in a level.
enum class FightAttribute {
    // Counting starts at 1 and runs to 6, which leaves 0 free to match no bonus.
    DuceMakeTime = 1,  // seconds off every work time
    AddWaitTime,       // seconds of patience
    AddGameTime,       // seconds on the level clock
    AddOrderGold,      // gold with each payment
    AddResultGold,     // a share of the level's gold, at the end
    AddCharacterSpeed  // a share of the wearer's walking speed
};

}  // namespace bellhop
