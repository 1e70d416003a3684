#pragma once
// What the game reads from remote configuration, seen from the code that needs a value. The remote
// configuration manager implements it; readers never depend on that manager directly.
#include <string>

namespace Brisolo {

class IRemoteValueSource {
public:
    virtual ~IRemoteValueSource() = default;
    // Empty text while the values are not ready or for a key without a default.
    virtual std::string GetStringValue(const std::string& key) const = 0;
    // -1 while the values are not ready or for a key without a default.
    virtual double GetNumberValue(const std::string& key) const = 0;
};

}  // namespace Brisolo
