#include "framework/save/SaveDocument.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

constexpr TimeSpan saveDelay = TimeSpan::FromMilliseconds(3000);
/// However steadily the writes come, none waits longer than this to be saved.
constexpr TimeSpan longestWait = TimeSpan::FromSeconds(10);

/// Named after its content, so that starting again on the same damage makes no second copy.
void SetAside(std::string_view document) {
    const auto file = Files::DataFolder() / fmt::format("CollectionN-{}.txt", Text::Md5(document).substr(0, 8));
    Log::Error("The save in the preferences is not a list of values, so the game does not play it.");
    if (Files::Replace(file, document)) {
        Log::Warning("The unreadable save is kept as {}", file.string());
    }
}

/// What to play in place of a save that is not the store's document: the previous good file's save, or else what can
/// still be read of it. Either way the file before stays, so that nothing played from here can push it out.
std::vector<UserVariableBase> Recover(std::string_view document) {
    SetAside(document);
    Preferences::KeepPrevious();
    const std::optional<std::string> previous = Preferences::GetPreviousAsText(SaveDocument::preferenceKey);
    if (auto records = previous ? UserVariableBase::ParseDocument(*previous) : std::nullopt) {
        Log::Warning("The game goes on from the save of the previous good file.");
        SaveDocument::HandOver(*previous);
        return std::move(*records);
    }
    Log::Warning(
        "The previous good file has no save to play ({}), so the game starts with what can be read of that one.",
        previous ? "its save is not the store's document either"
                 : Preferences::WhyNoPrevious(SaveDocument::preferenceKey));
    return UserVariableBase::SalvageDocument(document);
}

/// What to play when the preferences were read whole but hold no save text, or one that is not a text (as a hand edit
/// or a tool may leave them): the previous good file's save, when it has one that can be played. The game writes its
/// save text in every file, so a file without one is spoilt, not a new player's; and the file before is kept from then
/// on, as for a text that is not the store's document. None, for a new game, when there is nothing to go on from, or
/// when the save is still in the place it was kept before, which the store copies from.
std::optional<std::vector<UserVariableBase>> RecoverMissing() {
    if (!Preferences::LackedInUse(SaveDocument::preferenceKey) || Preferences::HasKey(SaveDocument::oldPreferenceKey)) {
        return std::nullopt;
    }
    const std::optional<std::string> previous = Preferences::GetPreviousAsText(SaveDocument::preferenceKey);
    std::optional<std::vector<UserVariableBase>> records =
        previous ? UserVariableBase::ParseDocument(*previous) : std::nullopt;
    if (!records) {
        return std::nullopt;
    }
    Log::Error("The preferences hold no save text that the game can read, so the game goes on from the save of the "
               "previous good file.");
    Preferences::KeepPrevious();
    SaveDocument::HandOver(*previous);
    return records;
}

} // namespace

SaveDocument::SaveDocument() : aTimer([this] { SerializeIfDirty(); }) {
    // Made first, the preferences outlast this object and its worker when the run ends.
    Preferences::NameOnEachWrite(preferenceKey);
}

const std::string* SaveDocument::Find(Guid idVariable) const {
    const auto place = userValuesCollectionID.find(idVariable);
    if (place == userValuesCollectionID.end()) {
        return nullptr;
    }
    const std::optional<std::string>& value = userValuesCollection[place->second].value;
    return value ? &*value : nullptr;
}

void SaveDocument::Store(Guid idVariable, std::optional<std::string> value) {
    const auto lock = Lock();
    const auto [place, isNew] = userValuesCollectionID.try_emplace(idVariable, userValuesCollection.size());
    if (isNew) {
        userValuesCollection.push_back({.idVariable = idVariable});
    }
    userValuesCollection[place->second].value = std::move(value);
    MarkDirty();
}

std::vector<UserVariableBase> SaveDocument::Records() const {
    const auto lock = Lock();
    return userValuesCollection;
}

bool SaveDocument::IsDirty() const {
    const auto lock = Lock();
    return dirty;
}

void SaveDocument::MarkDirty() {
    const auto lock = Lock();
    const DateTime now = Clock::Current().UtcNow();
    if (!dirty) {
        dirtySince = now;
    }
    dirty = true;
    // A burst ends in one save, but steady play must not put it off until the game is closed: a crash would lose it.
    aTimer.Start(std::clamp(dirtySince + longestWait - now, TimeSpan(), saveDelay));
}

void SaveDocument::StopSaveTimer() {
    const auto lock = Lock();
    dirty = false;
    aTimer.Stop();
}

void SaveDocument::Serialize() {
    const auto lock = Lock();
    HandOver(UserVariableBase::WriteDocument(userValuesCollection));
    StopSaveTimer();
}

void SaveDocument::SerializeIfDirty() {
    const auto lock = Lock();
    if (dirty) {
        Serialize();
    }
}

void SaveDocument::HandOver(std::string_view document) {
    Preferences::SetString(preferenceKey, document);
    Log::Info("The save went to the preferences: {}", Text::Md5(document));
}

void SaveDocument::Deserialize() {
    const auto lock = Lock();
    userValuesCollection.clear();
    userValuesCollectionID.clear();
    const std::optional<std::string> document = Preferences::GetAsText(preferenceKey);
    if (!document) {
        if (std::optional<std::vector<UserVariableBase>> recovered = RecoverMissing()) {
            userValuesCollection = std::move(*recovered);
        } else {
            Serialize();
        }
    } else {
        Log::Info("The save was read: {}", Text::Md5(*document));
        std::optional<std::vector<UserVariableBase>> records = UserVariableBase::ParseDocument(*document);
        userValuesCollection = records ? std::move(*records) : Recover(*document);
    }
    for (std::size_t i = 0; i < userValuesCollection.size(); ++i) {
        userValuesCollectionID[userValuesCollection[i].idVariable] = i;
    }
}

} // namespace Kestrune::ZovodUzevodivo
