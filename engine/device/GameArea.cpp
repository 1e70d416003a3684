#include "engine/device/GameArea.h"

namespace engine {

GameArea GameAreaOf(int windowWidth, int windowHeight) {
    // Narrower than 4:3 means width * 3 < height * 4, in whole numbers.
    if (windowWidth <= 0 || windowHeight <= 0 || windowWidth * 3 >= windowHeight * 4)
        return {0, 0, windowWidth, windowHeight};
    const int height = windowWidth * 3 / 4;
    return {0, (windowHeight - height) / 2, windowWidth, height};
}

}  // namespace engine
