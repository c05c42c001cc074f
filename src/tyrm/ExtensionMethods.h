#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Tyrm_Framework::ExtensionMethods {

// These turn names from code into words and back. They know the cases of ASCII letters only.

/// "HotTea" becomes "Hot Tea".
std::string SplitByCapital(std::string_view text);
/// "myVar2Name" becomes "My Var 2 Name".
std::string ToTitleCase(std::string_view text);
/// "HotTea" becomes "hotTea".
std::string ToCamelCase(std::string_view text);
/// The title case in small letters, with one more blank before every digit.
std::string ToTitleLowerCase(std::string_view text);
/// "hot tea" becomes "HotTea".
std::string ToPascalCase(std::string_view text);

/// Puts the object at the world's origin, unturned, with a local scale of one.
void GlobalReset(Engine::Object& object);
/// The same, at its parent's origin.
void LocalReset(Engine::Object& object);

} // namespace Tyrm_Framework::ExtensionMethods
