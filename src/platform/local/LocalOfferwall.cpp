/*
 * Runs an offer wall whose currency is two running totals in a text file. Connect has to succeed
 * before CreatePlacement, and a placement has to exist before Show. Each operation reads the
 * ledger afresh, so no copy of the balance in memory can drift from the file.
 */
#include "platform/local/LocalOfferwall.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/local/OfferwallSheet.h"

#include <sstream>

namespace Platform {
namespace {

using namespace Engine;

std::filesystem::path LedgerFile() {
    return Files::DataFolder() / "offerwall.txt";
}

} // namespace

void LocalOfferwall::Connect(const std::string& key) {
    behaviour.Answer([this, empty = key.empty()] {
        if (empty || behaviour.Is("fail")) {
            events.connectFailed.Raise(empty ? "There is no key" : "The local offerwall was told to fail");
            return;
        }
        // Only the first connection reports the old balance; connecting again would otherwise
        // announce the same credit twice.
        const bool first = !std::exchange(connected, true);
        events.connected.Raise();
        // Credit from an earlier run that the game never paid out.
        if (first && Balance() > 0) {
            events.earned.Raise(Balance());
        }
    });
}

bool LocalOfferwall::CreatePlacement(const std::string& placement) {
    if (!connected || placement.empty()) {
        return false;
    }
    placements.insert(placement);
    return true;
}

void LocalOfferwall::Show(const std::string& placement) {
    behaviour.Answer([this, placement] {
        if (!HasPlacement(placement) || showing || behaviour.Is("fail")) {
            events.contentFailed.Raise(showing ? "The wall is already shown" : "There is no content");
            return;
        }
        // Set before the sheet exists: should Close below lead straight to Dismissed, a later
        // assignment would leave the wall marked as shown.
        showing = true;
        events.shown.Raise();
        const Ref<OfferwallSheet> sheet = OfferwallSheet::Show(*this);
        if (behaviour.Is("cancel")) {
            sheet->Close();
        }
    });
}

void LocalOfferwall::Dismissed() {
    // Cleared at once, without waiting for the answer that raises the event.
    showing = false;
    behaviour.Answer([this] { events.dismissed.Raise(); });
}

void LocalOfferwall::Earn(int amount) {
    Ledger ledger = Read();
    ledger.earned += amount;
    // Credit that did not reach the file is not announced.
    if (!Write(ledger)) {
        return;
    }
    behaviour.Answer([this, amount] { events.earned.Raise(amount); });
}

void LocalOfferwall::RequestBalance() {
    behaviour.Answer([this] {
        if (behaviour.Is("fail")) {
            events.balanceFailed.Raise("The local offerwall was told to fail");
        } else {
            events.balance.Raise(Balance());
        }
    });
}

void LocalOfferwall::SpendCurrency(int amount) {
    Ledger ledger = Read();
    // Spending stops at what was earned: with 30 earned and 20 spent, spending 25 records 30, not
    // 45, and the balance is 0.
    ledger.spent = std::min(ledger.spent + amount, ledger.earned);
    (void)Write(ledger);
}

int LocalOfferwall::Balance() const {
    const Ledger ledger = Read();
    // The totals are wider than int, so the difference is brought into range. A file that says
    // more was spent than earned gives 0.
    return static_cast<int>(std::clamp<long long>(ledger.earned - ledger.spent, 0, std::numeric_limits<int>::max()));
}

LocalOfferwall::Ledger LocalOfferwall::Read() const {
    Ledger ledger;
    std::istringstream text(Files::Read(LedgerFile()).value_or(""));
    std::string word;
    long long value = 0;
    // Reads pairs of a word and a number and stops at the first that does not fit. Unknown words
    // are passed over, negative totals become 0, and a missing file leaves both at 0.
    while (text >> word >> value) {
        if (word == "earned") {
            ledger.earned = std::max(value, 0LL);
        } else if (word == "spent") {
            ledger.spent = std::max(value, 0LL);
        }
    }
    return ledger;
}

bool LocalOfferwall::Write(const Ledger& ledger) const {
    return Files::Replace(LedgerFile(),
                          "earned " + std::to_string(ledger.earned) + "\nspent " + std::to_string(ledger.spent) + "\n");
}

} // namespace Platform
