/*
 * Makes a new random generator for each call, so that threads share none.
 */
#include "engine/core/Guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace qx {

std::string NewGuid() {
    return to_string(boost::uuids::random_generator()());
}

} // namespace qx
