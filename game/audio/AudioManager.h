#pragma once
// Sound groups and playback by sound id. Two groups are held at a time: the general group (interface
// sounds and the map music, loaded once per run) and the current restaurant's group (kitchen sounds
// and its music, replaced on every switch into a restaurant). Effects play on the pool of the same
// object; music plays on the pool's dedicated music player. The music, effects and alerts switches
// live in the profile's AudioConfig and every change is saved at once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/records/AudioConfig.h"
#include "game/audio/AudioPooler.h"
#include "game/audio/LoadedAudioTable.h"
#include "game/frame/SingletonInstance.h"

namespace engine {
class AssetCatalog;
}

namespace Brisolo::Managers {

class PlayerManager;

class AudioManager : public SingletonInstance<AudioManager> {
    ENGINE_COMPONENT(AudioManager, engine::Component)
public:
    static constexpr const char* kGeneralSoundGroup = "kGeneralSoundGroup";
    static constexpr std::string_view kMusicPrefix = "kBGM";

    // Authored: the catalog address of every sound group the game knows; each address is its
    // group's label.
    std::vector<std::string> audioDatas;

    // A text containing "SoundGroup" is a label already; anything else (a restaurant id) becomes
    // "k<text>SoundGroup".
    // Whether a level's play runs (the music switch picks the level's music then), installed by the
    // level's manager; without one the map's music plays.
    using LevelRunning = std::function<bool()>;
    static void InstallLevelRunning(LevelRunning running);
    static std::string SoundGroupLabel(const std::string& text);
    void SetCurrentAudioReferencesLabel(const std::string& label);
    const std::string& CurrentAudioReferencesLabel() const { return currentAudioReferencesLabel; }

    // Replaces the restaurant table with the group of the current label. A clip that fails to load
    // is logged, left out, and clears the label.
    engine::Routine LoadAudioReferences();
    // Replaces the general table with the general group, fades the pool in, starts the map music for
    // a player whose current restaurant has had its first level, and releases the scene switch's hold.
    engine::Routine LoadGeneralAudioReferences();
    // True once a general load has started in this run.
    bool GeneralAudioLoaded() const { return generalAudioLoaded; }

    // One clip of the id on a free pool player, when a loaded group holds the id and the switch
    // that applies (music for isBGM, else effects) is on.
    void PlaySound(const std::string& audioId, bool isBGM);
    void PlaySound(const std::string& audioId);
    // Plays the ids one after another on one pool player, each waiting for its clip's length. Empty
    // ids, ids no group holds, and every id while effects are off are skipped.
    engine::Routine PlaySounds(std::vector<std::string> audioIds);
    // The first "kBGM" id of the restaurant group (PlayBGMSound) or of the general group
    // (PlayMapBGMSound) on the music player, while music is on.
    void PlayBGMSound();
    void PlayMapBGMSound();
    void StopBGM();
    void StopAllSounds();
    // false: remember the music switch and mute the music player; true: back to what was remembered.
    void SetAudioStateForAd(bool state);

    bool GetBGMEnabled() const;
    bool GetSFXEnabled() const;
    bool GetAlertsEnabled() const;
    void SetBGMEnabled(bool on);
    void SetSFXEnabled(bool on);
    void SetAlertsEnabled(bool on);

    // Destroys every pool player and creates the pool's first players again.
    void ResetAudios();
    // The music player's volume: 1 when `on` and it has a clip, else 0.
    void ToggleBGM(bool on);

    const LoadedAudioTable& CurrentLoadedAudios() const { return currentLoadedAudios; }
    const LoadedAudioTable& GeneralLoadedAudios() const { return generalLoadedAudios; }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void OnDestroy() override;

protected:
    void OnInitialize() override;

private:
    enum class GroupKind { General, Restaurant };

    // Routine bodies hold the manager weakly: a manager destroyed mid-load ends them quietly.
    static engine::Routine LoadRestaurantRoutine(engine::Ref<AudioManager> self);
    // A scene switch's part: what the switcher and the views ask of the manager, installed on wake.
    static engine::Routine LoadSwitchSounds(bool toMap);
    void InstallHooks();
    static engine::Routine LoadGeneralRoutine(engine::Ref<AudioManager> self);
    static engine::Routine LoadGroupRoutine(engine::Ref<AudioManager> self, std::string label,
                                            GroupKind kind);
    static engine::Routine PlaySoundsRoutine(engine::Ref<AudioManager> self,
                                             std::vector<std::string> audioIds);

    LoadedAudioTable& TableOf(GroupKind kind);
    // The clips of an id: the restaurant table first, then the general table.
    const LoadedAudioTable::Entry* FindClips(const std::string& audioId) const;
    std::shared_ptr<const engine::AudioClip> PickClip(const LoadedAudioTable::Entry& entry) const;
    void PlayMusicFrom(const LoadedAudioTable& table);
    void FadeInPool();
    engine::AudioSource* MusicPlayer() const;
    PlayerManager* Player() const;
    // The profile's switches; without a player manager, switches of this run only.
    AudioConfig& Switches() const;
    void SaveSwitches();
    static engine::AssetCatalog* Catalog();

    engine::Ref<AudioPooler> audioPooler;
    LoadedAudioTable currentLoadedAudios;
    LoadedAudioTable generalLoadedAudios;
    std::string currentAudioReferencesLabel;
    mutable engine::Ref<PlayerManager> playerManager;
    bool currentState = true;
    bool generalAudioLoaded = false;
    mutable AudioConfig unsavedSwitches_;
};

}  // namespace Brisolo::Managers
