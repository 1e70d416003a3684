/*
 * Replaces files whole, reads them with a size limit and sweeps up abandoned temporaries.
 * WriteFileAtomic fills a temporary through WriteAll and renames it over the target; until that
 * rename succeeds, the target is untouched. The temporary's name is the link to the cleanup:
 * IsAtomicTempFileName parses the same pattern, and RemoveLeftoverTempFiles deletes what matches,
 * so a change to the pattern must be made in both places. Failures come back as a Result whose
 * text is mostly built from errno.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTempMarker = ".tmp-";

// Reads errno, so it has to be called before another system call can overwrite it.
std::string SystemError(std::string_view action, const std::filesystem::path& path) {
    return fmt::format("cannot {} {}: {}", action, path.string(),
                       std::error_code(errno, std::generic_category()).message());
}

// Closes on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Close() {
        // fd_ is cleared first so the destructor does not close the number again, when it may
        // already belong to another file. The result is returned because some write errors surface
        // only at close.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: if 4 of 10 go out, the next round offers the
        // other 6. An interrupted call is simply repeated.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

bool IsAtomicTempFileName(std::string_view fileName) {
    // Searches from the right, since the target's own name may contain the marker.
    // "save.json.tmp-812-3" leaves "812-3", two runs of digits, and passes; "812-3-4" fails
    // because "3-4" is not all digits. A marker at position 0 has no target name before it, and
    // WriteFileAtomic refuses empty names.
    const std::size_t marker = fileName.rfind(kTempMarker);
    if (marker == std::string_view::npos || marker == 0) return false;
    const std::string_view suffix = fileName.substr(marker + kTempMarker.size());
    const std::size_t dash = suffix.find('-');
    return dash != std::string_view::npos && IsDigits(suffix.substr(0, dash)) &&
           IsDigits(suffix.substr(dash + 1));
}

Result<void> WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                             const AtomicWriteOptions& options) {
    using Done = Result<void>;
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    if (name.empty()) return Done::Failure(fmt::format("no file name in {}", path.string()));

    // Shared by all threads, so two writers in this process get different numbers even for the
    // same target.
    static std::atomic<unsigned> sequence{0};
    std::filesystem::path temp;
    int fd = -1;
    // A leftover from an earlier process with the same pid is possible: try the next number.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder / fmt::format("{}{}{}-{}", name, kTempMarker, ::getpid(), sequence++);
        // O_EXCL turns an existing file into EEXIST instead of opening it. Other errors end the
        // search at once, as a new number would not cure them.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return Done::Failure(SystemError("create", temp));
    }
    if (fd < 0)
        return Done::Failure(fmt::format("cannot find a free temporary name beside {}", path.string()));
    Descriptor file(fd);
    // The message is built as the argument, before the close and unlink here can change errno.
    auto fail = [&](std::string error) {
        if (file.Get() >= 0) file.Close();
        ::unlink(temp.c_str());
        return Done::Failure(std::move(error));
    };

    if (options.simulateCrash == AtomicWriteStop::AfterHalfTheBytes) {
        if (!WriteAll(file.Get(), bytes.substr(0, bytes.size() / 2))) return fail(SystemError("write", temp));
        // Bypasses `fail`, which would delete the temporary that the simulated crash is meant to
        // leave.
        return Done::Failure("simulated crash halfway through the write");
    }
    if (!WriteAll(file.Get(), bytes)) return fail(SystemError("write", temp));
    // The content must reach the disk before the rename does; otherwise a power cut could leave
    // the target's name on incomplete data.
    if (::fsync(file.Get()) != 0) return fail(SystemError("sync", temp));
    if (!file.Close()) return fail(SystemError("close", temp));
    if (options.simulateCrash == AtomicWriteStop::BeforeRename)
        return Done::Failure("simulated crash before the rename");
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(SystemError("rename the temporary over", path));

    // The new content is in place; a folder that cannot be synced only weakens power-cut safety.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0)
        Log::Warning("{}", SystemError("sync the folder", folder));
    return Done::Success();
}

Result<std::string> ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes) {
    using Read = Result<std::string>;
    // Non-blocking so a FIFO planted in the data dir cannot hang the reader.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) return Read::Failure(SystemError("open", path));
    struct stat status {};
    // Inspects the open descriptor and not the path, so the checks apply to the very file that is
    // read.
    if (::fstat(file.Get(), &status) != 0) return Read::Failure(SystemError("inspect", path));
    if (!S_ISREG(status.st_mode))
        return Read::Failure(fmt::format("{} is not a regular file", path.string()));
    const auto size = static_cast<std::uint64_t>(status.st_size);
    const auto tooLarge = [&](std::uint64_t bytes) {
        return Read::Failure(
            fmt::format("{} has {} bytes, over the limit of {}", path.string(), bytes, maxBytes));
    };
    // Refuses an oversized file before reserving memory for it. The loop below checks again, so at
    // most one 64 KiB buffer beyond the limit is ever held.
    if (size > maxBytes) return tooLarge(size);

    std::string bytes;
    bytes.reserve(size);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return Read::Failure(SystemError("read", path));
        }
        if (count == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (bytes.size() > maxBytes) return tooLarge(bytes.size());  // the file grew while we read it
    }
    return Read::Success(std::move(bytes));
}

// Call this while nothing is writing to the folder: a temporary still in use matches the name test
// just as a leftover does.
int RemoveLeftoverTempFiles(const std::filesystem::path& folder) {
    std::error_code error;
    int removed = 0;
    // The error-code forms do not throw. A folder that is missing or cannot be opened gives 0, and
    // an error while stepping ends the sweep with the count so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto& entry = *it;
        const std::string name = entry.path().filename().string();
        // Kept apart from `error`, so trouble with one entry does not stop the loop.
        std::error_code entryError;
        if (!IsAtomicTempFileName(name) || !entry.is_regular_file(entryError)) continue;
        if (std::filesystem::remove(entry.path(), entryError)) {
            Log::Info("Removed the leftover temporary file {}", entry.path().string());
            ++removed;
        } else {
            Log::Warning("Cannot remove the leftover temporary file {}: {}", entry.path().string(),
                         entryError.message());
        }
    }
    return removed;
}

}  // namespace engine
