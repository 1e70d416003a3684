#pragma once
// What a station keyword of the content gives a station object when a layout is built: the
// behaviour component (by its registered type name) and the children copied or created under it.
#include <optional>
#include <string>
#include <string_view>

namespace MapExporter {

enum class StationExtra { None, IngredientSprite, ChairParts };

struct StationKeyword {
    std::string_view behaviour;  // registered component type name
    bool timer = false;          // a copy of the timer template
    bool plate = false;          // a copy of the plate template
    StationExtra extra = StationExtra::None;
};

// The entry of a keyword; none for a keyword the game does not know.
std::optional<StationKeyword> FindStationKeyword(std::string_view keyword);

}  // namespace MapExporter
