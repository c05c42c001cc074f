#pragma once

#include "engine/core/Event.h"
#include "platform/Service.h"

#include <string>

namespace Platform {

/// A wall of offers that pay into a balance of its own, from which the game hands out cash. Every answer comes on a
/// later frame, through `events`.
class Offerwall : public Service<Offerwall> {
public:
    struct Events {
        Engine::Event<> connected;
        Engine::Event<const std::string&> connectFailed;
        /// What has been earned and not yet spent.
        Engine::Event<int> balance;
        Engine::Event<const std::string&> balanceFailed;
        /// The wall could not be shown: no such placement, or no content.
        Engine::Event<const std::string&> contentFailed;
        Engine::Event<> shown;
        Engine::Event<> dismissed;
        /// The player has earned this much in the wall.
        Engine::Event<int> earned;
    };

    virtual void Connect(const std::string& /*key*/) {}
    virtual bool IsConnected() const { return false; }
    /// False when there can be no such placement.
    virtual bool CreatePlacement(const std::string& /*placement*/) { return false; }
    virtual bool HasPlacement(const std::string& /*placement*/) const { return false; }
    /// Shows the placement's content, or says why it cannot.
    virtual void Show(const std::string& /*placement*/) {}
    virtual void RequestBalance() {}
    /// Takes what the game has paid out off the balance, so that it is not granted again.
    virtual void SpendCurrency(int /*amount*/) {}

    Events events;
};

} // namespace Platform
