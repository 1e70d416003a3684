/*
 * Sorts the visited field whose name matches into an outcome; once one is recorded, later fields
 * of that name change nothing.
 */
#include "engine/script/ReferenceFieldFinder.h"

namespace engine {

void ReferenceFieldFinder::Visit(std::string_view name, RefBase& value) {
    if (!Claims(name)) return;
    outcome_ = Outcome::Reference;
    target_ = value.GetObject();
}

void ReferenceFieldFinder::Visit(std::string_view name, RefListBase&) {
    if (Claims(name)) outcome_ = Outcome::List;
}

void ReferenceFieldFinder::Value(std::string_view name) {
    if (Claims(name)) outcome_ = Outcome::NotReference;
}

}  // namespace engine
