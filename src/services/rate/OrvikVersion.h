#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace Zandoro {

/// A version of four numbers: major, minor, build and revision.
class OrvikVersion {
public:
    OrvikVersion() = default;
    OrvikVersion(int major, int minor, int build, int revision) { SetVersion(major, minor, build, revision); }
    /// The first four runs of digits, in order; missing parts are 0: "ver 3-1 build 7" is 3.1.7.0.
    explicit OrvikVersion(std::string_view text) { SetVersion(text); }

    void SetVersion(int major, int minor, int build, int revision) { parts = {major, minor, build, revision}; }
    void SetVersion(std::string_view text);

    int Major() const { return parts[0]; }
    int Minor() const { return parts[1]; }
    int Build() const { return parts[2]; }
    int Revision() const { return parts[3]; }
    const std::array<int, 4>& GetArray() const { return parts; }
    /// "1.4.0.0".
    std::string ToString() const;
    /// Adds one to the revision.
    OrvikVersion& operator++();

    friend bool operator==(const OrvikVersion&, const OrvikVersion&) = default;
    friend auto operator<=>(const OrvikVersion& a, const OrvikVersion& b) { return a.parts <=> b.parts; }

private:
    std::array<int, 4> parts{};
};

} // namespace Zandoro
