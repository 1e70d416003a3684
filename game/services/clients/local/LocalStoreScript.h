#pragma once
// The answers the local store gives instead of showing its purchase dialog: headless runs and tests
// hand it a script. Each purchase takes the next answer; once the list is used up, `otherwise`
// answers.
#include <deque>
#include <optional>
#include <string_view>

namespace Brisolo::Services {

enum class LocalStoreAnswer {
    Confirm,       // the player pays
    Cancel,        // the player backs out
    Fail,          // the store cannot take the payment
    NeverAnswers,  // the store goes silent: the purchase is never answered
    Dialog,        // the purchase dialog shows and the player answers it
};

// "confirm", "cancel", "fail", "silent", "dialog"; nothing for any other text.
std::optional<LocalStoreAnswer> ParseLocalStoreAnswer(std::string_view text);

struct LocalStoreScript {
    std::deque<LocalStoreAnswer> answers;
    LocalStoreAnswer otherwise = LocalStoreAnswer::Confirm;

    LocalStoreAnswer Take() {
        if (answers.empty()) return otherwise;
        const LocalStoreAnswer next = answers.front();
        answers.pop_front();
        return next;
    }
};

}  // namespace Brisolo::Services
