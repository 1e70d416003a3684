#pragma once
// The handle input scripts have on the local social login: `call LocalSocialAnswers.Next "login"`
// makes the next login answer so ("login", "cancel", "fail" or "dialog": the login dialog shows).
#include <string>

#include "engine/core/Component.h"

namespace Brisolo::Services {

class LocalSocialAnswers : public engine::Component {
    ENGINE_COMPONENT(LocalSocialAnswers, engine::Component)
public:
    void Next(const std::string& answer);
};

}  // namespace Brisolo::Services
