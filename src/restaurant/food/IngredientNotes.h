/*
 * Declares two independent tables, one with the figures of each ingredient by level and one with
 * the required rating alone. Each asset owns its rows by value and gives them out read-only
 * through Data.
 */
#pragma once

#include "engine/assets/Asset.h"

// Two tables of plain rows that are kept for whoever balances the game; nothing in it reads their values.
namespace Zandoro {

// The levels are separate members and not a list, so code can't pick one by number as LevelSheet
// does. They also end at lvl4, where a LevelSheet goes on to level5.
struct Ingredients_InfoDefinition {
    static void Describe(Engine::Type<Ingredients_InfoDefinition>& type);

    std::string ingredientName;
    int ratingRequired = 0;
    float cost_lvl0 = 0, cost_lvl1 = 0, cost_lvl2 = 0, cost_lvl3 = 0, cost_lvl4 = 0;
    float refreshRate_lvl0 = 0, refreshRate_lvl1 = 0, refreshRate_lvl2 = 0, refreshRate_lvl3 = 0, refreshRate_lvl4 = 0;
    int uses_lvl0 = 0, uses_lvl1 = 0, uses_lvl2 = 0, uses_lvl3 = 0, uses_lvl4 = 0;
};

class Ingredients_Info final : public Engine::Asset {
public:
    static void Describe(Engine::Type<Ingredients_Info>& type);

    // Refers to the asset's own list, so it is valid only as long as the asset.
    const Engine::List<Ingredients_InfoDefinition>& Data() const { return ingredients_Info; }

private:
    Engine::List<Ingredients_InfoDefinition> ingredients_Info;
};

struct Ingredients_RatingRequiredDefinition {
    static void Describe(Engine::Type<Ingredients_RatingRequiredDefinition>& type);

    std::string ingredientName;
    int ratingRequired = 0;
};

class Ingredients_RatingRequired final : public Engine::Asset {
public:
    static void Describe(Engine::Type<Ingredients_RatingRequired>& type);

    const Engine::List<Ingredients_RatingRequiredDefinition>& Data() const { return ingredients_RatingRequired; }

private:
    Engine::List<Ingredients_RatingRequiredDefinition> ingredients_RatingRequired;
};

} // namespace Zandoro
