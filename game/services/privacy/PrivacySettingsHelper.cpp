/*
 * Reads and writes the privacy record as JSON text under one settings key. Both directions look up
 * the settings service on each call and keep no cached copy.
 */
#include "game/services/privacy/PrivacySettingsHelper.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"

namespace Brisolo {
namespace {

// Null when no engine is running or it has no settings service; the reader then returns a new
// record and the writer logs an error.
engine::StoredSettings* Settings() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->Service<engine::StoredSettings>() : nullptr;
}

}  // namespace

Managers::PrivacySettings PrivacySettingsHelper::GetDevicePrivacySettings() {
    engine::StoredSettings* settings = Settings();
    const std::string text = settings ? settings->GetString(PRIVACY_PREFS) : std::string();
    if (text.empty()) return {};
    // The record is one flat object of three booleans, so a single level and 4096 bytes are ample;
    // adding a nested field would need a larger maxDepth.
    auto json = engine::ParseJson(text, {.maxDepth = 1, .maxBytes = 4096});
    if (!json) {
        engine::Log::Error("Stored privacy answer cannot be read ({}); asking again", json.Error());
        return {};
    }
    auto record = engine::ReadRecord<Managers::PrivacySettings>(json.Value());
    if (!record) {
        engine::Log::Error("Stored privacy answer cannot be read ({}); asking again", record.Error());
        return {};
    }
    return std::move(record).Value();
}

void PrivacySettingsHelper::SetDevicePrivacySettings(const Managers::PrivacySettings& privacySettings) {
    engine::StoredSettings* settings = Settings();
    if (!settings) {
        engine::Log::Error("No stored settings: the privacy answer is not kept");
        return;
    }
    settings->SetString(PRIVACY_PREFS, engine::DumpJson(engine::Json(privacySettings)));
}

}  // namespace Brisolo
