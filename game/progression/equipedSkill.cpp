/*
 * Gives each skill its enumerator's name as text, and "Unknown" for a number outside the
 * enumeration.
 */
#include "game/progression/equipedSkill.h"

namespace Brisolo::Managers {

const char* ToString(equipedSkill skill) {
    switch (skill) {
        case equipedSkill::SuperSpeed:
            return "SuperSpeed";
        case equipedSkill::Patience:
            return "Patience";
        case equipedSkill::CoinRain:
            return "CoinRain";
    }
    return "Unknown";
}

}  // namespace Brisolo::Managers
