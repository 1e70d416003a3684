#pragma once
// The device's language, from the POSIX locale variables: LC_ALL, else LC_MESSAGES, else LANG (the
// first one set and not empty), read as "language[_REGION][.codeset][@modifier]". The environment is
// handed in, so tests describe the device they want; a run builds it from the process environment.
#include <map>
#include <string>

#include "engine/device/SystemLanguage.h"

namespace engine {

class DeviceLanguage {
public:
    using Environment = std::map<std::string, std::string>;

    explicit DeviceLanguage(Environment environment);
    // The locale variables of this process (the only place that reads them).
    static Environment ProcessEnvironment();

    // The locale name in force for messages ("pt_BR.UTF-8"); empty when none is set.
    const std::string& LocaleName() const { return localeName_; }
    // Unknown for "C", "POSIX", no locale or a language the numbering lacks.
    SystemLanguage Language() const { return language_; }

private:
    std::string localeName_;
    SystemLanguage language_ = SystemLanguage::Unknown;
};

}  // namespace engine
