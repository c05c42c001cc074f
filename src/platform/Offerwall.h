#pragma once

#include "platform/Service.h"

#include <string_view>

namespace Platform {

/// A wall of offers that pay into a balance of its own, from which the game hands out cash.
class Offerwall : public Service<Offerwall> {
public:
    virtual void Show(std::string_view /*placement*/) {}
    /// Takes what the game has paid out off the balance, so that it is not granted again.
    virtual void SpendCurrency(int /*amount*/) {}
};

} // namespace Platform
