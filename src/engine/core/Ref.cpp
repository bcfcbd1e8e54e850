/*
 * Turns the use of an empty handle into a `std::logic_error` naming the pointer type.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("an empty handle was used as " + TypeName(pointerType));
}

} // namespace engine
