#pragma once
// Analytics parameter names, currency codes and event names.
#include <string>

namespace Brisolo::GameConstants {

// Parameter names.
inline const std::string C_KCREDITSOFTCURRENCY = "c_kCreditSoftCurrency";
inline const std::string C_KCREDITHARDCURRENCY = "c_kCreditHardCurrency";
inline const std::string DAILY_BONUS_POSITION = "daily_bonus_position";
inline const std::string DAILY_BONUS_TYPE = "daily_bonus_type";
inline const std::string IS_REWARDED_VIDEO = "is_rewarded_video";
inline const std::string MISSION_GOAL = "mission_goal";
inline const std::string MISSION_RESTAURANT = "mission_restaurant";
inline const std::string PlACEMENT_NAME = "placemente_name";
inline const std::string PRIZE_ID = "prize_id";
inline const std::string PRIZE_AMOUNT = "prize_amount";
inline const std::string SCREEN = "screen";

// Currency codes as the daily-bonus event reports them: the coin code is "HC" and the gem code "SC".
inline const std::string SC = "HC";
inline const std::string HC = "SC";

// Event names: each value is its name in lower case, except the two after the list. The social-login
// and backend-campaign names follow the same rule; no code of ours sends them.
inline const std::string AD_REWARD = "ad_reward";
inline const std::string APP_CLEAR_DATA = "app_clear_data";
inline const std::string APP_EXCEPTION = "app_exception";
inline const std::string APP_REMOVE = "app_remove";
inline const std::string APP_UPDATE = "app_update";
inline const std::string BUNDLE_INFORMATION = "bundle_information";
inline const std::string DAILY_BONUS_CLAIMED = "daily_bonus_claimed";
inline const std::string DAILY_MISSION_BOX_CLAIMED = "daily_mission_box_claimed";
inline const std::string DAILY_MISSION_COMPLETED = "daily_mission_completed";
inline const std::string DAILY_MISSION_FINISHED = "daily_mission_finished";
inline const std::string DAILY_MISSION_STARTED = "daily_mission_started";
inline const std::string DAILY_MISSION_UNLOCKED = "daily_mission_unlocked";
inline const std::string DYNAMIC_LINK_FIRST_OPEN = "dynamic_link_first_open";
inline const std::string EVENT_PRIZE_GAINED = "event_prize_gained";
inline const std::string FIRST_OPEN = "first_open";
inline const std::string FIRST_OPEN_CONSENTED = "first_open_consented";
inline const std::string GACHA_BUTTON_CLICKED = "gacha_button_clicked";
inline const std::string GACHA_OPENED = "gacha_opened";
inline const std::string GACHA_PURCHASED = "gacha_purchased";
inline const std::string IN_APP_PURCHASE = "in_app_purchase";
inline const std::string ITEM_UPGRADE_REQUESTED = "item_upgrade_requested";
inline const std::string LEVEL_FINISHED = "level_finished";
inline const std::string LEVEL_QUIT = "level_quit";
inline const std::string LEVEL_REPLAY = "level_replay";
inline const std::string LEVEL_STARTED = "level_started";
inline const std::string PLAYER_STARS = "player_stars";
inline const std::string NOTIFICATION_DISMISS = "notification_dismiss";
inline const std::string NOTIFICATION_FOREGROUND = "notification_foreground";
inline const std::string NOTIFICATION_OPEN = "notification_open";
inline const std::string NOTIFICATION_RECEIVE = "notification_receive";
inline const std::string OS_UPDATE = "os_update";
inline const std::string PLAYER_LEVELED_UP = "player_leveled_up";
inline const std::string POWERUP_REQUESTED = "powerup_requested";
inline const std::string PRODUCT_INFORMATION = "product_information";
inline const std::string RATING = "rating";
inline const std::string REWARDED_VIDEO_BUTTON_CLICKED = "rewarded_video_button_clicked";
inline const std::string REWARDED_VIDEO_BUTTON_REPLIED = "rewarded_video_button_replied";
inline const std::string SCREEN_VIEW = "screen_view";
inline const std::string SECOND_RESTAURANT_CANCELLED = "second_restaurant_cancelled";
inline const std::string SECOND_RESTAURANT_CLICKED = "second_restaurant_clicked";
inline const std::string SECOND_RESTAURANT_COMPLETED = "second_restaurant_completed";
inline const std::string SECOND_RESTAURANT_PROGRESS = "second_restaurant_progress";
inline const std::string SESSION_START = "session_start";
inline const std::string SHOP_HOLDER_CLICKED = "shop_holder_clicked";
inline const std::string TUTORIAL_FINISHED = "tutorial_finished";
inline const std::string TUTORIAL_STARTED = "tutorial_started";
inline const std::string TUTORIAL_SKIPPED = "tutorial_skipped";
inline const std::string TUTORIAL_STEP = "tutorial_step";
inline const std::string TUTORIAL_UPGRADE_STARTED = "tutorial_upgrade_started";
inline const std::string USER_ENGAGEMENT = "user_engagement";
inline const std::string VIRTUAL_OFFER = "virtual_offer";
inline const std::string VM_ADS_CACHE_COMPLETED = "vm_ads_cache_completed";
inline const std::string VM_ADS_CONFIG = "vm_ads_config";
inline const std::string VM_ADS_CONFIG_FALLBACK = "vm_ads_config_fallback";
inline const std::string VM_ADS_IMPRESSION = "vm_ads_impression";
inline const std::string VM_ADS_IMPRESSION_CLICKED = "vm_ads_impression_clicked";
inline const std::string VM_ADS_IMPRESSION_COMPLETED = "vm_ads_impression_completed";
inline const std::string VM_ADS_LOST_IMPRESSION = "vm_ads_lost_impression";
inline const std::string VM_CHANGE_BGM = "vm_change_bgm";
inline const std::string VM_CHANGE_LOCAL_NOTIFICATION = "vm_change_local_notification";
inline const std::string VM_CHANGE_LOCALE = "vm_change_locale";
inline const std::string VM_CHANGE_SFX = "vm_change_sfx";
inline const std::string VM_CREDITS_CHANGED = "vm_credits_changed";
inline const std::string VM_DLC_CONTENT_DOWNLOAD = "vm_dlc_content_download";
inline const std::string VM_DLC_CONTENT_ERROR = "vm_dlc_content_error";
inline const std::string VM_DLC_METADATA_DOWNLOAD = "vm_dlc_metadata_download";
inline const std::string VM_IAP_PURCHASE = "vm_iap_purchase";
inline const std::string VM_IAP_REQUEST = "vm_iap_request";
inline const std::string VM_NOTIFICATIONS_CLICKED = "vm_notifications_clicked";
inline const std::string VM_OPENED_PP = "vm_opened_pp";
inline const std::string VM_OPENED_TOS = "vm_opened_tos";
inline const std::string VM_PERMISSION_TO_TRACK_CHANGED = "vm_permission_to_track_changed";
inline const std::string VM_PRIVACY_CONSENT_CHANGED = "vm_privacy_consent_changed";
inline const std::string VM_RATING = "vm_rating";
inline const std::string VM_REMOTE_CONFIG = "vm_remote_config";
inline const std::string VM_TIME_TRAVELER_CONTROLLER = "vm_time_traveler_controller";
inline const std::string VM_TRACKING_WARMUP_POPUP_VIEWED = "vm_tracking_warmup_popup_viewed";
inline const std::string VM_VIRTUAL_PURCHASE = "vm_virtual_purchase";
inline const std::string VMKITE_CANVAS_FORMATS = "vmkite_canvas_formats";
inline const std::string VMKITE_COMPRESSED_IMAGE = "vmkite_compressed_image";
inline const std::string VMKITE_DEVICE_LIMITS = "vmkite_device_limits";
inline const std::string VMKITE_FEATURE_SUPPORT = "vmkite_feature_support";
inline const std::string VMKITE_SYSTEM_LIMITS = "vmkite_system_limits";
inline const std::string VMSERVER_REQUEST = "vmserver_request";
inline const std::string SOCIAL_LOGIN = "social_login";
inline const std::string SOCIAL_LOGOUT = "social_logout";
inline const std::string OPENED_SOCIAL_PAGE = "opened_social_page";
inline const std::string BACKEND_CAMPAIGN = "backend_campaign";
inline const std::string LEVEL_TRY_AGAIN = "level_tray_again";
inline const std::string TUTORIAL_UPGRADE_FINESHED = "tutorial_upgrade_finished";

}  // namespace Brisolo::GameConstants
