#pragma once
// The built-in remote-configuration defaults, in registration order.
#include "game/services/clients/IRemoteConfigBackend.h"

namespace Brisolo {

Services::RemoteDefaults RemoteConfigDefaultsTable();

}  // namespace Brisolo
