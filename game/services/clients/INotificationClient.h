#pragma once
#include <string>

namespace Brisolo::Services {

// The local-notification service's client.
class INotificationClient {
public:
    virtual ~INotificationClient() = default;
    // Shows `title` and `body` once `minutes` and `seconds` from now have passed.
    virtual void SendNotification(const std::string& title, const std::string& body, int minutes,
                                  int seconds) = 0;
};

}  // namespace Brisolo::Services
