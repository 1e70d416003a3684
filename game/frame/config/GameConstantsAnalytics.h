/*
 * Defines the texts for analytics reporting in three groups. The parameters and the two currency
 * codes are written out singly, while the event names come from one list macro that a second macro
 * turns into string definitions, with two more written by hand after it. All are inline const
 * std::string objects, so every source file that includes the header uses the same ones. Nothing
 * here ties a parameter to its event: the sending code has to pair them. Renaming an identifier
 * shows up at compile time, but a changed text does not.
 */
#pragma once
// Analytics parameter names, currency codes and event names.
#include <string>

namespace Brisolo::GameConstants {

// Parameter names.
inline const std::string C_KCREDITSOFTCURRENCY = "c_kCreditSoftCurrency";
// The capitals after "c_k" belong to the text. The lower-case rule of the event list does not hold
// for this pair: lower-casing the identifier would give "c_kcredithardcurrency", a different
// string.
inline const std::string C_KCREDITHARDCURRENCY = "c_kCreditHardCurrency";
inline const std::string DAILY_BONUS_POSITION = "daily_bonus_position";
inline const std::string DAILY_BONUS_TYPE = "daily_bonus_type";
inline const std::string IS_REWARDED_VIDEO = "is_rewarded_video";
inline const std::string MISSION_GOAL = "mission_goal";
inline const std::string MISSION_RESTAURANT = "mission_restaurant";
inline const std::string PlACEMENT_NAME = "placemente_name";
inline const std::string PRIZE_ID = "prize_id";
inline const std::string PRIZE_AMOUNT = "prize_amount";
// This is a parameter, while SCREEN_VIEW in the list below is an event. Both are plain
// std::string, so the compiler cannot notice one passed where the other is meant.
inline const std::string SCREEN = "screen";

// Currency codes as the daily-bonus event reports them: the coin code is "HC" and the gem code "SC".
inline const std::string SC = "HC";
// Identifier and text are crossed: code that passes HC reports "SC", and code that passes SC
// reports "HC". Compare reported values with the constants, not with literal text, and change the
// two together; editing one alone would leave both currencies with the same code.
inline const std::string HC = "SC";

// Event names: each value is its name in lower case, except the two after the list. The social-login
// and backend-campaign names follow the same rule; no code of ours sends them.
#define BRISOLO_ANALYTICS_EVENTS(X)                                       \
    X(AD_REWARD, "ad_reward")                                             \
    X(APP_CLEAR_DATA, "app_clear_data")                                   \
    X(APP_EXCEPTION, "app_exception")                                     \
    X(APP_REMOVE, "app_remove")                                           \
    X(APP_UPDATE, "app_update")                                           \
    X(BUNDLE_INFORMATION, "bundle_information")                           \
    X(DAILY_BONUS_CLAIMED, "daily_bonus_claimed")                         \
    X(DAILY_MISSION_BOX_CLAIMED, "daily_mission_box_claimed")             \
    X(DAILY_MISSION_COMPLETED, "daily_mission_completed")                 \
    X(DAILY_MISSION_FINISHED, "daily_mission_finished")                   \
    X(DAILY_MISSION_STARTED, "daily_mission_started")                     \
    X(DAILY_MISSION_UNLOCKED, "daily_mission_unlocked")                   \
    X(DYNAMIC_LINK_FIRST_OPEN, "dynamic_link_first_open")                 \
    X(EVENT_PRIZE_GAINED, "event_prize_gained")                           \
    X(FIRST_OPEN, "first_open")                                           \
    X(FIRST_OPEN_CONSENTED, "first_open_consented")                       \
    X(GACHA_BUTTON_CLICKED, "gacha_button_clicked")                       \
    X(GACHA_OPENED, "gacha_opened")                                       \
    X(GACHA_PURCHASED, "gacha_purchased")                                 \
    X(IN_APP_PURCHASE, "in_app_purchase")                                 \
    X(ITEM_UPGRADE_REQUESTED, "item_upgrade_requested")                   \
    X(LEVEL_FINISHED, "level_finished")                                   \
    X(LEVEL_QUIT, "level_quit")                                           \
    X(LEVEL_REPLAY, "level_replay")                                       \
    X(LEVEL_STARTED, "level_started")                                     \
    X(PLAYER_STARS, "player_stars")                                       \
    X(NOTIFICATION_DISMISS, "notification_dismiss")                       \
    X(NOTIFICATION_FOREGROUND, "notification_foreground")                 \
    X(NOTIFICATION_OPEN, "notification_open")                             \
    X(NOTIFICATION_RECEIVE, "notification_receive")                       \
    X(OS_UPDATE, "os_update")                                             \
    X(PLAYER_LEVELED_UP, "player_leveled_up")                             \
    X(POWERUP_REQUESTED, "powerup_requested")                             \
    X(PRODUCT_INFORMATION, "product_information")                         \
    X(RATING, "rating")                                                   \
    X(REWARDED_VIDEO_BUTTON_CLICKED, "rewarded_video_button_clicked")     \
    X(REWARDED_VIDEO_BUTTON_REPLIED, "rewarded_video_button_replied")     \
    X(SCREEN_VIEW, "screen_view")                                         \
    X(SECOND_RESTAURANT_CANCELLED, "second_restaurant_cancelled")         \
    X(SECOND_RESTAURANT_CLICKED, "second_restaurant_clicked")             \
    X(SECOND_RESTAURANT_COMPLETED, "second_restaurant_completed")         \
    X(SECOND_RESTAURANT_PROGRESS, "second_restaurant_progress")           \
    X(SESSION_START, "session_start")                                     \
    X(SHOP_HOLDER_CLICKED, "shop_holder_clicked")                         \
    X(TUTORIAL_FINISHED, "tutorial_finished")                             \
    X(TUTORIAL_STARTED, "tutorial_started")                               \
    X(TUTORIAL_SKIPPED, "tutorial_skipped")                               \
    X(TUTORIAL_STEP, "tutorial_step")                                     \
    X(TUTORIAL_UPGRADE_STARTED, "tutorial_upgrade_started")               \
    X(USER_ENGAGEMENT, "user_engagement")                                 \
    X(VIRTUAL_OFFER, "virtual_offer")                                     \
    X(VM_ADS_CACHE_COMPLETED, "vm_ads_cache_completed")                   \
    X(VM_ADS_CONFIG, "vm_ads_config")                                     \
    X(VM_ADS_CONFIG_FALLBACK, "vm_ads_config_fallback")                   \
    X(VM_ADS_IMPRESSION, "vm_ads_impression")                             \
    X(VM_ADS_IMPRESSION_CLICKED, "vm_ads_impression_clicked")             \
    X(VM_ADS_IMPRESSION_COMPLETED, "vm_ads_impression_completed")         \
    X(VM_ADS_LOST_IMPRESSION, "vm_ads_lost_impression")                   \
    X(VM_CHANGE_BGM, "vm_change_bgm")                                     \
    X(VM_CHANGE_LOCAL_NOTIFICATION, "vm_change_local_notification")       \
    X(VM_CHANGE_LOCALE, "vm_change_locale")                               \
    X(VM_CHANGE_SFX, "vm_change_sfx")                                     \
    X(VM_CREDITS_CHANGED, "vm_credits_changed")                           \
    X(VM_DLC_CONTENT_DOWNLOAD, "vm_dlc_content_download")                 \
    X(VM_DLC_CONTENT_ERROR, "vm_dlc_content_error")                       \
    X(VM_DLC_METADATA_DOWNLOAD, "vm_dlc_metadata_download")               \
    X(VM_IAP_PURCHASE, "vm_iap_purchase")                                 \
    X(VM_IAP_REQUEST, "vm_iap_request")                                   \
    X(VM_NOTIFICATIONS_CLICKED, "vm_notifications_clicked")               \
    X(VM_OPENED_PP, "vm_opened_pp")                                       \
    X(VM_OPENED_TOS, "vm_opened_tos")                                     \
    X(VM_PERMISSION_TO_TRACK_CHANGED, "vm_permission_to_track_changed")   \
    X(VM_PRIVACY_CONSENT_CHANGED, "vm_privacy_consent_changed")           \
    X(VM_RATING, "vm_rating")                                             \
    X(VM_REMOTE_CONFIG, "vm_remote_config")                               \
    X(VM_TIME_TRAVELER_CONTROLLER, "vm_time_traveler_controller")         \
    X(VM_TRACKING_WARMUP_POPUP_VIEWED, "vm_tracking_warmup_popup_viewed") \
    X(VM_VIRTUAL_PURCHASE, "vm_virtual_purchase")                         \
    X(VMKITE_CANVAS_FORMATS, "vmkite_canvas_formats")                     \
    X(VMKITE_COMPRESSED_IMAGE, "vmkite_compressed_image")                 \
    X(VMKITE_DEVICE_LIMITS, "vmkite_device_limits")                       \
    X(VMKITE_FEATURE_SUPPORT, "vmkite_feature_support")                   \
    X(VMKITE_SYSTEM_LIMITS, "vmkite_system_limits")                       \
    X(VMSERVER_REQUEST, "vmserver_request")                               \
    X(SOCIAL_LOGIN, "social_login")                                       \
    X(SOCIAL_LOGOUT, "social_logout")                                     \
    X(OPENED_SOCIAL_PAGE, "opened_social_page")                           \
    X(BACKEND_CAMPAIGN, "backend_campaign")
// Turns one list entry into one definition: X(AD_REWARD, "ad_reward") becomes inline const
// std::string AD_REWARD = "ad_reward"; with the semicolon supplied by this macro, since the list
// puts nothing between its entries. Without inline, each source file would get its own copy of
// every string. The macro is undefined right after use so that it does not leak into including
// files; the animations header defines the same name for its own list.
#define BRISOLO_GAME_CONSTANT(name, value) inline const std::string name = value;
// Expands the whole list inside the namespace. The list macro stays defined, so other code can
// pass its own X and walk the same entries, for instance to compare each name with its text. Every
// entry but the last needs a trailing backslash, and a // comment inside the list would swallow
// what follows, because lines are joined before comments are removed. An identifier that a sibling
// header already defines in this namespace fails to compile once both are included.
BRISOLO_ANALYTICS_EVENTS(BRISOLO_GAME_CONSTANT)
#undef BRISOLO_GAME_CONSTANT
inline const std::string LEVEL_TRY_AGAIN = "level_tray_again";
// Stands outside the list because its text is not its name in lower case, which would be
// "tutorial_upgrade_fineshed". The same holds for LEVEL_TRY_AGAIN above. Moving either into the
// list would break the rule that holds for its entries.
inline const std::string TUTORIAL_UPGRADE_FINESHED = "tutorial_upgrade_finished";

}  // namespace Brisolo::GameConstants
