#pragma once
// The part of a window the game draws in and takes touches from: all of a window from 4:3 to any
// wider shape; in a narrower one (a portrait window) the 4:3 band across its middle, so the landscape
// game shows whole between bars instead of being cropped.
namespace engine {

struct GameArea {
    int x = 0, y = 0, width = 0, height = 0;  // window pixels from the top-left
    constexpr bool operator==(const GameArea&) const = default;
};

GameArea GameAreaOf(int windowWidth, int windowHeight);

}  // namespace engine
