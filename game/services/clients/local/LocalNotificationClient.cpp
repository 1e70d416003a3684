/*
 * Keeps a list of notifications with UTC fire times and shows each as a banner once it is due.
 * SendNotification adds to the list and saves it, and the constructor loads what an earlier run
 * left. OnFrameBegin, called by the engine as a frame system, takes the due ones out, saves the
 * rest and hands the due ones to Show. The file is rewritten whole after each change, so it
 * mirrors scheduled_ unless a write fails.
 */
#include "game/services/clients/local/LocalNotificationClient.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "game/services/clients/local/LocalNotificationBanner.h"

namespace Brisolo::Services {

namespace {

// Whole seconds only: a fire time of 10:00:05.700 is stored as 10:00:05 and comes due that much
// earlier.
constexpr std::string_view kStoredPattern = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view kShownPattern = "MM/dd/yyyy HH:mm:ss";
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::optional<engine::DateTime> FireTime(const ScheduledNotification& notification) {
    return engine::DateTime::ParseExact(notification.fireTimeUtc, kStoredPattern, engine::DateTimeKind::Utc);
}

}  // namespace

LocalNotificationClient::LocalNotificationClient(engine::Engine& engine, std::filesystem::path dataDir,
                                                 const engine::Clock& clock)
    : engine_(engine), path_(std::move(dataDir) / FileName), clock_(clock) {
    // Loaded before registering, so the first frame already sees the stored list.
    Load();
    engine_.AddFrameSystem(*this);
}

LocalNotificationClient::~LocalNotificationClient() {
    // The engine is still used here, so it must outlive the client.
    engine_.RemoveFrameSystem(*this);
}

void LocalNotificationClient::SendNotification(const std::string& title, const std::string& body, int minutes,
                                               int seconds) {
    engine::DateTime fire = clock_.UtcNow();
    // Zero or negative parts add nothing: 1 and 30 give 90 seconds from now, while 0 and 0 are due
    // at the next frame.
    if (minutes > 0) fire = fire + engine::TimeSpan::FromMinutes(minutes);
    if (seconds > 0) fire = fire + engine::TimeSpan::FromSeconds(seconds);
    engine::Log::Info("Notification Registered to receive in{}",
                      clock_.ToLocal(fire).ToString(kShownPattern));
    scheduled_.push_back({title, body, ChannelId, fire.ToString(kStoredPattern)});
    Save();
}

void LocalNotificationClient::OnFrameBegin() {
    if (scheduled_.empty()) return;
    const engine::DateTime now = clock_.UtcNow();
    std::vector<ScheduledNotification> due;
    std::erase_if(scheduled_, [&](const ScheduledNotification& notification) {
        const std::optional<engine::DateTime> fire = FireTime(notification);
        // A time that cannot be parsed counts as due, so a bad record is shown once and leaves the
        // list instead of staying forever.
        if (fire && *fire > now) return false;
        due.push_back(notification);
        return true;
    });
    if (due.empty()) return;
    // Saved before showing, so a run that ends during Show does not bring the same banners back at
    // the next start.
    Save();
    for (const ScheduledNotification& notification : due) Show(notification);
}

void LocalNotificationClient::Load() {
    if (!std::filesystem::exists(path_)) return;
    auto text = engine::ReadFileBounded(path_, kMaxFileBytes);
    // Each step passes on the first error, so records.Error() tells why the read, the parse or the
    // record conversion failed.
    auto json = text ? engine::ParseJson(text.Value(), {.maxDepth = 3, .maxBytes = kMaxFileBytes})
                     : engine::Result<engine::Json>::Failure(text.Error());
    auto records = json ? engine::ReadRecord<std::vector<ScheduledNotification>>(json.Value())
                        : engine::Result<std::vector<ScheduledNotification>>::Failure(json.Error());
    if (records) {
        scheduled_ = std::move(records).Value();
        return;
    }
    engine::Log::Error(
        "Notifications: \"{}\" cannot be read ({}); it is moved aside and nothing is scheduled",
        path_.string(), records.Error());
    // Moved away because the next Save writes to the same path and would replace it.
    if (auto moved = engine::MoveDamagedFileAside(path_, clock_.UtcNow()); !moved)
        engine::Log::Error("Notifications: \"{}\" cannot be moved aside ({})", path_.string(), moved.Error());
}

void LocalNotificationClient::Save() const {
    if (auto written = engine::WriteFileAtomic(path_, engine::DumpJson(engine::Json(scheduled_))); !written)
        engine::Log::Error("Notifications: \"{}\" cannot be written ({})", path_.string(), written.Error());
}

void LocalNotificationClient::Show(const ScheduledNotification& notification) {
    engine::Log::Info("Notification on \"{}\": {} - {}", notification.channel, notification.title,
                      notification.body);
    engine::DocumentSource* documents = engine_.Service<engine::DocumentSource>();
    std::string error = "no document source";
    std::shared_ptr<const engine::Json> layout =
        documents ? documents->LoadDocument(BannerLayout, error) : nullptr;
    engine::SceneObject* root = layout ? engine::InstantiatePrefab(*layout) : nullptr;
    auto* banner = root ? root->GetComponent<LocalNotificationBanner>() : nullptr;
    if (!banner) {
        engine::Log::Error("Notifications: the banner \"{}\" cannot be shown: {}", BannerLayout,
                           layout ? "it holds no LocalNotificationBanner" : error);
        if (root) engine_.Destroy(root);
        return;
    }
    engine_.MarkPersistent(*root);
    banner->Show(notification.title, notification.body);
}

}  // namespace Brisolo::Services
