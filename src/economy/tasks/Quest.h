/*
 * Defines the kinds of checklist task as constants of one class, each a number with a name, and
 * lists them all in Members.
 */
#pragma once

#include "tyrm/Enumeration.h"

namespace ZovodUzevodivo::Quests {

/// The kinds of task on the checklist.
class Quest : public Tyrm_Framework::Enumeration<Quest> {
public:
    using Enumeration::Enumeration;

    // Declared here and defined below the class, since a Quest cannot be built while its own class
    // is still incomplete.
    static const Quest PurchaseDecoration, IngredientUpgrade, Promote, PurchaseOutfit, RepairDecoration, RecipeUpgrade,
        TalkWithEmployee, PrepareRecipeSashimi, PrepareRecipeMaki, PrepareRecipeNigiri;

    // Kept by hand: a new kind needs its declaration, its definition and an entry here.
    static Engine::List<Quest> Members() {
        return {PurchaseDecoration, IngredientUpgrade,  Promote,          PurchaseOutfit,
                RepairDecoration,   RecipeUpgrade,      TalkWithEmployee, PrepareRecipeSashimi,
                PrepareRecipeMaki,  PrepareRecipeNigiri};
    }
};

// The numbers run from 0 to 9 without a gap or a repeat, in the order of Members.
inline constexpr Quest Quest::PurchaseDecoration{0, "PurchaseDecoration"};
inline constexpr Quest Quest::IngredientUpgrade{1, "IngredientUpgrade"};
inline constexpr Quest Quest::Promote{2, "Promote"};
inline constexpr Quest Quest::PurchaseOutfit{3, "PurchaseOutfit"};
inline constexpr Quest Quest::RepairDecoration{4, "RepairDecoration"};
inline constexpr Quest Quest::RecipeUpgrade{5, "RecipeUpgrade"};
inline constexpr Quest Quest::TalkWithEmployee{6, "TalkWithEmployee"};
inline constexpr Quest Quest::PrepareRecipeSashimi{7, "PrepareRecipeSashimi"};
inline constexpr Quest Quest::PrepareRecipeMaki{8, "PrepareRecipeMaki"};
inline constexpr Quest Quest::PrepareRecipeNigiri{9, "PrepareRecipeNigiri"};

} // namespace ZovodUzevodivo::Quests

namespace Zandoro {
using ZovodUzevodivo::Quests::Quest;
}
