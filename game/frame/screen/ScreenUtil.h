#pragma once
// The device-screen questions of the game's helpers (`Util`): whether the screen is a tablet's.
#include "engine/device/Screen.h"

namespace Brisolo::Util {

// A tablet: a diagonal above 6.5 inches and a long side less than twice the short one (whole-number
// ratio below 2). A screen whose short side is 0 is no tablet. Without a screen service the
// engine's default screen is asked.
bool IsTablet();
bool IsTablet(const engine::Screen& screen);
// sqrt((width / dpi)^2 + (height / dpi)^2); infinite for a density of 0.
double DeviceDiagonalSizeInInches();
double DeviceDiagonalSizeInInches(const engine::Screen& screen);

}  // namespace Brisolo::Util
