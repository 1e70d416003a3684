/*
 * Wraps the LoadRecord template for BrisoloConfiguration in a plain function, so callers need not
 * include the template's header; success or failure is returned unchanged.
 */
#include "game/frame/config/BrisoloConfiguration.h"

#include "game/content/RecordLoad.h"

namespace Brisolo {

engine::Result<std::shared_ptr<BrisoloConfiguration>> LoadBrisoloConfiguration(const engine::Json& json,
                                                                               std::string_view source) {
    return LoadRecord<BrisoloConfiguration>(json, source);
}

}  // namespace Brisolo
