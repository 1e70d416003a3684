/*
 * Checks how an upgrade's duration is chosen from four stored times by the text of a remote value.
 * One test passes the remote source in directly and runs through the variants and their fallbacks.
 * The other installs a source in ContentRemoteValues, which is shared by the whole process and so
 * has to be cleared again.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/ContentRemoteValues.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/frame/config/RemoteValueSource.h"

namespace {

using Brisolo::IRemoteValueSource;
using Brisolo::Models::ContentRemoteValues;
using Brisolo::Models::UpgradableLevelInfo;

// Answers one key with a fixed text and any other key with an empty one, so asking for the wrong
// key looks like having no variant. The number answer is -1, which no expected time equals, so a
// time taken from it would be noticed.
class FakeRemoteValues : public IRemoteValueSource {
public:
    FakeRemoteValues(const std::string& key, const std::string& text) { texts_[key] = text; }
    std::string GetStringValue(const std::string& key) const override {
        const auto found = texts_.find(key);
        return found == texts_.end() ? std::string() : found->second;
    }
    double GetNumberValue(const std::string&) const override { return -1; }

private:
    std::map<std::string, std::string> texts_;
};

UpgradableLevelInfo Times(int normal, int shortTime, int medium, int longTime) {
    UpgradableLevelInfo info;
    info.upgradeTime = normal;
    info.AB_upgradeTimeShort = shortTime;
    info.AB_upgradeTimeMedium = medium;
    info.AB_upgradeTimeLong = longTime;
    return info;
}

TEST(UpgradeTime, FollowsTheRemoteExperimentWithFallBacks) {
    struct Case {
        std::string remote;
        UpgradableLevelInfo info;
        int expected;
    };
    // A time of 0 counts as not set. "long" with times 100, 600, 50 and 0 gives the short time,
    // 600, and not the normal or the medium one. Without a variant the normal time is used, then
    // the short one. When the short time is 0 as well, the result is 30, even if another time is
    // set: "medium" with 100, 0, 0 and 500 still gives 30.
    const std::vector<Case> cases = {
        {"short", Times(100, 10, 50, 500), 10},
        {"medium", Times(100, 10, 50, 500), 50},
        {"long", Times(100, 10, 50, 500), 500},
        {"long", Times(100, 600, 50, 0), 600},   // no long time: the short one
        {"Long", Times(100, 10, 50, 500), 100},  // texts compare exactly
        {"30", Times(100, 10, 50, 500), 100},    // the built-in default is no variant
        {"", Times(100, 10, 50, 500), 100},
        {"", Times(0, 10, 50, 500), 10},
        {"medium", Times(100, 0, 0, 500), 30},  // nothing to fall back on
        {"", Times(0, 0, 0, 0), 30},
    };
    for (const Case& c : cases) {
        const FakeRemoteValues remote("AB_Test_Process_Time", c.remote);
        EXPECT_EQ(c.info.GetUpgradeTime(&remote), c.expected) << "remote \"" << c.remote << "\"";
    }
}

TEST(UpgradeTime, ReadsTheRemoteValuesGivenToTheContent) {
    const UpgradableLevelInfo info = Times(100, 10, 50, 500);
    // Another test may have left a source installed, so the starting state is set explicitly.
    ContentRemoteValues::Set(nullptr);
    EXPECT_EQ(info.GetUpgradeTime(), 100) << "no remote values read as not ready";

    const FakeRemoteValues remote("AB_Test_Process_Time", "long");
    ContentRemoteValues::Set(&remote);
    EXPECT_EQ(info.GetUpgradeTime(), 500);
    // The installed source is a local variable, so it must be taken out before the test returns,
    // or later readers would follow a dangling pointer.
    ContentRemoteValues::Set(nullptr);
    EXPECT_EQ(info.GetUpgradeTime(), 100);
}

}  // namespace
