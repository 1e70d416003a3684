#pragma once
// The configuration asset of the running game, read once per engine from its document
// ("config/BrisoloConfiguration"). A missing or malformed asset is logged and reads as empty.
#include "game/frame/config/BrisoloConfiguration.h"

namespace Brisolo {

class GameConfiguration {
public:
    static const BrisoloConfiguration& Get();
    // Tests and tools: use this record instead of the authored one.
    static void Set(BrisoloConfiguration configuration);

    static constexpr const char* kDocumentKey = "config/BrisoloConfiguration";
};

}  // namespace Brisolo
