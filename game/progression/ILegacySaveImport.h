#pragma once
// The one-time import of an older version's save into a new profile, and the later re-check of its
// advertisement-free credit. The importer that reads the older databases registers itself as an
// engine service; until then every device counts as having no older save (NoLegacySave).
//
// Both operations throw when the older save cannot be read; the player manager catches and logs it.
#include <optional>
#include <stdexcept>

namespace Brisolo::Managers {

class PlayerManager;

class ILegacySaveImport {
public:
    virtual ~ILegacySaveImport() = default;
    // Copies what the older save holds into the new profile (`oldSaveDataLoaded` is already set).
    virtual void ImportInto(PlayerManager& player) = 0;
    // The older save's advertisement-free credit; none when it holds no data.
    virtual std::optional<int> ReadNoAdsCredit() = 0;
};

class LegacySaveNotFound : public std::runtime_error {
public:
    LegacySaveNotFound() : std::runtime_error("no older save exists on this device") {}
};

class NoLegacySave final : public ILegacySaveImport {
public:
    void ImportInto(PlayerManager&) override { throw LegacySaveNotFound(); }
    std::optional<int> ReadNoAdsCredit() override { throw LegacySaveNotFound(); }
};

}  // namespace Brisolo::Managers
