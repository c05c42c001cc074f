/*
 * Introduces queued employees one at a time and keeps the queue as JSON in a persistent variable.
 * SaveCharacter appends an entry and tries to begin; UnlockSavedCharacter rereads the queue, drops
 * those already hired and passes the first entry for the current restaurant to Introduce.
 * Introduce sets a persistent flag and remembers the position in index, and
 * RemoveCharacterFromList uses both to take the entry out. Changes to the list are written back at
 * once, so rereading it keeps the positions that index refers to.
 */
#include "economy/unlocks/CharactersToUnlock.h"

#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/session/AdUnlocks.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr Guid newEmployeeInScene("ce85a18c-d2a4-4fac-8405-f86a498602e9");
constexpr float secondsUntilFirstIntroduction = 3;
constexpr float noticeSeconds = 5;

Routine HideNoticeLater() {
    co_await RealSeconds(noticeSeconds);
    ZDGameManager::MainHud()->InfoPopup()->HidePopup();
}

} // namespace

void SavedCharacters::Describe(Type<SavedCharacters>& type) {
    type.Field("character", &SavedCharacters::character).Field("scene", &SavedCharacters::scene);
}

void CharactersToUnlock::Describe(Type<CharactersToUnlock>& type) {
    type.Field("SavedCharacters", &CharactersToUnlock::savedCharacters)
        .State("characters", &CharactersToUnlock::characters)
        .State("index", &CharactersToUnlock::index);
}

bool CharactersToUnlock::IsNewEmployeeInScene() {
    return SaveManager::GetPersistentVariable<bool>(newEmployeeInScene);
}

int CharactersToUnlock::GetIndexOfVariables() {
    // Scene ids of restaurants count from 1, so scene 1 gives index 0.
    return NSceneManager::LastLoadedSceneId() - 1;
}

void CharactersToUnlock::OnStarted() {
    // The flag is persistent, so one left over from an interrupted introduction would make
    // UnlockSavedCharacter return early for good.
    SaveManager::SetPersistentVariable(newEmployeeInScene, false);
    CallLater(secondsUntilFirstIntroduction, [this] { UnlockSavedCharacter(); });
    // Whoever was queued while the player cooked comes in once the kitchen has closed.
    ZDGameManager::OnBackToRestaurant().Add(this, &CharactersToUnlock::UnlockSavedCharacterInView);
    ZDGameManager::OnSessionReset().Add(this, &CharactersToUnlock::UnlockSavedCharacterInView);
}

void CharactersToUnlock::SaveCharacter(EmployeesType character, bool readFirst) {
    if (readFirst) {
        GetDataOfCharacters();
    } else {
        // Only the list in memory is emptied here; Enqueue then saves it with the new entry alone,
        // which replaces the stored queue.
        characters.clear();
    }
    Enqueue(character);
    UnlockSavedCharacterInView();
}

void CharactersToUnlock::UnlockSavedCharacterInView() {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    // When this refuses, the entry stays saved and is tried again at the next OnBackToRestaurant
    // or OnSessionReset.
    if (!hud->Decoration()->isDecorationModeOn && hud->CameraPosition() == MainHudController::CameraPoints::Center &&
        !ZDGameManager::IsCookingStationOn()) {
        UnlockSavedCharacter();
    }
}

void CharactersToUnlock::Enqueue(EmployeesType character) {
    Log::Info("{} - SaveCharacter, character {}", Owner().Name(), EnumName(character));
    // Adding at the end leaves earlier positions as they were, so index still points at the
    // employee being introduced.
    characters.push_back({character, GetIndexOfVariables()});
    SaveDataInSaveManager();
}

void CharactersToUnlock::UnlockSavedCharacter() {
    // This has to come before index is reset: RemoveCharacterFromList still needs the position of
    // the introduction under way.
    if (IsNewEmployeeInScene()) {
        return;
    }
    if (AdUnlocks::IsAnyVisitorWaiting()) {
        Log::Info("{} - UnlockSavedCharacter, a visitor is waiting", Owner().Name());
        return;
    }
    index = nobody;
    if (!GetDataOfCharacters()) {
        Log::Info("{} - UnlockSavedCharacter, NO CHARACTERS TO UNLOCK", Owner().Name());
        return;
    }
    // Erasing shifts positions, so this has to precede the search whose result becomes index.
    DropHired();
    // Entries of other restaurants stay queued, and the None placeholder is passed over. With
    // scenes 1, 0, 0 queued and restaurant 0 on stage, position 1 is introduced.
    const auto next = std::ranges::find_if(characters, [](const SavedCharacters& entry) {
        return entry.scene == GetIndexOfVariables() && entry.character != EmployeesType::None;
    });
    if (next != characters.end()) {
        Introduce(static_cast<int>(next - characters.begin()));
    }
}

// A quit between the hiring and the end of its dialogue leaves somebody queued who will never be introduced again.
void CharactersToUnlock::DropHired() {
    const auto isHired = [](const SavedCharacters& entry) {
        return entry.scene == GetIndexOfVariables() && ZDGameManager::Unlocks()->Stories()->IsHired(entry.character);
    };
    if (std::erase_if(characters, isHired) > 0) {
        SaveDataInSaveManager();
    }
}

void CharactersToUnlock::Introduce(int position) {
    // The entry itself stays in the list and in the save until RemoveCharacterFromList.
    index = position;
    SaveManager::SetPersistentVariable(newEmployeeInScene, true);
    ZDGameManager::Unlocks()->Stories()->SetFirstCharacterStory(characters[index].character);
    const Ref<PopupInfoController> banner = ZDGameManager::MainHud()->InfoPopup();
    banner->ClearText();
    banner->ShowPopup("Notification_NewEmployee");
    StartRoutine(HideNoticeLater());
}

void CharactersToUnlock::RemoveCharacterFromList() {
    if (!IsNewEmployeeInScene()) {
        return;
    }
    if (characters.HasIndex(index)) {
        characters.RemoveAt(index);
        SaveDataInSaveManager();
    }
    // The state is cleared even if there was no entry to remove, so that the next introduction can
    // begin. That one waits for another call of UnlockSavedCharacter.
    index = nobody;
    SaveManager::SetPersistentVariable(newEmployeeInScene, false);
}

bool CharactersToUnlock::IsQueued(EmployeesType character) const {
    // Reads the saved text rather than characters, so the answer does not depend on
    // GetDataOfCharacters having run.
    const auto saved = Json::FromJson<List<SavedCharacters>>(savedCharacters.Value());
    return saved && std::ranges::any_of(*saved, [character](const SavedCharacters& entry) {
               return entry.character == character && entry.scene == GetIndexOfVariables();
           });
}

bool CharactersToUnlock::GetDataOfCharacters() {
    Log::Info("{} - GetDataOfCharacters ", Owner().Name());
    if (const auto saved = Json::FromJson<List<SavedCharacters>>(savedCharacters.Value())) {
        characters = *saved;
    } else {
        characters.clear();
        // Enqueue also saves, so the next read parses and finds the placeholder. A queue saved as
        // empty parses as well, and is what makes this method return false.
        Enqueue(EmployeesType::None);
    }
    return !characters.empty();
}

void CharactersToUnlock::SaveDataInSaveManager() const {
    Log::Info("{} - SaveDataInSaveManager", Owner().Name());
    savedCharacters.SetValue(Json::ToJson(characters));
}

} // namespace Zandoro
