#pragma once
// The one-time import of the older version's save into a new profile, and the later re-check of its
// advertisement-free credit, read from the older databases in the folder the save service names.
#include <optional>
#include <string>

#include "game/progression/ILegacySaveImport.h"

namespace Brisolo::Managers {

class LegacySaveImport final : public ILegacySaveImport {
public:
    void ImportInto(PlayerManager& player) override;
    std::optional<int> ReadNoAdsCredit() override;
};

// The older version's data folder beside the private files folder: the last folder of the path named
// "files" becomes "app_data" (a path without one is taken as it is).
std::string OlderVersionFolder(const std::string& filesFolder);

}  // namespace Brisolo::Managers
