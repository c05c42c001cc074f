#pragma once

#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"
#include "restaurant/staff/EmployeesType.h"

namespace Zandoro {

/// One employee in the queue.
struct SavedCharacters {
    static void Describe(Engine::Type<SavedCharacters>& type);

    EmployeesType character = EmployeesType::None;
    /// The restaurant, counted from 0.
    int scene = 0;
};

/// The saved queue of new employees, who are introduced one at a time while the player is in the main room. Each stays
/// queued until the end of their first dialogue, so an introduction that is interrupted begins again. A newcomer waits
/// where the visitors with an offer wait, so none is introduced while such a visitor is in the room.
class CharactersToUnlock final : public Engine::Component {
public:
    static void Describe(Engine::Type<CharactersToUnlock>& type);

    /// Whether an introduction is under way.
    static bool IsNewEmployeeInScene();
    /// The restaurant on stage, counted from 0.
    static int GetIndexOfVariables();

    /// Queues an employee; without `readFirst`, in place of all who were waiting.
    void SaveCharacter(EmployeesType character, bool readFirst);
    /// Begins the next introduction in this restaurant, unless one is under way.
    void UnlockSavedCharacter();
    /// As `UnlockSavedCharacter`, while the player is looking at the main room and not cooking.
    void UnlockSavedCharacterInView();
    /// Ends the introduction that is under way, if any.
    void RemoveCharacterFromList();

    /// Whether that employee waits in the queue of the restaurant on stage: its station is mended, and it is on its
    /// way.
    bool IsQueued(EmployeesType character) const;

    /// Reads the queue, and tells whether it has entries. One that was never saved gets a placeholder.
    bool GetDataOfCharacters();
    void SaveDataInSaveManager() const;

private:
    static constexpr int nobody = -1;

    void OnStarted() override;

    void Enqueue(EmployeesType character);
    void DropHired();
    void Introduce(int position);

    PersistentVariable<std::string> savedCharacters;
    Engine::List<SavedCharacters> characters;
    int index = nobody;
};

} // namespace Zandoro
