#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "framework/BidimensionalArray.h"

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

/// Values by product and upgrade level: a row for each product's description key, and columns "level0" to "level5".
template <class Cell>
class LevelSheet : public Engine::Asset {
public:
    static constexpr int topLevel = 5;

    static std::string Column(int level) { return fmt::format("level{}", level); }

    const BidimensionalArray<Cell>& Data() const { return table; }
    /// None, with an error in the log, when the sheet has no such cell.
    std::optional<Cell> At(const std::string& key, int level) const {
        if (!table.Has(key, Column(level))) {
            Engine::Log::Error("{} has no {} for \"{}\"", Whereabouts(), Column(level), key);
            return std::nullopt;
        }
        return table.At(key, Column(level));
    }

    void Validate(Engine::Problems& problems) const override;

protected:
    BidimensionalArray<Cell> table;
    /// The stores whose every product must have a row.
    Engine::List<Engine::Ref<Kestrune::Inventory::NStoreObject>> stores;
};

extern template class LevelSheet<int>;
extern template class LevelSheet<float>;

/// The coins that a main dish pays.
class Recipes_rewards final : public LevelSheet<float> {
public:
    static void Describe(Engine::Type<Recipes_rewards>& type);
};

/// The coins that it costs to upgrade a recipe from that level.
class Recipes_Costs final : public LevelSheet<float> {
public:
    static void Describe(Engine::Type<Recipes_Costs>& type);
};

/// The portions in a full bin.
class Ingredients_Uses final : public LevelSheet<int> {
public:
    static void Describe(Engine::Type<Ingredients_Uses>& type);
};

/// The seconds that an empty bin takes to refill.
class Ingredients_RefreshRate final : public LevelSheet<float> {
public:
    static void Describe(Engine::Type<Ingredients_RefreshRate>& type);
};

/// The coins that it costs to upgrade an ingredient from that level.
class Ingredients_Costs final : public LevelSheet<float> {
public:
    static void Describe(Engine::Type<Ingredients_Costs>& type);
};

} // namespace Zandoro
