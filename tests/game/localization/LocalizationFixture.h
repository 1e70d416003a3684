/*
 * Sets up what the localization tests run on and drives it by hand. The constructor hands the
 * engine its services, Tables writes the text files and registers them, and MakeManager and Label
 * build the objects that show them. The engine advances only through Frames, and the log listener
 * gathers the error lines that Logged searches. Call Tables and SetDevice before MakeManager,
 * since the manager picks its language as it wakes.
 */
#pragma once
// A bare engine with an asset catalog over a temp folder of text tables, stored settings in that
// folder and a device language of the test's choosing; the language manager is made on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "game/frame/config/GameConstants.h"
#include "game/localization/LocalizationComponent.h"
#include "game/localization/LocalizationManager.h"
#include "tests/support/TempDir.h"

namespace Brisolo::LocalizationSystem::testing {

// These numbers serve as the stored pick and in the table address alike: kFrench is 14 and its
// table is "tables/14".
constexpr int kEnglish = 10;
constexpr int kFrench = 14;
constexpr int kGerman = 15;
constexpr int kPortuguese = 28;

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        engine::Log::SetConsoleEnabled(false);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        settings = &engine.SetService(std::make_shared<engine::StoredSettings>(dir.Path(), clock));
        catalog = &engine.SetService(std::make_shared<engine::AssetCatalog>(
            engine, engine::AssetRoots{dir / "authored", dir / "built"}));
        // Starts from an empty environment, so that the locale of the machine running the tests
        // has no say.
        SetDevice({});
    }
    ~LocalizationTest() override {
        // errors is declared after engine and so destroyed before it; without this, a line logged
        // during the engine's teardown would be added to a dead vector.
        engine::Log::RemoveListener(listener);
        engine::Log::SetConsoleEnabled(true);
    }

    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // One table per language; the catalog lists them as "tables/<number>". Later calls only rewrite
    // the files (a test that loops over cases keeps its languages).
    void Tables(const std::map<int, std::string>& tables) {
        std::string fragment = R"({"assets": [)";
        for (const auto& [language, json] : tables) {
            const std::string name = std::to_string(language);
            Write(dir / "authored" / "tables" / (name + ".json"), json);
            // An entry ends in } and the opening text in [, so a comma goes in front of the second
            // and later entries.
            if (fragment.back() == '}') fragment += ",";
            fragment += R"({"address": "tables/)" + name + R"(", "type": "text", "path": "tables/)" + name +
                        R"(.json"})";
        }
        // The first call fixes the addresses, so a language missing from it would later get a file
        // but no catalog entry.
        if (catalogLoaded) return;
        catalogLoaded = true;
        Write(dir / "authored/catalog/tables.json", fragment + "]}");
        auto loaded = catalog->LoadFragments(dir / "authored/catalog");
        ASSERT_TRUE(loaded) << loaded.Error();
    }

    void SetDevice(std::map<std::string, std::string> environment) {
        engine.SetService(std::make_shared<engine::DeviceLanguage>(std::move(environment)));
    }

    static std::vector<LocalizationData> Supported(const std::vector<int>& languages) {
        std::vector<LocalizationData> list;
        for (int language : languages) list.push_back({language, "tables/" + std::to_string(language)});
        return list;
    }

    // Wakes a manager offering `languages` and lets its first table arrive.
    LocalizationManager& MakeManager(const std::vector<int>& languages, int frames = 3) {
        engine::SceneObject& object = engine.CreateObject("LocalizationManager");
        // Inactive while it is put together: on an active object the component would wake as it is
        // added, before it has its list of languages.
        object.SetActive(false);
        auto* manager = object.AddComponent<LocalizationManager>();
        manager->supportedLanguages = Supported(languages);
        object.SetActive(true);
        Frames(frames);
        return *manager;
    }

    // A label with a localized-text component showing `key`.
    engine::Text& Label(const std::string& key, bool ignoreDefaultFont = false) {
        engine::SceneObject& object = engine.CreateObject("Label:" + key);
        object.SetActive(false);
        auto* text = object.AddComponent<engine::Text>();
        auto* component = object.AddComponent<LocalizationComponent>();
        component->ignoreDefaultFont = ignoreDefaultFont;
        // The key is set before the object wakes, so the first refresh already has it.
        component->UpdateText(key);
        object.SetActive(true);
        Frames(1);
        return *text;
    }

    void Frames(int count) {
        // A fixed step, independent of real time: 70 frames make about 1.17 seconds, enough to
        // pass a delay of 1.
        for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : errors) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // The folder and the clock are declared ahead of engine so that they outlive it: the settings
    // service it is given is built on both.
    test_support::TempDir dir;
    engine::FakeClock clock;
    engine::Engine engine;
    engine::StoredSettings* settings = nullptr;
    engine::AssetCatalog* catalog = nullptr;
    std::vector<std::string> errors;
    std::uint64_t listener = 0;
    bool catalogLoaded = false;
};

}  // namespace Brisolo::LocalizationSystem::testing
