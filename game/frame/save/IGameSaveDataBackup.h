#pragma once
// A reader of the older version's save databases, for the one-time import into a new profile. The
// legacy import supplies the real reader (as a GameSaveDataBackupSource engine service); without one
// the save service hands out a reader that finds nothing.
#include <memory>
#include <string>

namespace Brisolo::Utils {

class IGameSaveDataBackup {
public:
    virtual ~IGameSaveDataBackup() = default;
    // The older databases hold saved records.
    virtual bool HasData() = 0;
    virtual void CloseDBs() = 0;
};

// Opens readers on a folder.
class GameSaveDataBackupSource {
public:
    virtual ~GameSaveDataBackupSource() = default;
    virtual std::unique_ptr<IGameSaveDataBackup> Open(const std::string& folder) = 0;
};

class NullGameSaveDataBackup final : public IGameSaveDataBackup {
public:
    bool HasData() override { return false; }
    void CloseDBs() override {}
};

}  // namespace Brisolo::Utils
