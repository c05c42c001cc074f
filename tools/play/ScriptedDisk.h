#pragma once

#include <optional>

#include "engine/core/Disk.h"
#include "platform/local/Behaviour.h"

namespace Play {

/// The disk under the save of a script, which `service disk full` fills up: from then on each write of the
/// preferences stops halfway for want of space, as on a real full disk, until `service disk normal`.
class ScriptedDisk final : public Engine::Disk {
public:
    /// Services are named anew in each run, before they are told what they were told before.
    void BeginRun() { behaviour.emplace("disk", Engine::List<std::string>{"full"}); }

    void Write(const std::filesystem::path& file, std::string_view bytes) override;

private:
    std::optional<Platform::Behaviour> behaviour;
};

} // namespace Play
