#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// Names the groups that sounds play in. Their levels are set through Audio.h.
class AudioMixer final : public Asset {
public:
    static constexpr std::string_view path = "Sounds/Mixer";
    /// For fields that name a group, so that the content check looks it up.
    static constexpr std::string_view groupKind = "mixer group";

    static void Describe(Type<AudioMixer>& type);

    const List<std::string>& Groups() const { return groups; }

private:
    List<std::string> groups;
};

} // namespace Engine
