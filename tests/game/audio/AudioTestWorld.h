#pragma once
// A headless game engine with the shipped sound groups and the authored audio manager, for the
// audio tests: spawning prefabs, running the manager's routines to their end, and reading what the
// players play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/AudioData.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPooler.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace Brisolo::audio_test {

class LogLines {
public:
    LogLines() {
        id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(line)});
        });
    }
    ~LogLines() { engine::Log::RemoveListener(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Lines containing `text`, optionally only at one level.
    int Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
            return line.text.find(text) != std::string::npos;
        }));
    }
    int CountErrors(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
            return line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos;
        }));
    }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    std::uint64_t id_ = 0;
};

inline std::string ClipName(const engine::AudioSource& source) {
    return source.Clip() ? source.Clip()->Name() : std::string();
}

class AudioWorld : public ::testing::Test {
protected:
    void SetUp() override { SpawnAudioManager(); }

    void SpawnAudioManager() {
        audio = Spawn<Managers::AudioManager>("prefabs/AudioManager");
        ASSERT_NE(audio, nullptr);
        pool = audio->gameObject().GetComponent<AudioPooler>();
        ASSERT_NE(pool, nullptr);
        music = pool->bgmAudioSource.Get();
        ASSERT_NE(music, nullptr);
    }

    template <class T>
    T* Spawn(const std::string& prefab) {
        auto handle = Engine().Service<engine::SceneSystem>()->InstantiateAsync(prefab);
        if (!harness.RunUntil([&] { return handle->IsDone(); }, 5) || !handle->Succeeded()) return nullptr;
        harness.Step();  // its components start
        engine::SceneObject* root = handle->Result().Get();
        return root ? root->GetComponent<T>() : nullptr;
    }

    // Starts the routine on the manager and steps until it has ended.
    bool RunToEnd(engine::Routine routine) {
        std::shared_ptr<engine::RoutineState> state = routine.State();
        audio->StartRoutine(std::move(routine));
        return harness.RunUntil([&] { return state->done; }, 10);
    }
    bool LoadGeneral() { return RunToEnd(audio->LoadGeneralAudioReferences()); }
    bool LoadRestaurant(const std::string& restaurantId) {
        audio->SetCurrentAudioReferencesLabel(restaurantId);
        return RunToEnd(audio->LoadAudioReferences());
    }

    // Clip names of the pool players that are playing, in pool order.
    std::vector<std::string> PlayingEffects() const {
        std::vector<std::string> names;
        for (engine::AudioSource* source : pool->Sources()) {
            if (source->IsPlaying()) names.push_back(ClipName(*source));
        }
        return names;
    }

    // A sound group made for one test: its index in a temp folder, its clips copied from the built
    // groups ((sound id, built file under sounds/) pairs), known to the catalog and the manager.
    void MountGroup(const std::string& label, const std::vector<std::pair<std::string, std::string>>& items) {
        const std::filesystem::path folder = groups.Path() / label;
        std::filesystem::create_directories(folder);
        engine::Json index = {{"group", label}, {"items", engine::Json::array()}};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string file = label + "/" + std::to_string(i) + ".wav";
            std::filesystem::copy_file(
                std::filesystem::path(BRISOLO_BUILT_ASSETS) / "sounds" / items[i].second,
                groups.Path() / file);
            index["items"].push_back(
                {{"id", items[i].first}, {"file", file}, {"length", 0}, {"loop", false}});
        }
        const std::filesystem::path indexPath = groups.Path() / (label + ".json");
        std::ofstream(indexPath) << index.dump();
        engine::AssetLocation location;
        location.address = label;
        location.type = AudioData::kCatalogType;
        location.path = indexPath;
        Engine().Service<engine::AssetCatalog>()->MountPack("test-" + label, {location});
        audio->audioDatas.push_back(label);
    }

    engine::Engine& Engine() { return harness.Engine(); }

    LogLines log;
    test_support::TempDir groups;
    test_support::Harness harness;
    Managers::AudioManager* audio = nullptr;
    AudioPooler* pool = nullptr;
    engine::AudioSource* music = nullptr;
};

}  // namespace Brisolo::audio_test
