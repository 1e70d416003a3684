#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/config/GameConstants.h"

namespace {

namespace constants = Brisolo::GameConstants;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct Named {
    Named(const char* constantName, const std::string& constantValue)
        : name(constantName), value(constantValue) {}
    const char* name;
    const std::string& value;
};
// The constant's own name next to its value, so the test compares the two.
#define NAMED(constant) Named(#constant, constants::constant)

TEST(GameConstants, NamesWhoseValueIsTheNameInLowerCase) {
    const std::vector<Named> named = {
        NAMED(WALK_BACK),
        NAMED(WALK_BACK_ARM_UP),
        NAMED(WALK_BACK_DOUBLEARM_UP),
        NAMED(WALK_FRONT),
        NAMED(WALK_FRONT_ARM_UP),
        NAMED(WALK_FRONT_DOUBLEARM_UP),
        NAMED(WALK_SIDE),
        NAMED(WALK_SIDE_ARM_UP),
        NAMED(WALK_SIDE_DOUBLEARM_UP),
        NAMED(WALK_SIDE_MIRROR),
        NAMED(WALK_SIDE_ARM_UP_MIRROR),
        NAMED(WALK_SIDE_DOUBLEARM_UP_MIRROR),
        NAMED(IDLE_ARM_UP),
        NAMED(IDLE_DOUBLEARM_UP),
        NAMED(IDLE_ANGRY),
        NAMED(IDLE_HAPPY),
        NAMED(IDLE_NORMAL),
        NAMED(ANGRY),
        NAMED(HAPPY),
        NAMED(NEUTRAL),
        NAMED(NORMAL),
        NAMED(LEAVE_ANGRY),
        NAMED(LEAVE_HAPPY),
        NAMED(LEAVE_NORMAL),
        NAMED(EATING),
        NAMED(AD_REWARD),
        NAMED(APP_CLEAR_DATA),
        NAMED(APP_EXCEPTION),
        NAMED(APP_REMOVE),
        NAMED(APP_UPDATE),
        NAMED(BUNDLE_INFORMATION),
        NAMED(DAILY_BONUS_CLAIMED),
        NAMED(DAILY_MISSION_BOX_CLAIMED),
        NAMED(DAILY_MISSION_COMPLETED),
        NAMED(DAILY_MISSION_FINISHED),
        NAMED(DAILY_MISSION_STARTED),
        NAMED(DAILY_MISSION_UNLOCKED),
        NAMED(DYNAMIC_LINK_FIRST_OPEN),
        NAMED(EVENT_PRIZE_GAINED),
        NAMED(FIRST_OPEN),
        NAMED(FIRST_OPEN_CONSENTED),
        NAMED(GACHA_BUTTON_CLICKED),
        NAMED(GACHA_OPENED),
        NAMED(GACHA_PURCHASED),
        NAMED(IN_APP_PURCHASE),
        NAMED(ITEM_UPGRADE_REQUESTED),
        NAMED(LEVEL_FINISHED),
        NAMED(LEVEL_QUIT),
        NAMED(LEVEL_REPLAY),
        NAMED(LEVEL_STARTED),
        NAMED(PLAYER_STARS),
        NAMED(NOTIFICATION_DISMISS),
        NAMED(NOTIFICATION_FOREGROUND),
        NAMED(NOTIFICATION_OPEN),
        NAMED(NOTIFICATION_RECEIVE),
        NAMED(OS_UPDATE),
        NAMED(PLAYER_LEVELED_UP),
        NAMED(POWERUP_REQUESTED),
        NAMED(PRODUCT_INFORMATION),
        NAMED(RATING),
        NAMED(REWARDED_VIDEO_BUTTON_CLICKED),
        NAMED(REWARDED_VIDEO_BUTTON_REPLIED),
        NAMED(SCREEN_VIEW),
        NAMED(SECOND_RESTAURANT_CANCELLED),
        NAMED(SECOND_RESTAURANT_CLICKED),
        NAMED(SECOND_RESTAURANT_COMPLETED),
        NAMED(SECOND_RESTAURANT_PROGRESS),
        NAMED(SESSION_START),
        NAMED(SHOP_HOLDER_CLICKED),
        NAMED(TUTORIAL_FINISHED),
        NAMED(TUTORIAL_STARTED),
        NAMED(TUTORIAL_SKIPPED),
        NAMED(TUTORIAL_STEP),
        NAMED(TUTORIAL_UPGRADE_STARTED),
        NAMED(USER_ENGAGEMENT),
        NAMED(VIRTUAL_OFFER),
        NAMED(VM_ADS_CACHE_COMPLETED),
        NAMED(VM_ADS_CONFIG),
        NAMED(VM_ADS_CONFIG_FALLBACK),
        NAMED(VM_ADS_IMPRESSION),
        NAMED(VM_ADS_IMPRESSION_CLICKED),
        NAMED(VM_ADS_IMPRESSION_COMPLETED),
        NAMED(VM_ADS_LOST_IMPRESSION),
        NAMED(VM_CHANGE_BGM),
        NAMED(VM_CHANGE_LOCAL_NOTIFICATION),
        NAMED(VM_CHANGE_LOCALE),
        NAMED(VM_CHANGE_SFX),
        NAMED(VM_CREDITS_CHANGED),
        NAMED(VM_DLC_CONTENT_DOWNLOAD),
        NAMED(VM_DLC_CONTENT_ERROR),
        NAMED(VM_DLC_METADATA_DOWNLOAD),
        NAMED(VM_IAP_PURCHASE),
        NAMED(VM_IAP_REQUEST),
        NAMED(VM_NOTIFICATIONS_CLICKED),
        NAMED(VM_OPENED_PP),
        NAMED(VM_OPENED_TOS),
        NAMED(VM_PERMISSION_TO_TRACK_CHANGED),
        NAMED(VM_PRIVACY_CONSENT_CHANGED),
        NAMED(VM_RATING),
        NAMED(VM_REMOTE_CONFIG),
        NAMED(VM_TIME_TRAVELER_CONTROLLER),
        NAMED(VM_TRACKING_WARMUP_POPUP_VIEWED),
        NAMED(VM_VIRTUAL_PURCHASE),
        NAMED(VMKITE_CANVAS_FORMATS),
        NAMED(VMKITE_COMPRESSED_IMAGE),
        NAMED(VMKITE_DEVICE_LIMITS),
        NAMED(VMKITE_FEATURE_SUPPORT),
        NAMED(VMKITE_SYSTEM_LIMITS),
        NAMED(VMSERVER_REQUEST),
        NAMED(SOCIAL_LOGIN),
        NAMED(SOCIAL_LOGOUT),
        NAMED(OPENED_SOCIAL_PAGE),
        NAMED(BACKEND_CAMPAIGN),
    };
    for (const Named& constant : named) EXPECT_EQ(constant.value, Lower(constant.name)) << constant.name;
}

TEST(GameConstants, ProbeKeysComeInTheirGroupOrder) {
    const std::vector<Named> probes = {
        NAMED(FIRST_ASSET_ON_OBJECTS),
        NAMED(FIRST_ASSET_ON_SCENES),
        NAMED(FIRST_ASSET_ON_LOADING_ASSET_REFERENCE),
        NAMED(FIRST_ASSET_ON_RESTAURANTS_DATA),
        NAMED(FIRST_ASSET_ON_RESTAURANTS_SCENE),
        NAMED(FIRST_ASSET_ON_RESTAURANTS_SPRITE_ATLAS),
        NAMED(FIRST_ASSET_ON_CUSTOMERS),
        NAMED(FIRST_ASSET_ON_AUDIOS),
        NAMED(FIRST_ASSET_ON_ATLAS),
        NAMED(FIRST_ASSET_ON_GACHA_RESTAURANT_OBJECTS),
        NAMED(FIRST_ASSET_ON_FONT_ASSETS_AND_OTHERS),
    };
    ASSERT_EQ(probes.size(), constants::REMOTE_CONTENT_PROBE_KEYS.size());
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(constants::REMOTE_CONTENT_PROBE_KEYS[i], probes[i].value) << probes[i].name;
        EXPECT_FALSE(probes[i].value.empty()) << probes[i].name;
    }
    EXPECT_EQ(constants::LOADING_SCENE_ADDRESS, constants::FIRST_ASSET_ON_LOADING_ASSET_REFERENCE);
}

TEST(GameConstants, OldSaveNamesAgreeWithTheRestaurantIds) {
    ASSERT_EQ(constants::RESTAURANTS_OLD_SAVE_NAMES.size(), 11u);
    EXPECT_EQ(constants::RESTAURANTS_OLD_SAVE_NAMES[0], constants::RESTAURANT_COFFEE_SHOP);
    EXPECT_EQ(constants::RESTAURANTS_OLD_SAVE_NAMES[2], constants::RESTAURANT_MAGIC_GUARDIANS);
}

}  // namespace
