#pragma once
// The notification client of local runs. A desktop has no notification tray the game can reach, so
// scheduled notifications are kept in "<data dir>/notifications.json" (they outlive the run, as a
// phone's do) and each one is shown as a banner in the game once its fire time has passed, here or
// at a later start. A damaged file is moved aside and logged; scheduling starts empty.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/storage/JsonRecord.h"
#include "game/services/clients/INotificationClient.h"

namespace engine {
class Clock;
}

namespace Brisolo::Services {

struct ScheduledNotification {
    std::string title;
    std::string body;
    std::string channel;
    std::string fireTimeUtc;  // "yyyy-MM-ddTHH:mm:ss"
};
ENGINE_JSON_RECORD(ScheduledNotification, title, body, channel, fireTimeUtc)

class LocalNotificationClient final : public INotificationClient, private engine::FrameSystem {
public:
    static constexpr const char* FileName = "notifications.json";
    static constexpr const char* ChannelId = "upgrades_chanel";
    static constexpr const char* BannerLayout = "ui/LocalNotificationBanner";

    LocalNotificationClient(engine::Engine& engine, std::filesystem::path dataDir,
                            const engine::Clock& clock);
    ~LocalNotificationClient() override;
    LocalNotificationClient(const LocalNotificationClient&) = delete;
    LocalNotificationClient& operator=(const LocalNotificationClient&) = delete;

    void SendNotification(const std::string& title, const std::string& body, int minutes,
                          int seconds) override;
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }

private:
    void OnFrameBegin() override;
    void Load();
    void Save() const;
    void Show(const ScheduledNotification& notification);

    engine::Engine& engine_;
    std::filesystem::path path_;
    const engine::Clock& clock_;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace Brisolo::Services
