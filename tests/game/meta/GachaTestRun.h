#pragma once
// The daily features' run with the prize machine placed from its prefab, a full wallet and helpers to
// wait for a set and to read it.
#include <algorithm>
#include <string>
#include <vector>

#include "game/meta/prizes/GachaMachine.h"
#include "tests/game/meta/MetaTestRun.h"

namespace Brisolo::Managers::meta_test {

class GachaTestRun : public MetaTestRun {
public:
    explicit GachaTestRun(int stars = 10) : MetaTestRun(stars) {
        run.Place("prefabs/GachaMachine");
        run.Step();
        run.Profile().scAmount = 5000;
        run.Profile().hcAmount = 100;
    }

    GachaMachine& Machine() { return *GachaMachine::GetInstance(); }
    GachaData& Data() { return *Machine().GetGachaData(); }
    // Steps frames until the set holds five prizes; false after fifteen seconds of frames.
    bool WaitForFullSet() {
        for (int frame = 0; frame < 900 && Data().currentPrizes.size() < GachaMachine::kPrizeCount; ++frame)
            run.Step();
        return Data().currentPrizes.size() == GachaMachine::kPrizeCount;
    }
    // The set as the save file on disk holds it.
    engine::Json SavedSet() { return run.SavedJson()["gachaData"]; }
    std::vector<GachaPrizeType> Types() {
        std::vector<GachaPrizeType> types;
        for (const GachaPrizeSavedInfo& prize : Data().currentPrizes) types.push_back(prize.type);
        return types;
    }
};

}  // namespace Brisolo::Managers::meta_test
