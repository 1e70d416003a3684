/*
 * Turns size queries and download requests for asset keys into jobs that finish on a later frame.
 * Queue only stores a job. OnFrameBegin then resolves its keys to packs, spends the frame's byte
 * budget on the transfers, mounts the packs that verified, and last completes the operations whose
 * outcome is known. Jobs that need the same pack share one transfer through transfers_, while
 * ready_ keeps packs already mounted from being transferred again. Pack pointers point into
 * remote_, which is filled only in the constructor and must not change afterwards.
 */
#include "engine/assets/RemoteContent.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/AssetAddress.h"
#include "engine/core/Log.h"

namespace engine {

RemoteContent::RemoteContent(Engine& engine, std::shared_ptr<AssetCatalog> catalog,
                             RemoteContentOptions options)
    : engine_(engine), catalog_(std::move(catalog)), options_(std::move(options)) {
    // An empty root leaves both remote_ and catalogError_ empty, so queries still work: a key the
    // catalog knows counts 0 bytes and an unknown one fails.
    if (!options_.remoteRoot.empty()) {
        auto read = ReadRemoteCatalog(options_.remoteRoot / "catalog.json", options_.cacheDir);
        if (read) {
            remote_ = std::move(read).Value();
        } else {
            catalogError_ = read.Error();
            Log::Error("Remote content: the remote catalog cannot be used: {}", catalogError_);
        }
    }
    // A copy a crash interrupted is never trusted; it starts over when needed.
    std::error_code ec;
    // A cache folder that does not exist yet sets ec and gives an empty range instead of throwing.
    for (const auto& item : std::filesystem::directory_iterator(options_.cacheDir, ec)) {
        if (item.path().extension() == ".partial") std::filesystem::remove_all(item.path(), ec);
    }
    engine_.AddFrameSystem(*this);
}

RemoteContent::~RemoteContent() {
    engine_.RemoveFrameSystem(*this);
}

AsyncHandle<std::int64_t> RemoteContent::GetDownloadSizeAsync(std::vector<std::string> keys) {
    return Queue(std::move(keys), false);
}

AsyncHandle<std::int64_t> RemoteContent::DownloadDependenciesAsync(std::vector<std::string> keys) {
    return Queue(std::move(keys), true);
}

AsyncHandle<std::int64_t> RemoteContent::Queue(std::vector<std::string> keys, bool download) {
    auto operation = std::make_shared<AsyncResult<std::int64_t>>();
    incoming_.push_back(Job{download, std::move(keys), operation, {}, {}});
    return operation;
}

Result<std::vector<const RemotePack*>> RemoteContent::PacksFor(const std::vector<std::string>& keys) const {
    using R = Result<std::vector<const RemotePack*>>;
    // An unreadable catalog fails every query, even for keys the asset catalog could locate
    // itself.
    if (!catalogError_.empty()) return R::Failure("the remote catalog cannot be used: " + catalogError_);
    std::vector<const RemotePack*> packs;
    for (const std::string& key : keys) {
        auto address = ParseAssetAddress(key);
        if (!address) return R::Failure(address.Error());
        bool held = false;
        // There is no break on a match, since a label can be held by several packs and all of them
        // are needed. A pack reached through two keys is listed once, so its bytes are not counted
        // twice.
        for (const RemotePack& pack : remote_.packs) {
            if (!pack.Holds(address.Value().key)) continue;
            held = true;
            if (std::find(packs.begin(), packs.end(), &pack) == packs.end()) packs.push_back(&pack);
        }
        if (!held && catalog_->Locate(address.Value().key).empty())
            return R::Failure("no asset has the key \"" + key + "\"");
    }
    return R::Success(std::move(packs));
}

// Keeps one transfer per pack name. One started by a size query is upgraded in place when a
// download asks for the same pack; a size query never turns a running fetch back.
std::shared_ptr<PackTransfer> RemoteContent::TransferFor(const RemotePack& pack, bool fetch) {
    for (const auto& transfer : transfers_) {
        if (transfer->Pack().name != pack.name) continue;
        if (fetch) transfer->RequestFetch();
        return transfer;
    }
    transfers_.push_back(std::make_shared<PackTransfer>(pack, options_.remoteRoot, options_.cacheDir, fetch));
    return transfers_.back();
}

void RemoteContent::Accept(Job& job) {
    auto packs = PacksFor(job.keys);
    if (!packs) {
        job.error = packs.Error();
        return;
    }
    for (const RemotePack* pack : packs.Value()) {
        // A pack that is already mounted adds no transfer, so it counts 0 bytes in both kinds of
        // job.
        if (!ready_.count(pack->name)) job.transfers.push_back(TransferFor(*pack, job.download));
    }
}

void RemoteContent::OnFrameBegin() {
    // Queries made while this frame's work runs (from completion callbacks) start on the next frame.
    std::vector<Job> arrived = std::move(incoming_);
    incoming_.clear();
    for (Job& job : arrived) {
        Accept(job);
        jobs_.push_back(std::move(job));
    }
    // Stepping comes before Evaluate, so packs verified on this frame are mounted by the time
    // completion callbacks look up their keys.
    StepTransfers();
    // Completion callbacks may start or release operations, so they run once the list is settled.
    std::vector<std::pair<AsyncHandle<std::int64_t>, Outcome>> finished;
    std::erase_if(jobs_, [this, &finished](Job& job) {
        std::optional<Outcome> outcome = Evaluate(job);
        if (outcome) finished.emplace_back(job.operation, std::move(*outcome));
        return outcome.has_value();
    });
    for (auto& [operation, outcome] : finished) {
        if (outcome.error.empty()) {
            operation->Succeed(outcome.bytes);
        } else {
            operation->Fail(outcome.error);
        }
    }
}

void RemoteContent::StepTransfers() {
    // At least 1 byte, so a setting of 0 slows transfers down but cannot stall them. Earlier
    // transfers use the budget first, and Step must not return more than it was given or the
    // unsigned subtraction wraps.
    std::uint64_t budget = std::max<std::uint64_t>(1, options_.bytesPerFrame);
    for (const auto& transfer : transfers_) {
        if (budget == 0) break;
        budget -= transfer->Step(budget);
    }
    // Jobs hold their own pointers to finished transfers, so Evaluate can still read them after
    // this. A failed one leaves the list too, which lets a later request start afresh.
    std::erase_if(transfers_, [this](const std::shared_ptr<PackTransfer>& transfer) {
        if (!transfer->IsDone()) return false;
        if (transfer->GetState() == PackTransfer::State::Verified) {
            ready_.insert(transfer->Pack().name);
            catalog_->MountPack(transfer->Pack().name, transfer->Pack().assets);
        }
        return true;
    });
}

std::optional<RemoteContent::Outcome> RemoteContent::Evaluate(Job& job) const {
    if (!job.error.empty()) {
        Log::Error("Remote content: {}", job.error);
        return Outcome{0, job.error};
    }
    if (!job.download) {
        std::uint64_t missing = 0;
        for (const auto& transfer : job.transfers) {
            const std::optional<bool> valid = transfer->CachedCopyValid();
            if (!valid && transfer->GetState() == PackTransfer::State::Failed)
                return Outcome{0, transfer->Error()};
            if (!valid) return std::nullopt;
            // A pack with any invalid cached copy counts in full: with a valid pack of 300 bytes
            // and an invalid one of 500, the answer is 500.
            if (!*valid) missing += transfer->Pack().Size();
        }
        return Outcome{static_cast<std::int64_t>(missing), {}};
    }
    double total = 0;
    double done = 0;
    // With no transfers this stays true, and the download succeeds at once with 0 bytes.
    bool finished = true;
    for (const auto& transfer : job.transfers) {
        const double size = static_cast<double>(transfer->Pack().Size());
        total += size;
        // Weighted by size: 300 bytes at 0.5 and 100 bytes at 1 give 250 / 400 = 0.625.
        done += size * transfer->Fraction();
        finished = finished && transfer->IsDone();
    }
    if (total > 0) job.operation->SetProgress(static_cast<float>(done / total));
    if (!finished) return std::nullopt;
    std::uint64_t copied = 0;
    // Reached only when all transfers have ended, so one failure does not cut the others short;
    // those that verified stay mounted.
    for (const auto& transfer : job.transfers) {
        if (transfer->GetState() == PackTransfer::State::Failed) return Outcome{0, transfer->Error()};
        copied += transfer->CopiedBytes();
    }
    return Outcome{static_cast<std::int64_t>(copied), {}};
}

void RemoteContent::Release(const AsyncOperationPtr& operation) {
    for (auto* list : {&incoming_, &jobs_}) {
        auto job = std::find_if(list->begin(), list->end(),
                                [&operation](const Job& j) { return j.operation == operation; });
        if (job == list->end()) continue;
        // The job has to leave its list before Forget runs, or Forget would find it still using
        // the transfers and keep them. Fail comes last because its callbacks may change these
        // lists.
        std::vector<std::shared_ptr<PackTransfer>> transfers = std::move(job->transfers);
        list->erase(job);
        for (const auto& transfer : transfers) Forget(transfer);
        operation->Fail("released before it finished");
        return;
    }
}

// Stops a transfer no remaining job needs (its destructor deletes an unfinished copy).
void RemoteContent::Forget(const std::shared_ptr<PackTransfer>& transfer) {
    for (const auto* list : {&incoming_, &jobs_}) {
        for (const Job& job : *list) {
            if (std::find(job.transfers.begin(), job.transfers.end(), transfer) != job.transfers.end())
                return;
        }
    }
    std::erase(transfers_, transfer);
}

}  // namespace engine
