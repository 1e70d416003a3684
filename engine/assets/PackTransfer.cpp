/*
 * Moves one pack through Start, Verify, Copy and Done: phase_ picks the next piece of work, while
 * state_ is the outcome callers see, and it leaves Running at the moment phase_ becomes Done. Step
 * spends a byte budget by calling Work, which checks the cached folder or streams source files
 * into the partial folder. Both paths share the file index, reader, hasher and per-file byte
 * count, so the files must be closed and the hasher finished before the next file or phase begins.
 * The cached folder is replaced after each file has matched its listed size and hash.
 */
#include "engine/assets/PackTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The most one Work call handles, and so the largest buffer that VerifyChunk or CopyChunk
// allocates.
constexpr std::uint64_t kChunkBytes = 64 * 1024;

// write may take fewer bytes than asked, so the loop resumes where it stopped: if 40000 of 65536
// bytes go out, the next call offers the remaining 25536. On false, errno still holds the reason,
// which CopyChunk reports.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename of a finished pack survives a power cut only once its folder is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// The later initializers read pack_, because the parameter has been moved from; pack_ must
// therefore stay declared before the paths in the class. Pack "food" gets the folders "food" and
// "food.partial" side by side under the cache, so the final step can be a rename within one parent
// folder.
PackTransfer::PackTransfer(RemotePack pack, std::filesystem::path remoteRoot, std::filesystem::path cacheDir,
                           bool fetch)
    : pack_(std::move(pack)),
      source_(remoteRoot / pack_.name),
      cached_(cacheDir / pack_.name),
      partial_(cacheDir / (pack_.name + ".partial")),
      fetch_(fetch) {}

PackTransfer::~PackTransfer() {
    CloseFiles();
    // Finishing or failing sets the phase to Done, so Copy here means the transfer was dropped
    // midway. A verified cached folder is not touched.
    if (phase_ == Phase::Copy) {
        std::error_code ignored;
        std::filesystem::remove_all(partial_, ignored);
    }
}

double PackTransfer::Fraction() const {
    if (state_ == State::Verified) return 1;
    const std::uint64_t size = pack_.Size();
    // The size test also keeps a pack of empty files from dividing by zero.
    if (phase_ != Phase::Copy || size == 0) return 0;
    return static_cast<double>(copied_) / static_cast<double>(size);
}

// The result never exceeds the budget, since each chunk is capped by what is left: a budget of
// 100000 gives limits of 65536 and then 34464. Phase changes and empty files cost 0, so several
// can pass in one call, and a budget of 0 does nothing.
std::uint64_t PackTransfer::Step(std::uint64_t budget) {
    std::uint64_t used = 0;
    // Every Work call moves on (bytes, or the next file or phase), so this ends.
    while (state_ == State::Running && used < budget) used += Work(std::min(budget - used, kChunkBytes));
    return used;
}

std::uint64_t PackTransfer::Work(std::uint64_t limit) {
    switch (phase_) {
        case Phase::Start: {
            std::error_code ec;
            // A folder that cannot be queried counts as absent, because is_directory answers false
            // on an error.
            if (std::filesystem::is_directory(cached_, ec)) {
                phase_ = Phase::Verify;
            } else {
                cachedValid_ = false;
                if (fetch_) {
                    BeginCopy();
                } else {
                    state_ = State::Absent;
                    phase_ = Phase::Done;
                }
            }
            return 0;
        }
        case Phase::Verify:
            return VerifyChunk(limit);
        case Phase::Copy:
            return CopyChunk(limit);
        case Phase::Done:
            break;
    }
    return 0;
}

std::uint64_t PackTransfer::VerifyChunk(std::uint64_t limit) {
    // Reached with a pack that lists no files; otherwise the last file's final chunk marks the
    // pack verified.
    if (fileIndex_ == pack_.files.size()) {
        cachedValid_ = true;
        MarkVerified();
        return 0;
    }
    const RemoteFile& file = pack_.files[fileIndex_];
    const std::filesystem::path path = cached_ / file.path;
    if (!reader_.is_open()) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        // The cheap size comparison comes first, so a truncated file is rejected without being
        // hashed.
        if (ec || size != file.size) {
            CachedCopyInvalid(fmt::format("{} is missing or not {} bytes", file.path, file.size));
            return 0;
        }
        reader_.open(path, std::ios::binary);
        if (!reader_) {
            CachedCopyInvalid(fmt::format("{} cannot be read", file.path));
            return 0;
        }
        fileDone_ = 0;
    }
    // The last chunk shrinks to what the file has left: 150000 bytes are read as 65536, 65536 and
    // 18928. An empty file gets an empty buffer and goes straight on to the hash comparison.
    std::vector<char> buffer(static_cast<std::size_t>(std::min(limit, file.size - fileDone_)));
    reader_.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (reader_.gcount() != static_cast<std::streamsize>(buffer.size())) {
        CachedCopyInvalid(fmt::format("{} cannot be read", file.path));
        return 0;
    }
    hash_.Update({buffer.data(), buffer.size()});
    fileDone_ += buffer.size();
    if (fileDone_ == file.size) {
        CloseFiles();
        if (hash_.FinishHex() != file.sha256) {
            CachedCopyInvalid(file.path + " fails its SHA-256 check");
            // These bytes were read, so they count against the budget even though the file was
            // rejected.
            return buffer.size();
        }
        if (++fileIndex_ == pack_.files.size()) {
            cachedValid_ = true;
            MarkVerified();
        }
    }
    return buffer.size();
}

// The damaged folder goes before anything else is decided. With a fetch wanted the state stays
// Running and the copy starts from the first file; otherwise the transfer ends as Absent. If the
// folder cannot be removed, the transfer fails without copying.
void PackTransfer::CachedCopyInvalid(const std::string& why) {
    CloseFiles();
    hash_.FinishHex();  // starts the hasher over
    Log::Warning("Remote pack {} in the cache is damaged ({}); it is removed", pack_.name, why);
    std::error_code ec;
    std::filesystem::remove_all(cached_, ec);
    if (ec)
        return Fail(
            fmt::format("pack {}: cannot remove its damaged cached copy: {}", pack_.name, ec.message()));
    cachedValid_ = false;
    if (fetch_) return BeginCopy();
    state_ = State::Absent;
    phase_ = Phase::Done;
}

void PackTransfer::BeginCopy() {
    // Set before anything can fail, because Fail removes the partial folder just in this phase.
    phase_ = Phase::Copy;
    fileIndex_ = 0;
    std::error_code ec;
    std::filesystem::remove_all(partial_, ec);
    std::filesystem::create_directories(partial_, ec);
    if (ec) Fail(fmt::format("pack {}: cannot create {}: {}", pack_.name, partial_.string(), ec.message()));
}

std::uint64_t PackTransfer::CopyChunk(std::uint64_t limit) {
    if (fileIndex_ == pack_.files.size()) {
        FinishCopy();
        return 0;
    }
    const RemoteFile& file = pack_.files[fileIndex_];
    if (!reader_.is_open()) {
        const std::filesystem::path from = source_ / file.path;
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(from, ec);
        if (ec) {
            Fail(fmt::format("pack {} is missing its file {}", pack_.name, file.path));
            return 0;
        }
        // An exact match here means the read loop can rely on the listed size to know where the
        // file ends.
        if (size != file.size) {
            Fail(fmt::format("pack {} fails its check: {} is {} bytes, not {}", pack_.name, file.path, size,
                             file.size));
            return 0;
        }
        reader_.open(from, std::ios::binary);
        const std::filesystem::path to = partial_ / file.path;
        std::filesystem::create_directories(to.parent_path(), ec);
        // A raw descriptor, because the fsync at the end of the file needs one. A failed
        // create_directories is not tested on its own; it surfaces as a failure to open here.
        writer_ = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (!reader_ || writer_ < 0) {
            Fail(fmt::format("pack {}: cannot copy {}", pack_.name, file.path));
            return 0;
        }
        fileDone_ = 0;
    }
    std::vector<char> buffer(static_cast<std::size_t>(std::min(limit, file.size - fileDone_)));
    reader_.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (reader_.gcount() != static_cast<std::streamsize>(buffer.size())) {
        Fail(fmt::format("pack {}: {} ended early", pack_.name, file.path));
        return 0;
    }
    if (!WriteAll(writer_, buffer.data(), buffer.size())) {
        // errno belongs to the failed write, so no other system call may come between WriteAll and
        // this.
        Fail(fmt::format("pack {}: cannot write {}: {}", pack_.name, file.path,
                         std::error_code(errno, std::generic_category()).message()));
        return 0;
    }
    hash_.Update({buffer.data(), buffer.size()});
    fileDone_ += buffer.size();
    copied_ += buffer.size();
    if (fileDone_ == file.size) {
        // Synced while the descriptor is still open, but judged after the hash, so a mismatch is
        // the error reported when both go wrong. The file index advances when both checks pass.
        const bool synced = ::fsync(writer_) == 0;
        CloseFiles();
        if (hash_.FinishHex() != file.sha256) {
            Fail(fmt::format("pack {} fails its SHA-256 check ({})", pack_.name, file.path));
        } else if (!synced) {
            Fail(fmt::format("pack {}: cannot write {}", pack_.name, file.path));
        } else if (++fileIndex_ == pack_.files.size()) {
            FinishCopy();
        }
    }
    return buffer.size();
}

void PackTransfer::FinishCopy() {
    std::error_code ec;
    // A directory cannot be renamed over one that still has contents, so an old copy is cleared
    // first.
    std::filesystem::remove_all(cached_, ec);
    std::filesystem::rename(partial_, cached_, ec);
    if (ec)
        return Fail(fmt::format("pack {}: cannot move the copy into place: {}", pack_.name, ec.message()));
    SyncFolder(cached_.parent_path());
    MarkVerified();
    Log::Info("Remote pack {} downloaded ({} bytes)", pack_.name, copied_);
}

void PackTransfer::MarkVerified() {
    state_ = State::Verified;
    phase_ = Phase::Done;
}

void PackTransfer::Fail(std::string error) {
    CloseFiles();
    error_ = std::move(error);
    Log::Error("Remote content: {}", error_);
    std::error_code ignored;
    // Must run before phase_ is overwritten below. A failure during Verify leaves the partial
    // folder alone.
    if (phase_ == Phase::Copy) std::filesystem::remove_all(partial_, ignored);
    state_ = State::Failed;
    phase_ = Phase::Done;
}

// Can be called repeatedly and with nothing open: -1 marks that there is no descriptor. Clearing
// the stream drops the error bits left by a failed open or a short read.
void PackTransfer::CloseFiles() {
    if (reader_.is_open()) reader_.close();
    reader_.clear();
    if (writer_ >= 0) ::close(writer_);
    writer_ = -1;
}

}  // namespace engine
