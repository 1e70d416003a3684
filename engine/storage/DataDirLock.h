#pragma once
// One running game per data folder: an exclusive flock on "<folder>/brisolo.lock", held until the
// lock object goes (the system drops it when the process dies, however it dies). Two games on one
// folder would overwrite each other's saves and remove each other's temporaries.
#include <filesystem>
#include <string_view>

#include "engine/storage/Result.h"

namespace engine {

class DataDirLock {
public:
    static constexpr std::string_view FileName = "brisolo.lock";

    enum class Outcome { Held, InUse, Unavailable };

    // Held: this object holds the folder. InUse: another process does. Unavailable: the lock file
    // cannot be opened (a read-only folder, say); `error` says why.
    static DataDirLock Acquire(const std::filesystem::path& folder);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

    Outcome GetOutcome() const { return outcome_; }
    bool IsHeld() const { return outcome_ == Outcome::Held; }
    const std::string& Error() const { return error_; }

private:
    DataDirLock(int fd, Outcome outcome, std::string error);
    void Release();

    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string error_;
};

}  // namespace engine
