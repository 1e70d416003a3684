/*
 * Checks the sound groups that ship with the game against two id lists, one for sounds used
 * everywhere and one for kitchen sounds. Each group is loaded through the asset catalog, its clip
 * files are looked up on disk, and its ids are gathered into a set for comparison. The general
 * group must hold the first list and the map music; each configured restaurant must have a group
 * of its own with the second list and its own music. Adding a restaurant to the configuration
 * therefore calls for a matching group and an entry in the manager's list.
 */
#include <map>
#include <set>

#include "game/frame/config/GameConfiguration.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace Brisolo::audio_test {
namespace {

namespace K = GameConstants;

// Played outside kitchens too, so they live in the general group.
const std::vector<std::string> kGeneralIds = {K::SFX_BUTTON_IN,
                                              K::SFX_BUTTON_OUT,
                                              K::SFX_BUTTON_SETTINGS,
                                              K::SFX_POPUP_IN,
                                              "kSFXPopupOut",
                                              K::SFX_SHOP_BUY,
                                              "kSFXUpgrade",
                                              K::SFX_SELECT_RESTAURANT,
                                              "kSFXRatingPopup",
                                              "kSFXLevelUpIn",
                                              "kSFXLevelUpOut",
                                              "kSFXStartSount",
                                              "kSFXUseSupplies",
                                              "kSFXUsePowerUp",
                                              K::SFX_WIN,
                                              K::SFX_LOSE,
                                              "kSFXRevealPrize",
                                              "kSFXStar1",
                                              "kSFXStar2",
                                              "kSFXStar3",
                                              "kSFXDailyMove",
                                              "kSFXDailyClaim",
                                              K::SFX_GACHA_REVEAL,
                                              K::SFX_GACHA_REVEAL_END};

// Played in kitchens only: every restaurant group has its own.
const std::vector<std::string> kKitchenIds = {K::SFX_CUT_INSERT,
                                              K::SFX_CUT_READY,
                                              K::SFX_FILLER_INSERT,
                                              K::SFX_FILLER_READY,
                                              K::SFX_HOTPLATE_INSERT,
                                              K::SFX_HOTPLATE_READY,
                                              K::SFX_MIXER_INSERT,
                                              K::SFX_MIXER_READY,
                                              K::SFX_OVEN_INSERT,
                                              K::SFX_OVEN_READY,
                                              K::SFX_ROLL_INSERT,
                                              K::SFX_ROLL_READY,
                                              K::SFX_COFFEMACHINE_START,
                                              K::SFX_COFFEMACHINE_READY,
                                              K::SFX_GET_ITEM,
                                              K::SFX_OVER_PROCESS,
                                              K::SFX_WARMING,
                                              K::SFX_TRASH,
                                              K::SFX_SPEED_POWERUP,
                                              K::SFX_CLIENT_ARRIVE,
                                              K::SFX_CLIENT_REACTION,
                                              K::SFX_DELIVER,
                                              K::SFX_CLIENT_LEAVE_HAPPY,
                                              K::SFX_CLIENT_LEAVE_NORMAL,
                                              K::SFX_CLIENT_LEAVE_ANGRY,
                                              "kSFXCollectCoin"};

class ShippedSoundGroups : public AudioWorld {
protected:
    // The group as the catalog reads it, with every clip checked on disk.
    std::shared_ptr<const AudioData> Group(const std::string& label) {
        // The asset type is part of the request, so the label has to lead to a sound group. The
        // load is expected to finish within the single step that follows.
        auto handle = Engine().Service<engine::AssetCatalog>()->LoadAsync<AudioData>(label);
        harness.Step();
        EXPECT_TRUE(handle->Succeeded()) << handle->Error();
        // ASSERT macros cannot be used in a function that returns a value, so failure is recorded
        // by the EXPECT above and passed on as null. Callers must test for null before reading the
        // group.
        if (!handle->Succeeded()) return nullptr;
        for (const AudioItem& item : handle->Result()->audioItems)
            EXPECT_TRUE(std::filesystem::is_regular_file(item.audioReference.path))
                << item.audioReference.path;
        // Shared ownership lets the group outlive the local load handle.
        return handle->Result();
    }

    static std::set<std::string> Ids(const AudioData& group) {
        // A set, because one id may be listed several times with different clips. Three items
        // under one id count once here.
        std::set<std::string> ids;
        for (const AudioItem& item : group.audioItems) ids.insert(item.audioID);
        return ids;
    }

    static std::vector<std::string> MusicIds(const AudioData& group) {
        std::vector<std::string> ids;
        // Going through the set gives sorted ids without repeats, so callers can compare the
        // result with an exact list. kBGMMap is picked, while kSFXButtonIn is passed over.
        for (const std::string& id : Ids(group)) {
            if (id.starts_with(Managers::AudioManager::kMusicPrefix)) ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(ShippedSoundGroups, TheGeneralGroupHoldsEveryInterfaceSoundAndTheMapMusic) {
    // 24 general and 26 kitchen ids. The total catches an entry that was dropped from either list,
    // which the loops below could not notice.
    ASSERT_EQ(kGeneralIds.size() + kKitchenIds.size(), 50u);
    auto general = Group(Managers::AudioManager::kGeneralSoundGroup);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->name, Managers::AudioManager::kGeneralSoundGroup);
    const std::set<std::string> ids = Ids(*general);
    // One-way check: the group may hold further effects, but none from the list may be absent.
    for (const std::string& id : kGeneralIds) EXPECT_TRUE(ids.count(id)) << id;
    // Exact check: a second music id in the general group would fail here.
    EXPECT_EQ(MusicIds(*general), std::vector<std::string>{"kBGMMap"});
}

TEST_F(ShippedSoundGroups, EveryConfiguredRestaurantHasAKnownGroupWithTheKitchenSoundsAndItsOwnMusic) {
    const auto& restaurants = GameConfiguration::Get().restaurants;
    // Without this an empty configuration would skip the loop and the test would pass having
    // checked nothing.
    ASSERT_FALSE(restaurants.empty());
    const std::vector<std::string>& known = audio->audioDatas;
    for (const auto& restaurant : restaurants) {
        const std::string label = Managers::AudioManager::SoundGroupLabel(restaurant.restaurantId);
        // Exactly one, so a label entered twice fails just as a forgotten one does. For the id
        // CoffeeShop the label is kCoffeeShopSoundGroup.
        EXPECT_EQ(std::count(known.begin(), known.end(), label), 1)
            << label << " is not in the manager's list";
        auto group = Group(label);
        // Ends the whole test at the first group that cannot be loaded, since the checks below
        // dereference it.
        ASSERT_NE(group, nullptr) << label;
        const std::set<std::string> ids = Ids(*group);
        for (const std::string& id : kKitchenIds) EXPECT_TRUE(ids.count(id)) << label << ": " << id;
        // The music id is built from the restaurant id, so CoffeeShop must bring kBGMCoffeeShop
        // and no other music. A track copied over from another restaurant's group would be caught
        // here.
        EXPECT_EQ(MusicIds(*group), std::vector<std::string>{"kBGM" + restaurant.restaurantId}) << label;
    }
    // The general group belongs to no restaurant, so the loop never looks for it in the manager's
    // list.
    EXPECT_EQ(std::count(known.begin(), known.end(), Managers::AudioManager::kGeneralSoundGroup), 1);
}

}  // namespace
}  // namespace Brisolo::audio_test
