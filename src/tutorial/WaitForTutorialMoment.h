#pragma once

#include "flowchart/Command.h"

namespace Zandoro {

/// `WaitForTutorialMoment: CustomersSeated` holds a tutorial dialogue until the floor has got there.
class WaitForTutorialMoment final : public Flow::Command {
public:
    enum class Moment {
        /// Every guest of the wave sits, waiting for food.
        CustomersSeated,
        /// The kitchen has closed again.
        KitchenClosed,
        /// Decoration mode is over, and its curtain has opened on the room again.
        DecorationClosed,
    };

    static void Describe(Engine::Type<WaitForTutorialMoment>& type);
    std::string_view ShortField() const override { return "moment"; }

    static bool HasCome(Moment moment);

private:
    void OnEnter() override { StartWaiting(ContinueWhenCome()); }
    Engine::Routine ContinueWhenCome();

    Moment moment = Moment::CustomersSeated;
};

} // namespace Zandoro
