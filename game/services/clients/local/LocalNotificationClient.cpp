#include "game/services/clients/local/LocalNotificationClient.h"

#include "engine/core/Log.h"

namespace Brisolo::Services {

void LocalNotificationClient::SendNotification(const std::string& title, const std::string& body, int minutes,
                                               int seconds) {
    engine::Log::Info("Notification asked for in {}m {}s (not shown in local runs): {} - {}", minutes,
                      seconds, title, body);
}

}  // namespace Brisolo::Services
