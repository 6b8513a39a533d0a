#pragma once

// The items that the rules name. Any other is a row of the item table and means no more than its type.
namespace bellhop::ItemId {

inline constexpr int Revive = 6;
inline constexpr int MaxEnergy = 7;
inline constexpr int HalfDelivery = 8;
inline constexpr int InstantDelivery = 9;
inline constexpr int SpurTicket = 10;
inline constexpr int Gold = 1001;  // stands for the gold of whichever hotel is current
inline constexpr int Diamond = 1002;
inline constexpr int Energy = 1003;
inline constexpr int UnlimitedEnergy = 1004;

}  // namespace bellhop::ItemId
