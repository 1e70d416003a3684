#pragma once
// A progression run with what the daily features need beside it: the event bus, the attribution
// manager over recording sinks, and the mission and daily-bonus managers from their prefabs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/NotificationManager.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/services/analytics/AttributionManager.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/game/services/RecordingClients.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers::meta_test {

class MetaTestRun {
public:
    // Local time 10:30 on 10 March 2024.
    explicit MetaTestRun(int stars = 3) : run(folder.Path()) {
        sinks = Services::testing::InstallRecordingSinks(run.Engine());
        run.Engine().CreateObject("Bus").AddComponent<NotificationManager>();
        run.Engine().CreateObject("Attribution").AddComponent<AttributionManager>();
        run.PlaceManagers();
        run.Place("prefabs/MissionManager");
        run.Place("prefabs/DailyBonusManager");
        run.Step();
        run.Profile().playerStars = stars;
    }

    MissionManager& Missions() { return *MissionManager::GetInstance(); }
    DailyBonusManager& Bonus() { return *DailyBonusManager::GetInstance(); }
    MissionData& Mission(MissionBoxType type) {
        return (*Missions().GetMissionsData())[static_cast<int>(type)];
    }
    // The attribution events of that name, oldest first.
    std::vector<Services::AnalyticsDictionary> Events(const std::string& name) const {
        std::vector<Services::AnalyticsDictionary> found;
        for (const auto& call : sinks->Calls("A"))
            if (call.name == name) found.push_back(call.attributes);
        return found;
    }
    void Notify(NotificationEventsValue value, const std::string& id) {
        NotificationManager::GetInstance()->Notify(NotificationEvents::MissionEvents, value, std::any(id));
    }

    test_support::TempDir folder;
    progression_test::ProgressionTestRun run;
    std::shared_ptr<Services::testing::CallLog> sinks;
};

}  // namespace Brisolo::Managers::meta_test
