#pragma once

#include <string>
#include <typeinfo>

namespace brumvale {

/// The class's name as written, without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace brumvale
