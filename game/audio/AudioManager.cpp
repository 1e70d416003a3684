/*
 * Plays sounds and music from two tables of loaded clips, one for the general group and one for
 * the current restaurant, and applies the player's sound switches. Other systems reach it through
 * hooks that look up the live manager on each call. Scene switches fill the tables through
 * coroutines that check their reference to the manager again after waiting. Playback finds the id,
 * checks the switch, picks a clip and gives it to a pool source or the music player. An id whose
 * clips are not loaded yet is silently skipped, so loading has to come first.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioData.h"
#include "game/frame/SoundHook.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/records/RestaurantSaveData.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/analytics/AttributionManager.h"

namespace Brisolo::Managers {
namespace {

constexpr float kPoolFadeSeconds = 2.0f;
// Both the music and the effects switch report under this one event; the key inside tells them
// apart.
constexpr const char* kSwitchEvent = "vm_change_bgm";

using ClipHandle = LoadedAudioTable::ClipHandle;

// Gives the callback a type of its own, by which the engine's statics find it. It stays empty
// until InstallLevelRunning is called.
struct LevelRunningSlot {
    AudioManager::LevelRunning running;
};

void SendSwitchEvent(const std::string& key, bool on) {
    if (AttributionManager* attribution = AttributionManager::GetInstance())
        attribution->SendEvent(Services::AnalyticsDictionary{{key, on}}, kSwitchEvent);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(AudioManager) {
    // The cast picks the overload without the music flag, since the bare name would be ambiguous.
    type.Method("PlaySound",
                static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlaySound));
    type.Method("StopAllSounds", &AudioManager::StopAllSounds);
    type.Method("ResetAudios", &AudioManager::ResetAudios);
}

void AudioManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // Holds the labels of the known sound groups; LoadGroupRoutine refuses a label that is not
    // among them.
    visitor.Field("audioDatas", audioDatas);
}

void AudioManager::OnInitialize() {
    // The manager is the one reader of sound groups, so it brings their asset type along.
    if (engine::AssetCatalog* catalog = Catalog()) RegisterAudioDataLoader(*catalog);
    InstallHooks();
}

void AudioManager::InstallLevelRunning(LevelRunning running) {
    // Stored with the engine, not in the manager, so the callback outlasts a manager that is
    // replaced.
    engine::Engine::Current().GetStatics().Get<LevelRunningSlot>().running = std::move(running);
}

void AudioManager::InstallHooks() {
    // Each asks for the live manager when it runs, as a switch or a view may outlive this one.
    SoundHook::Install([](const std::string& soundId) {
        if (AudioManager* audio = GetInstance()) audio->PlaySound(soundId);
    });
    GameSceneManager::InstallSoundLoading([](bool toMap) { return LoadSwitchSounds(toMap); });
    AdHooks::InstallSound({
        .playMapMusic =
            [] {
                if (AudioManager* audio = GetInstance()) audio->PlayMapBGMSound();
            },
        .stopAll =
            [] {
                if (AudioManager* audio = GetInstance()) audio->StopAllSounds();
            },
        .muteMusicForVideo =
            [] {
                AudioManager* audio = GetInstance();
                // False tells the caller that no manager was there, so nothing was stopped or
                // muted.
                if (!audio) return false;
                audio->StopBGM();
                audio->SetAudioStateForAd(false);
                return true;
            },
        .restoreMusicAfterVideo =
            [] {
                if (AudioManager* audio = GetInstance()) {
                    // The volume comes back first, following the music switch. The clip then
                    // starts anew, because muting for the video also stopped it.
                    audio->SetAudioStateForAd(true);
                    audio->PlayMapBGMSound();
                }
            },
    });
}

// The general group is loaded when it has not been yet, whichever way the switch goes; only a
// switch away from the map goes on to load the restaurant's group. The manager is looked up again
// after the first wait, as it may have changed meanwhile.
engine::Routine AudioManager::LoadSwitchSounds(bool toMap) {
    if (AudioManager* audio = GetInstance()) {
        if (!audio->GeneralAudioLoaded()) co_await audio->LoadGeneralAudioReferences();
    }
    if (toMap) co_return;
    if (AudioManager* audio = GetInstance()) co_await audio->LoadAudioReferences();
}

void AudioManager::Start() {
    playerManager = PlayerManager::GetInstance();
    audioPooler = gameObject().GetComponent<AudioPooler>();
    if (!audioPooler)
        engine::Log::Error("AUDIOMANAGER - no AudioPooler beside the manager: nothing will play");
}

void AudioManager::OnDestroy() {
    // Both tables hold catalog handles, which have to be given back before the manager goes.
    currentLoadedAudios.ReleaseAll(Catalog());
    generalLoadedAudios.ReleaseAll(Catalog());
}

// ---- labels and loads
// The routines await named locals, never temporaries built in the co_await operand: GCC 12 destroys
// a lambda's captures in such an operand twice.

std::string AudioManager::SoundGroupLabel(const std::string& text) {
    // Accepts a short name or a full label: "Pizza" becomes "kPizzaSoundGroup", and
    // "kPizzaSoundGroup" comes back unchanged, so converting twice does no harm.
    if (text.find("SoundGroup") != std::string::npos) return text;
    return "k" + text + "SoundGroup";
}

void AudioManager::SetCurrentAudioReferencesLabel(const std::string& label) {
    currentAudioReferencesLabel = SoundGroupLabel(label);
}

engine::Routine AudioManager::LoadAudioReferences() {
    // The routine gets a checked reference instead of using this, because the manager can be
    // destroyed while the routine is waiting.
    return LoadRestaurantRoutine(engine::Ref<AudioManager>(this));
}

engine::Routine AudioManager::LoadGeneralAudioReferences() {
    return LoadGeneralRoutine(engine::Ref<AudioManager>(this));
}

engine::Routine AudioManager::LoadRestaurantRoutine(engine::Ref<AudioManager> self) {
    if (!self) co_return;
    // The text is passed as an argument, not as the format, so braces in a label are not taken for
    // placeholders.
    engine::Log::Info("{}", "AUDIOMANAGER - LOADING " + self->currentAudioReferencesLabel + " AUDIOS");
    // Emptied before the new load, so the table does not mix clips of two restaurants.
    self->currentLoadedAudios.ReleaseAll(Catalog());
    engine::Routine load = LoadGroupRoutine(self, self->currentAudioReferencesLabel, GroupKind::Restaurant);
    co_await std::move(load);
    if (!self) co_return;
    engine::Log::Info("AUDIOMANAGER - AUDIO LOADED SUCCESSFULLY");
}

engine::Routine AudioManager::LoadGeneralRoutine(engine::Ref<AudioManager> self) {
    if (!self) co_return;
    // Set before anything loads, so a second switch never starts a second general load.
    self->generalAudioLoaded = true;
    engine::Log::Info("{}",
                      "AUDIOMANAGER - GENERAL LOADING " + self->currentAudioReferencesLabel + " AUDIOS");
    self->generalLoadedAudios.ReleaseAll(Catalog());
    engine::Routine load = LoadGroupRoutine(self, kGeneralSoundGroup, GroupKind::General);
    co_await std::move(load);
    if (self) {
        self->FadeInPool();
        if (RestaurantManager* restaurants = RestaurantManager::GetInstance()) {
            const RestaurantSaveData* saved = restaurants->UpdateLevelInfo();
            // Finishing the general load starts the map music by itself only when the saved record
            // has playFirstTutorial set.
            if (saved && saved->playFirstTutorial) self->PlayMapBGMSound();
        }
    }
    // Released even when the manager went away, so the switch never waits for it forever.
    if (GameSceneManager* switcher = SingletonInstance<GameSceneManager>::GetInstance())
        switcher->UnHoldLoadingScreen();
    if (self) engine::Log::Info("AUDIOMANAGER -GENERAL AUDIO LOADED SUCCESSFULLY");
}

// Loads one group's index, then its clips, into the table for the given kind. The label is taken
// by value, as the coroutine may still need it after the caller's string has changed or gone. A
// missing catalog, unknown label or unreadable index ends the routine with a logged error and
// leaves the table as it was.
engine::Routine AudioManager::LoadGroupRoutine(engine::Ref<AudioManager> self, std::string label,
                                               GroupKind kind) {
    engine::AssetCatalog* catalog = Catalog();
    if (!self) co_return;
    if (!catalog) {
        engine::Log::Error("{}", "AUDIOMANAGER - no asset catalog: sound group \"" + label + "\" not loaded");
        co_return;
    }
    const auto& known = self->audioDatas;
    if (std::find(known.begin(), known.end(), label) == known.end()) {
        engine::Log::Error("{}", "AUDIOMANAGER - no sound group labelled \"" + label + "\"");
        co_return;
    }
    auto group = catalog->LoadAsync<AudioData>(label);
    engine::WaitAwaiter groupLoaded = engine::Until([group] { return group->IsDone(); });
    co_await groupLoaded;
    catalog->Release(group);  // the items are copied out below; the index is not needed afterwards
    if (!self) co_return;
    if (!group->Succeeded() || !group->Result()) {
        engine::Log::Error(
            "{}", "AUDIOMANAGER - sound group \"" + label + "\" could not be read: " + group->Error());
        co_return;
    }
    const std::vector<AudioItem> items = group->Result()->audioItems;
    for (const AudioItem& item : items) {
        // One clip at a time: each load is waited for before the next starts.
        ClipHandle clip = catalog->LoadAsync<engine::AudioClip>(item.audioReference);
        engine::WaitAwaiter clipLoaded = engine::Until([clip] { return clip->IsDone(); });
        co_await clipLoaded;
        // A clip that arrives after the manager has gone has no table to keep it, so it is
        // released here.
        if (!self) {
            catalog->Release(clip);
            co_return;
        }
        if (!clip->Succeeded() || !clip->Result()) {
            catalog->Release(clip);
            // Clears only the manager's stored label. This load goes on with its own copy, and the
            // clips that did load stay usable.
            if (kind == GroupKind::Restaurant) self->currentAudioReferencesLabel.clear();
            engine::Log::Error("{}", "AUDIOMANAGER - AUDIO NOT FOUND: " + item.audioID);
            continue;
        }
        // From here the table keeps the handle, until ReleaseAll gives it back.
        self->TableOf(kind).Add(item.audioID, clip);
    }
}

LoadedAudioTable& AudioManager::TableOf(GroupKind kind) {
    return kind == GroupKind::General ? generalLoadedAudios : currentLoadedAudios;
}

// ---- playback

const LoadedAudioTable::Entry* AudioManager::FindClips(const std::string& audioId) const {
    // The restaurant's table comes first, so an id present in both groups plays the restaurant's
    // clips.
    if (const LoadedAudioTable::Entry* entry = currentLoadedAudios.Find(audioId)) return entry;
    return generalLoadedAudios.Find(audioId);
}

// Picks one of the id's clips at random, or the first when there is no random service. The entry
// must hold at least one clip, and Range must exclude its upper bound: with three clips the index
// has to be 0, 1 or 2.
std::shared_ptr<const engine::AudioClip> AudioManager::PickClip(const LoadedAudioTable::Entry& entry) const {
    std::size_t index = 0;
    if (auto* random = engine::Engine::Current().Service<engine::Random>()) {
        index = static_cast<std::size_t>(random->Range(0, static_cast<int>(entry.clips.size())));
    }
    return entry.clips[index]->Result();
}

void AudioManager::PlaySound(const std::string& audioId, bool isBGM) {
    const LoadedAudioTable::Entry* clips = FindClips(audioId);
    if (!clips) return;
    // The flag decides which of the player's switches applies; a switch that is off drops the
    // request, which is not played later.
    if (!(isBGM ? GetBGMEnabled() : GetSFXEnabled())) return;
    AudioPooler* pool = audioPooler.Get();
    if (!pool) return;
    engine::AudioSource& source = pool->GetFreeSource();
    // A pool source may still carry the settings of its last use, so volume, clip and loop are all
    // set before playing.
    source.SetVolume(1);
    source.SetClip(PickClip(*clips));
    source.SetLoop(isBGM);
    source.Play();
}

void AudioManager::PlaySound(const std::string& audioId) {
    PlaySound(audioId, false);
}

engine::Routine AudioManager::PlaySounds(std::vector<std::string> audioIds) {
    return PlaySoundsRoutine(engine::Ref<AudioManager>(this), std::move(audioIds));
}

engine::Routine AudioManager::PlaySoundsRoutine(engine::Ref<AudioManager> self,
                                                std::vector<std::string> audioIds) {
    if (!self || audioIds.empty() || !self->audioPooler) co_return;
    // One source serves the whole list, so the sounds follow each other instead of overlapping.
    engine::Ref<engine::AudioSource> source(&self->audioPooler->GetFreeSource());
    for (const std::string& id : audioIds) {
        // Checked at every turn, since the manager or the source may have been destroyed during
        // the wait below.
        if (!self || !source) co_return;
        if (id.empty()) continue;
        const LoadedAudioTable::Entry* clips = self->FindClips(id);
        if (!clips || !self->GetSFXEnabled()) continue;  // the switch is read anew for every id
        std::shared_ptr<const engine::AudioClip> clip = self->PickClip(*clips);
        source->SetClip(clip);
        source->SetLoop(false);
        source->Play();
        // Waits out the clip before the next id: with clips of 1.5 and 2 seconds, the second
        // starts after 1.5 and the routine ends after 3.5. Skipped ids add no wait.
        co_await engine::Seconds(clip ? clip->Length() : 0.0);
    }
}

void AudioManager::PlayBGMSound() {
    PlayMusicFrom(currentLoadedAudios);
}

void AudioManager::PlayMapBGMSound() {
    PlayMusicFrom(generalLoadedAudios);
}

// Music is found by its id's prefix, not by an exact id, and played on the pooler's dedicated
// source. With an empty table, the switch off or no matching id, whatever is playing is left
// alone.
void AudioManager::PlayMusicFrom(const LoadedAudioTable& table) {
    engine::Log::Info("Playing Sound");
    if (table.Empty() || !GetBGMEnabled()) return;
    const LoadedAudioTable::Entry* music = table.FirstWithPrefix(kMusicPrefix);
    if (!music) return;
    engine::AudioSource* player = MusicPlayer();
    if (!player) return;
    player->SetClip(PickClip(*music));
    // ToggleBGM may have left the player at volume 0, which would make the new clip inaudible.
    player->SetVolume(1);
    player->Play();  // the loop flag stays as the music player was authored
}

void AudioManager::StopBGM() {
    if (engine::AudioSource* player = MusicPlayer()) player->Stop();
}

void AudioManager::StopAllSounds() {
    engine::Log::Info("Stoping Sound");
    StopBGM();
    if (AudioPooler* pool = audioPooler.Get()) {
        // The pool's sources are stopped separately from the music player, which StopBGM has
        // handled.
        for (engine::AudioSource* source : pool->Sources()) source->Stop();
    }
}

// Raises every pool source from silence to full volume in a straight line over two seconds, so one
// second in they stand at 0.5. The tweens are bound to their sources.
void AudioManager::FadeInPool() {
    AudioPooler* pool = audioPooler.Get();
    if (!pool) return;
    for (engine::AudioSource* source : pool->Sources()) {
        engine::Tweens()
            .To<float>(
                *source, [source] { return source->Volume(); },
                [source](float volume) { source->SetVolume(volume); }, 1.0f, kPoolFadeSeconds)
            .From(0.0f)
            .SetEase(engine::Ease::Linear);
    }
}

engine::AudioSource* AudioManager::MusicPlayer() const {
    AudioPooler* pool = audioPooler.Get();
    return pool ? pool->bgmAudioSource.Get() : nullptr;
}

void AudioManager::ToggleBGM(bool on) {
    engine::AudioSource* player = MusicPlayer();
    if (!player) return;
    // Music is muted by volume, not stopped, so the clip keeps its place. A player without a clip
    // stays at 0 even when switched on.
    player->SetVolume(on && player->Clip() ? 1.0f : 0.0f);
}

void AudioManager::SetAudioStateForAd(bool state) {
    if (!state) {
        // Remembers the switch, not the current volume: a player who had music off before the ad
        // still has it off afterwards.
        currentState = GetBGMEnabled();
        ToggleBGM(false);
    } else {
        ToggleBGM(currentState);
    }
}

void AudioManager::ResetAudios() {
    if (AudioPooler* pool = audioPooler.Get()) pool->ResetSources();
}

// ---- switches

PlayerManager* AudioManager::Player() const {
    // Looked up again whenever the reference is empty, so a profile that appears after Start is
    // still found.
    if (!playerManager) playerManager = PlayerManager::GetInstance();
    return playerManager.Get();
}

// Returns a reference the setters write through. Without a profile it is the manager's own copy,
// so the switches still work for now but are not saved.
AudioConfig& AudioManager::Switches() const {
    if (PlayerManager* player = Player()) return player->GetAudioConfig();
    return unsavedSwitches_;
}

bool AudioManager::GetBGMEnabled() const {
    return Switches().bgmEnabled;
}
bool AudioManager::GetSFXEnabled() const {
    return Switches().sfxEnabled;
}
bool AudioManager::GetAlertsEnabled() const {
    return Switches().alertsEnabled;
}

void AudioManager::SaveSwitches() {
    if (PlayerManager* player = Player()) {
        player->SaveGame();
    } else {
        engine::Log::Warning("AUDIOMANAGER - no player profile: the sound switches are not saved");
    }
}

// The switch is written first because PlayMusicFrom reads it and would refuse to start otherwise.
// Turning music off only mutes the player, while turning it on picks and starts a clip again.
void AudioManager::SetBGMEnabled(bool on) {
    Switches().bgmEnabled = on;
    ToggleBGM(on);
    SaveSwitches();
    if (on) {
        const LevelRunning& levelRunning =
            engine::Engine::Current().GetStatics().Get<LevelRunningSlot>().running;
        // With no callback installed, the game counts as outside a level and the map music plays.
        if (levelRunning && levelRunning()) {
            PlayBGMSound();
        } else {
            PlayMapBGMSound();
        }
    }
    // The music switch reports under "sfx" and the effects switch under "vbgm".
    SendSwitchEvent("sfx", on);
}

// Sounds already playing run to their end; the switch takes effect at the next request, or at the
// next id of a running PlaySounds list.
void AudioManager::SetSFXEnabled(bool on) {
    Switches().sfxEnabled = on;
    SaveSwitches();
    SendSwitchEvent("vbgm", on);
}

// Unlike the other two switches, this one sends no analytics event.
void AudioManager::SetAlertsEnabled(bool on) {
    Switches().alertsEnabled = on;
    SaveSwitches();
}

// Gives null when no engine is current as well as when the engine has no catalog.
engine::AssetCatalog* AudioManager::Catalog() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->Service<engine::AssetCatalog>() : nullptr;
}

}  // namespace Brisolo::Managers
