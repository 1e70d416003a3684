/*
 * Keeps one process-wide pointer to the remote value source; a later Set replaces the earlier one.
 */
#include "game/content/ContentRemoteValues.h"

namespace Brisolo::Models {

namespace {
const IRemoteValueSource* currentSource = nullptr;
}

void ContentRemoteValues::Set(const IRemoteValueSource* source) {
    currentSource = source;
}

const IRemoteValueSource* ContentRemoteValues::Get() {
    return currentSource;
}

}  // namespace Brisolo::Models
