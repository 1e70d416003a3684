#pragma once
// The publisher's pages the consent screen links to, a settings asset ("config/PublisherLinks") so
// the addresses change without a new build of the code.
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

struct PublisherLinks {
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};
ENGINE_JSON_RECORD(PublisherLinks, privacyPolicyUrl, termsOfServiceUrl)

}  // namespace Brisolo
