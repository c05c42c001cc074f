/*
 * Makes GUIDs from random bits or a path's MD5 digest, both marked by Stamped, and prints them.
 */
#include "engine/core/Guid.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::uint64_t md5Version = 3;
constexpr std::uint64_t randomVersion = 4;

} // namespace

Guid Guid::New() {
    Guid result;
    result.high = Random::Bits();
    result.low = Random::Bits();
    return result.Stamped(randomVersion);
}

Guid Guid::FromPath(std::string_view path) {
    return Guid(Text::Md5(path)).Stamped(md5Version);
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffff'ffff'ffff);
}

Guid Guid::Stamped(std::uint64_t version) const {
    constexpr std::uint64_t standardVariant = 2;
    Guid result;
    // The version replaces the third group's first digit: with 4, 1a2b becomes 4a2b.
    result.high = (high & ~(0xfULL << 12)) | version << 12;
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    result.low = (low & ~(3ULL << 62)) | standardVariant << 62;
    return result;
}

} // namespace Engine
