#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "play/habits/Rooms.h"

#include <limits>
#include <optional>
#include <string>

namespace Play {

/// Something that a keen player would buy next, what it costs, and where it is bought.
struct Wish {
    enum class Kind { Repair, Look, SideRoom, Upgrade, Outfit };

    Kind kind = Kind::Look;
    int cost = std::numeric_limits<int>::max();
    /// Where it is bought: the room of a fitting or a slot, or the side room itself.
    Rooms::Room room = Rooms::Room::Center;
    /// The fitting or the slot.
    Engine::Ref<Engine::Object> target;
    /// The look, or the ingredient or recipe.
    Engine::Guid item;
    /// The popup that sells an upgrade or an outfit.
    std::string screen;
    /// The employee's portrait and the outfit's card, counted from 0.
    int employee = 0;
    int outfit = 0;
};

namespace Wishes {

/// The cheapest of all that it could buy with that currency, now or later, in the rooms that are open and on the
/// screens, where a side room or a repair counts for a share of its price: it saves up for that. Empty when there is
/// nothing left to want.
std::optional<Wish> Next(Zandoro::CurrencyType currency);
/// What the purse of that currency holds.
int Balance(Zandoro::CurrencyType currency);

} // namespace Wishes
} // namespace Play
