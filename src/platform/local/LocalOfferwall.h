#pragma once

#include "engine/core/Ref.h"
#include "platform/Offerwall.h"
#include "platform/local/Behaviour.h"

#include <set>

namespace Platform {

/// A wall of three made-up offers on a sheet; each pays once per tap of its button. What was earned and what was
/// spent are kept in the data folder's "offerwall.txt", so an unspent balance survives a restart, and is reported once,
/// when the wall connects. It can be told to `fail`, to `cancel` a showing, or to stay `silent`.
class LocalOfferwall final : public Offerwall {
public:
    void Connect(const std::string& key) override;
    bool IsConnected() const override { return connected; }
    bool CreatePlacement(const std::string& placement) override;
    bool HasPlacement(const std::string& placement) const override { return placements.contains(placement); }
    void Show(const std::string& placement) override;
    void RequestBalance() override;
    void SpendCurrency(int amount) override;

    /// Called by the sheet.
    void Earn(int amount);
    void Dismissed();
    int Balance() const;

private:
    struct Ledger {
        long long earned = 0;
        long long spent = 0;
    };

    Ledger Read() const;
    bool Write(const Ledger& ledger) const;

    Behaviour behaviour{"offerwall", {"fail", "cancel", "silent"}};
    std::set<std::string> placements;
    bool connected = false;
    bool showing = false;
};

} // namespace Platform
