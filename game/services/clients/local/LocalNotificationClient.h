#pragma once
// The notification client of local runs: a desktop run has no notification tray yet, so a request is
// only logged.
#include "game/services/clients/INotificationClient.h"

namespace Brisolo::Services {

class LocalNotificationClient final : public INotificationClient {
public:
    void SendNotification(const std::string& title, const std::string& body, int minutes,
                          int seconds) override;
};

}  // namespace Brisolo::Services
