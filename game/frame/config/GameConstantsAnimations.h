/*
 * Supplies animation texts as shared std::string constants. The first group is written out one by
 * one, since its texts mix hyphens, underscores, camel case and leading capitals. The character
 * states come from a list macro in which the text follows from the identifier. For the first
 * group, use the constant and do not derive the text from its name.
 */
#pragma once
// Animator state and trigger names shared by stations, screens, the cook and the customers.
#include <string>

namespace Brisolo::GameConstants {

inline const std::string ANIM_IDLE = "idle";
// A hyphen joins the parts here and in the two step texts, unlike the underscore in "ready_idle"
// and "motor_idle" below, and the slot number moves to the front.
inline const std::string ANIM_IDLE_SLOT_1 = "slot1-idle";
inline const std::string ANIM_STEP_IDLE = "step1-idle";
inline const std::string ANIM_STEP_USING = "step1-using";
inline const std::string ANIM_LOCKED = "locked";
inline const std::string ANIM_READY = "ready";
inline const std::string ANIM_USING = "using";
inline const std::string ANIM_READY_IDLE = "ready_idle";
// The text ends in "using", not "running", so a search for the identifier's wording does not find
// it.
inline const std::string ANIM_MOTOR_RUNNING = "motor_using";
inline const std::string ANIM_MOTOR_IDLE = "motor_idle";
inline const std::string ENTER = "enter";
inline const std::string IDLE_BURNING = "idle_burning";
inline const std::string EXIT = "exit";
inline const std::string START_USING = "start_using";
inline const std::string IDLE1 = "idle1";
inline const std::string RUN = "run";
inline const std::string LEVEL_0 = "level0";
inline const std::string UNLOCK_ANIMATION = "unlocked";
inline const std::string DIAMETER = "diameter";
// These four texts start with a capital, while the emotion rewards after them start with a small
// letter; string comparison tells the two apart.
inline const std::string OPEN_RIGHT = "OpenRight";
inline const std::string OPEN_RIGHT_DOWN = "OpenRightDown";
inline const std::string OPEN_LEFT = "OpenLeft";
inline const std::string OPEN_LEFT_DOWN = "OpenLeftDown";
inline const std::string EMOTION_REWARD_ENTER_HAPPY = "emotionRewardEnterHappy";
inline const std::string EMOTION_REWARD_ENTER_NEUTRAL = "emotionRewardEnterNeutral";
inline const std::string EMOTION_REWARD_ENTER_ANGRY = "emotionRewardEnterAngry";
inline const std::string EMOTION_REWARD_ENTER_NOT_SERVED = "emotionRewardEnterNotServed";

// The cook's and the customers' states: each value is its name in lower case (a list, so the rule can
// be checked over all of them).
#define BRISOLO_CHARACTER_STATES(X)                                   \
    X(WALK_BACK, "walk_back")                                         \
    X(WALK_BACK_ARM_UP, "walk_back_arm_up")                           \
    X(WALK_BACK_DOUBLEARM_UP, "walk_back_doublearm_up")               \
    X(WALK_FRONT, "walk_front")                                       \
    X(WALK_FRONT_ARM_UP, "walk_front_arm_up")                         \
    X(WALK_FRONT_DOUBLEARM_UP, "walk_front_doublearm_up")             \
    X(WALK_SIDE, "walk_side")                                         \
    X(WALK_SIDE_ARM_UP, "walk_side_arm_up")                           \
    X(WALK_SIDE_DOUBLEARM_UP, "walk_side_doublearm_up")               \
    X(WALK_SIDE_MIRROR, "walk_side_mirror")                           \
    X(WALK_SIDE_ARM_UP_MIRROR, "walk_side_arm_up_mirror")             \
    X(WALK_SIDE_DOUBLEARM_UP_MIRROR, "walk_side_doublearm_up_mirror") \
    X(IDLE_ARM_UP, "idle_arm_up")                                     \
    X(IDLE_DOUBLEARM_UP, "idle_doublearm_up")                         \
    X(IDLE_ANGRY, "idle_angry")                                       \
    X(IDLE_HAPPY, "idle_happy")                                       \
    X(IDLE_NORMAL, "idle_normal")                                     \
    X(ANGRY, "angry")                                                 \
    X(HAPPY, "happy")                                                 \
    X(NEUTRAL, "neutral")                                             \
    X(NORMAL, "normal")                                               \
    X(LEAVE_ANGRY, "leave_angry")                                     \
    X(LEAVE_HAPPY, "leave_happy")                                     \
    X(LEAVE_NORMAL, "leave_normal")                                   \
    X(EATING, "eating")
// X(EATING, "eating") becomes inline const std::string EATING = "eating"; the semicolon comes from
// here, as the entries have no separator.
#define BRISOLO_GAME_CONSTANT(name, value) inline const std::string name = value;
// Short names such as HAPPY, NORMAL and ANGRY land directly in the shared namespace, so no header
// included beside this one can define them there again. Plain "idle" is not in the list; ANIM_IDLE
// above holds it.
BRISOLO_CHARACTER_STATES(BRISOLO_GAME_CONSTANT)
#undef BRISOLO_GAME_CONSTANT

}  // namespace Brisolo::GameConstants
