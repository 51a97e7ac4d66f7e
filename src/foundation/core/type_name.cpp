/*
 * Turns a type's mangled name into its bare class name, or uses the raw name when demangling
 * fails.
 */
#include "foundation/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brumvale {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' skips colons in template arguments:
    // "brumvale::Box<engine::Node>" gives "Box<engine::Node>".
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace brumvale
