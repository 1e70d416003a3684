/*
 * Gives sound ids as shared std::string constants that can go straight to SoundHook::Play, which
 * takes a const reference and so needs no temporary string. Each text here begins with "kSFX", so
 * none of them is a music id.
 */
#pragma once
// Sound ids shared by several subsystems; music ids begin with "kBGM".
#include <string>

namespace Brisolo::GameConstants {

inline const std::string SFX_BUTTON_IN = "kSFXButtonIn";
inline const std::string SFX_POPUP_IN = "kSFXPopupIn";
inline const std::string SFX_BUTTON_OUT = "kSFXButtonOut";
inline const std::string SFX_BUTTON_SETTINGS = "kSFXButtonSettings";
// The text is not always the identifier in another case: here the words swap places to give
// "kSFXItemGet".
inline const std::string SFX_GET_ITEM = "kSFXItemGet";
inline const std::string SFX_OVER_PROCESS = "kSFXOverProcess";
inline const std::string SFX_GACHA_REVEAL = "kSFXGachaReveal";
inline const std::string SFX_GACHA_REVEAL_END = "kSFXGachaRevealEnd";
// From here to the roll sounds, the stations come in pairs, an insert sound and a ready sound; the
// coffee machine has a start sound in place of the insert.
inline const std::string SFX_CUT_INSERT = "kSFXCutInsert";
inline const std::string SFX_CUT_READY = "kSFXCutReady";
inline const std::string SFX_COFFEMACHINE_START = "kSFXCoffeeMachineStart";
inline const std::string SFX_COFFEMACHINE_READY = "kSFXCoffeeMachineReady";
inline const std::string SFX_FILLER_INSERT = "kSFXFillerInsert";
inline const std::string SFX_FILLER_READY = "kSFXFillerReady";
inline const std::string SFX_HOTPLATE_INSERT = "kSFXHotPlateInsert";
inline const std::string SFX_HOTPLATE_READY = "kSFXHotPlateReady";
inline const std::string SFX_MIXER_INSERT = "kSFXMixerInsert";
inline const std::string SFX_MIXER_READY = "kSFXMixerReady";
inline const std::string SFX_OVEN_INSERT = "kSFXOvenInsert";
inline const std::string SFX_OVEN_READY = "kSFXOvenReady";
inline const std::string SFX_ROLL_INSERT = "kSFXRollInsert";
inline const std::string SFX_ROLL_READY = "kSFXRollReady";
inline const std::string SFX_SPEED_POWERUP = "kSFXSpeedPowerUp";
inline const std::string SFX_TRASH = "kSFXTrash";
inline const std::string SFX_WARMING = "kSFXWarming";
// Winning and losing gain a word in the text: "kSFXGameWin", not "kSFXWin".
inline const std::string SFX_WIN = "kSFXGameWin";
inline const std::string SFX_LOSE = "kSFXGameLose";
inline const std::string SFX_CLIENT_ARRIVE = "kSFXClientArrive";
inline const std::string SFX_DELIVER = "kSFXDeliver";
// The three leaving sounds differ only in the mood at the end, so picking the wrong one compiles
// unnoticed.
inline const std::string SFX_CLIENT_LEAVE_ANGRY = "kSFXClientLeaveAngry";
inline const std::string SFX_CLIENT_LEAVE_NORMAL = "kSFXClientLeaveNormal";
inline const std::string SFX_CLIENT_LEAVE_HAPPY = "kSFXClientLeaveHappy";
inline const std::string SFX_CLIENT_REACTION = "kSFXClientReaction";
inline const std::string SFX_SELECT_RESTAURANT = "kSFXSelectRestaurant";
inline const std::string SFX_SHOP_BUY = "kSFXShopBuy";

}  // namespace Brisolo::GameConstants
