/*
 * Registers RectMask, a marker component with no fields or clipping code itself.
 */
#include "engine/ui/RectMask.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask) {}

}  // namespace engine
