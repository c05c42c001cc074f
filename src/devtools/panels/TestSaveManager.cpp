/*
 * Reads and writes stored variables at start and logs them before and after, so both states can be
 * compared. The variables are static and shared, while the listener on Name belongs to one
 * component and is taken off when that component is destroyed.
 */
#include "devtools/panels/TestSaveManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view sampleName = "Mateo";

} // namespace

const PersistentVariable<std::string> TestSaveManager::Name("c3ef3f30-2d12-47bb-824d-eb53d1d46b3a", "User", "Name");
const PersistentVariable<DateTime> TestSaveManager::Date("2b193a9e-4e8b-48db-afc0-2e3c5e04a768", "User", "Date");
const PersistentVariable<int> TestSaveManager::Days("3d69df4e-4e87-4b92-b3c0-9a9848945ee3", "User", "Days");

void TestSaveManager::Describe(Type<TestSaveManager>& type) {
    type.Field("test", &TestSaveManager::test);
}

void TestSaveManager::ChangeVar() {
    Log::Info("Remaking File");
}

void TestSaveManager::OnStarted() {
    std::ignore = SaveManager::GetPersistentVariable<int>("User", "Days");
    // Removing before adding keeps a single subscription for this component. It has to come before
    // Name is set below, or that change would go unheard.
    if (VariableBase* name = Name.Body()) {
        name->ChangeVariableEvent.Remove(this, &TestSaveManager::ChangeVar);
        name->ChangeVariableEvent.Add(this, &TestSaveManager::ChangeVar);
    }
    Log::Info("{} {}", Date.Value().ToString(), Name.Value());
    Date.SetValue(Clock::Current().Now());
    Name.SetValue(std::string(sampleName));
    Log::Info("{} {}", Date.Value().ToString(), Name.Value());
}

void TestSaveManager::OnFrame() {
    if (Input::WentDown(Key::Digit0)) {
        test.SetValue(0);
    }
}

void TestSaveManager::OnDestroyed() {
    // Name is static and outlives the component, so a listener left on it would still refer to a
    // destroyed object. A variable without a body is skipped.
    for (VariableBase* variable : {test.Body(), Name.Body()}) {
        if (variable) {
            variable->ChangeVariableEvent.Remove(this, &TestSaveManager::ChangeVar);
        }
    }
}

} // namespace Zandoro
