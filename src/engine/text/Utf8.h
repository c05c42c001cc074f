#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere; these convert where single characters matter.
namespace Engine::Utf8 {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

} // namespace Engine::Utf8
