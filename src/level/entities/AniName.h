/*
 * Fixes the spelling of the names that pass between code that asks for a clip and the code that
 * finds one. Actor compares its current name with them, and LookUpClip matches them by text
 * against the columns of a table row. As constexpr views of literals they stay valid for the whole
 * run.
 */
#pragma once

#include <string_view>

// The clips that actors are asked for. Each kind of actor maps them to the clips of its own skeleton.
namespace bellhop::AniName {

// Two constants must not share a text: LookUpClip takes the first column that matches, so the
// second could never be told apart.
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view run = "run";
inline constexpr std::string_view doing = "doing";
inline constexpr std::string_view quickdoing = "quickdoing";
inline constexpr std::string_view lose = "lose";
inline constexpr std::string_view win = "win";
inline constexpr std::string_view handl = "handl";
inline constexpr std::string_view handr = "handr";
inline constexpr std::string_view nohave = "nohave";
inline constexpr std::string_view idle = "idle";
inline constexpr std::string_view idle2 = "idle2";
inline constexpr std::string_view idle3 = "idle3";
inline constexpr std::string_view idle4 = "idle4";
inline constexpr std::string_view hello = "hello";
inline constexpr std::string_view give = "give";
inline constexpr std::string_view happy = "happy";
inline constexpr std::string_view order = "order";
inline constexpr std::string_view orderhappy = "orderhappy";
inline constexpr std::string_view sittowalk = "sittowalk";
inline constexpr std::string_view speak = "speak";
inline constexpr std::string_view get = "get";
// The order of these lines has no effect, since names are matched by text and not by position.
inline constexpr std::string_view wait1 = "wait1";
inline constexpr std::string_view wait3 = "wait3";
inline constexpr std::string_view wait2 = "wait2";
inline constexpr std::string_view walktosit = "walktosit";
inline constexpr std::string_view walkangry = "walkangry";
inline constexpr std::string_view walkangryhappy = "walkangryhappy";
inline constexpr std::string_view sitwait1 = "sitwait1";
inline constexpr std::string_view angry = "angry";
inline constexpr std::string_view eat = "eat";

}  // namespace bellhop::AniName
