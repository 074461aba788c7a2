/*
 * Reports the use of an empty Ref as a std::logic_error that names its type.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace tocalune {

void throwEmptyRef(const std::type_info& refType) {
    throw std::logic_error("used an empty " + typeName(refType));
}

}  // namespace tocalune
