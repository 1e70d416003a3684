#pragma once
// The handle input scripts have on the local store: `call LocalStoreAnswers.Next "cancel"` makes
// the next purchase answer so ("confirm", "cancel", "fail", "silent" or "dialog"). The local store
// client places it, persistent, on its first frame.
#include <string>

#include "engine/core/Component.h"

namespace Brisolo::Services {

class LocalStoreAnswers : public engine::Component {
    ENGINE_COMPONENT(LocalStoreAnswers, engine::Component)
public:
    void Next(const std::string& answer);
};

}  // namespace Brisolo::Services
