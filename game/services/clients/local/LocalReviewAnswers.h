#pragma once
// The handle input scripts have on the local review flow: `call LocalReviewAnswers.Next "rate"`
// makes the next review request answer so ("rate", "later", "fail" or "dialog": the review dialog
// shows).
#include <string>

#include "engine/core/Component.h"

namespace Brisolo::Services {

class LocalReviewAnswers : public engine::Component {
    ENGINE_COMPONENT(LocalReviewAnswers, engine::Component)
public:
    void Next(const std::string& answer);
};

}  // namespace Brisolo::Services
