/*
 * Each recording client builds a RecordedCall with Call(), copies in the payload of that call and
 * adds it to a CallLog. InstallRecordingSinks creates the log, gives it to all three clients, puts
 * them into the engine's ServiceClients and returns it to the test. It has to run before the calls
 * of interest, because earlier ones go to the clients it replaces.
 */
#pragma once
// Analytics clients that record every call, in one sequence across the three sinks, so tests see what
// reached which sink and in which order. Safe from any thread.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo::Services::testing {

// One flat record for all kinds of call. Which payload field is filled depends on sink and what
// together: an "event" of "U" or "B" carries parameters, while one of "A" has a name alone. Fields
// that do not belong to the call keep their defaults.
struct RecordedCall {
    std::string sink;  // "A", "U" or "B"
    std::string what;  // "event", "arguments", "attributes", "revenue", "limit", "level", "appOpen"
    // Empty for "revenue", "limit" and "appOpen". For "level" it holds the level as text, so level
    // 5 is recorded as "5".
    std::string name;
    AnalyticsDictionary attributes;
    SinkParameters parameters;
    std::vector<AnalyticsValue> arguments;
    AdRevenueRecord revenue;
    // Set by "limit" calls alone; false in any other record says nothing.
    bool flag = false;
};

// Fills the part common to all records; the clients add the payload afterwards.
inline RecordedCall Call(std::string sink, std::string what, std::string name = {}) {
    RecordedCall call;
    call.sink = std::move(sink);
    call.what = std::move(what);
    call.name = std::move(name);
    return call;
}

class CallLog {
public:
    // The order of records is the order in which callers get the lock, which makes one sequence
    // out of calls from several threads.
    void Add(RecordedCall call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    // Returns a copy made under the lock, so a test can go through it while other threads keep
    // adding.
    std::vector<RecordedCall> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Filters one sink and keeps the order. It works on the copy from Calls(), so moving records
    // out leaves the log intact. It must not hold mutex_ itself while calling Calls(), as a
    // std::mutex cannot be locked twice by one thread.
    std::vector<RecordedCall> Calls(const std::string& sink) const {
        std::vector<RecordedCall> matching;
        for (RecordedCall& call : Calls()) {
            if (call.sink == sink) matching.push_back(std::move(call));
        }
        return matching;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<RecordedCall> calls_;
};

class RecordingAttribution final : public IAttributionClient {
public:
    explicit RecordingAttribution(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void SendEvent(const std::string& name) override { log_->Add(Call("A", "event", name)); }
    void SendEvent(const std::string& name, const std::vector<AnalyticsValue>& arguments) override {
        RecordedCall call = Call("A", "arguments", name);
        call.arguments = arguments;
        log_->Add(std::move(call));
    }
    void SendEvent(const std::string& name, const AnalyticsDictionary& attributes) override {
        RecordedCall call = Call("A", "attributes", name);
        call.attributes = attributes;
        log_->Add(std::move(call));
    }
    void ReportAdRevenue(const AdRevenueRecord& record) override {
        RecordedCall call = Call("A", "revenue");
        call.revenue = record;
        log_->Add(std::move(call));
    }
    void SetLimitDataSharing(bool limited) override {
        RecordedCall call = Call("A", "limit");
        call.flag = limited;
        log_->Add(std::move(call));
    }

private:
    // Shared with the other two clients and the test, so the log stays readable after the engine
    // has released its clients.
    std::shared_ptr<CallLog> log_;
};

class RecordingUsage final : public IUsageAnalyticsClient {
public:
    explicit RecordingUsage(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void CustomEvent(const std::string& name, const SinkParameters& parameters) override {
        RecordedCall call = Call("U", "event", name);
        call.parameters = parameters;
        log_->Add(std::move(call));
    }
    // The level has no field of its own and is stored in name.
    void SetPlayerLevel(int level) override { log_->Add(Call("U", "level", std::to_string(level))); }

private:
    std::shared_ptr<CallLog> log_;
};

class RecordingBackendAnalytics final : public IBackendAnalyticsClient {
public:
    explicit RecordingBackendAnalytics(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void LogEvent(const std::string& name, const SinkParameters& parameters) override {
        RecordedCall call = Call("B", "event", name);
        call.parameters = parameters;
        log_->Add(std::move(call));
    }
    void LogAppOpen() override { log_->Add(Call("B", "appOpen")); }

private:
    std::shared_ptr<CallLog> log_;
};

// Installs the three recording sinks into the engine's clients and answers their shared log.
inline std::shared_ptr<CallLog> InstallRecordingSinks(engine::Engine& engine) {
    // A new log for each installation, so records of an earlier one do not mix in.
    auto log = std::make_shared<CallLog>();
    ServiceClients& clients = ServiceClients::Of(engine);
    clients.attribution = std::make_shared<RecordingAttribution>(log);
    clients.usageAnalytics = std::make_shared<RecordingUsage>(log);
    clients.backendAnalytics = std::make_shared<RecordingBackendAnalytics>(log);
    return log;
}

}  // namespace Brisolo::Services::testing
