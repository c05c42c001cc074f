#pragma once

#include <optional>

#include "engine/assets/Asset.h"

namespace Tyrm_Framework {

/// The base of the settings that say what kind of asset an authoring tool is to make.
class AssetCreationInfo : public Engine::Asset {};

/// 0 for the name itself, and n for a text that holds "name (n)".
std::optional<int> CopyNumber(std::string_view existing, const std::string& name);

/// The name, number and settings of an asset that is about to be made.
class AssetCreationArgs {
public:
    AssetCreationArgs() = default;
    AssetCreationArgs(std::string name, int id) : name(std::move(name)) { SetId(id); }

    int Id() const { return id; }
    void SetId(int value) { id = std::max(value, 1); }
    /// Numbers the name, as in "Coin (3)", if it or a numbered form of it is among `names`.
    void ValidateName(std::span<const std::string> names);

    std::string name;
    Engine::Ref<AssetCreationInfo> creationInfo;

private:
    int id = 1;
};

} // namespace Tyrm_Framework
