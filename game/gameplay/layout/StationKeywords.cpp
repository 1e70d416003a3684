/*
 * A constant table ties each content keyword to a component type name, two template flags and an
 * optional extra, and a lookup walks it for an exact, case-sensitive match. Keywords may share a
 * behaviour and differ only in the children they bring.
 */
#include "game/gameplay/layout/StationKeywords.h"

#include <array>
#include <utility>

namespace MapExporter {
namespace {

using Entry = std::pair<std::string_view, StationKeyword>;

// The two flags are timer, then plate; an entry that names no extra gets None. "cat" and
// "tapToProduce" both give TapToProduceBehaviour with a timer, but only the second adds a plate.
constexpr std::array kKeywords{
    Entry{"overProcessable", {"OverProcessableBehaviour", true, true}},
    Entry{"processable", {"ProcessableBehaviour", true, true}},
    Entry{"instantProcessable", {"InstantProcessableBehavior", true, false}},
    Entry{"instantSwapProcessable", {"InstantProcessableBehavior", false, false}},
    Entry{"instantSwap", {"InstantProcessableBehavior", false, false}},
    Entry{"genie", {"MixerBehaviour", true, false}},
    Entry{"mixer", {"MixerBehaviour", true, false}},
    Entry{"ingredientStorage", {"IngredientStorageBehaviour", false, true, StationExtra::IngredientSprite}},
    Entry{"itemStorageSingle", {"ItemStorageBehaviour", false, false}},
    Entry{"itemStorageSequence", {"ItemStorageBehaviour", false, false}},
    Entry{"cat", {"TapToProduceBehaviour", true, false}},
    Entry{"tapToProduce", {"TapToProduceBehaviour", true, true}},
    Entry{"changeItemProcessable", {"ChangeItemProcessableBehaviour", false, false}},
    Entry{"changeItem", {"ChangeItemProcessableBehaviour", true, false}},
    Entry{"multiStep", {"MultiStepBehaviour", true, false}},
    Entry{"trash", {"TrashBehaviour", false, false}},
    Entry{"customerChair", {"CustomerChairBehaviour", false, false, StationExtra::ChairParts}},
    Entry{"dispenser", {"DispenseBehaviour", true, false}},
    Entry{"warmingStation", {"WarmingStationBehaviour", false, true}},
};

}  // namespace

// The entry is returned as a copy, yet its behaviour name stays valid because the view points at a
// string literal.
std::optional<StationKeyword> FindStationKeyword(std::string_view keyword) {
    for (const auto& [name, entry] : kKeywords)
        if (name == keyword) return entry;
    return std::nullopt;
}

}  // namespace MapExporter
