/*
 * Maps a script word to its store answer by exact, case-sensitive comparison, so "Confirm" or
 * "confirm " with a trailing space yields nullopt rather than a default.
 */
#include "game/services/clients/local/LocalStoreScript.h"

namespace Brisolo::Services {

std::optional<LocalStoreAnswer> ParseLocalStoreAnswer(std::string_view text) {
    if (text == "confirm") return LocalStoreAnswer::Confirm;
    if (text == "cancel") return LocalStoreAnswer::Cancel;
    if (text == "fail") return LocalStoreAnswer::Fail;
    if (text == "silent") return LocalStoreAnswer::NeverAnswers;
    if (text == "dialog") return LocalStoreAnswer::Dialog;
    return std::nullopt;
}

}  // namespace Brisolo::Services
