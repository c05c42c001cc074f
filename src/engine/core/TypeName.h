#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type's name as the source spells it, without namespaces and enclosing classes.
std::string TypeName(const std::type_info& type);
/// The same with them.
std::string FullTypeName(const std::type_info& type);

} // namespace Engine
