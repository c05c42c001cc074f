/*
 * Picks the outfit that the saved record selects and puts its pictures on the renderers of each
 * pose. SkinCharacter does the whole job: it makes sure that a record is there, loads it, looks up
 * the outfits of this kind and then dresses, which needs both. It runs at the start, on activation
 * once a record has been loaded, and when TradingManagerUI signals a change for this kind.
 * GiveOutfit changes the saved record, not the copy held here.
 */
#include "restaurant/staff/EmployeeSkinController.h"

#include "economy/TradingManagerUI.h"
#include "economy/trading/NStoreObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"
#include "narrative/Declarations.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

// Pairs picture and renderer by place. An empty picture leaves its renderer as it is, and needs
// none to exist: with two renderers, a third picture that is empty still gives true. A third
// picture that is set gives false, after the first two have been put on.
bool Dress(const List<Ref<SpriteRenderer>>& renderers, const SkinSprites::Sprites& sprites) {
    for (int i = 0; i < sprites.Count(); ++i) {
        if (!sprites[i]) {
            continue;
        }
        if (i >= renderers.Count()) {
            return false;
        }
        renderers[i]->SetSprite(sprites[i]);
    }
    return true;
}

} // namespace

void EmployeeSkinController::Describe(Type<EmployeeSkinController>& type) {
    type.Field("employeeType", &EmployeeSkinController::employeeType)
        .Field("skinData", &EmployeeSkinController::skinData)
        .State("employeeData", &EmployeeSkinController::employeeData)
        .Field("idle", &EmployeeSkinController::idle)
        .Field("walk", &EmployeeSkinController::walk)
        .Field("sit", &EmployeeSkinController::sit)
        .Field("eat", &EmployeeSkinController::eat)
        .Field("happy", &EmployeeSkinController::happy)
        .State("currentScene", &EmployeeSkinController::currentScene);
}

void EmployeeSkinController::OnActivated() {
    // Removed first, so that the handler is listed once even if it was there already; listed
    // twice, it would dress twice for one change.
    TradingManagerUI::SkinCharacter().Remove(this, &EmployeeSkinController::SkinCharacter);
    TradingManagerUI::SkinCharacter().Add(this, &EmployeeSkinController::SkinCharacter);
    // An outfit may have been chosen while the character was hidden.
    if (!employeeData.name.empty()) {
        SkinCharacter(employeeType);
    }
}

void EmployeeSkinController::OnDeactivated() {
    TradingManagerUI::SkinCharacter().Remove(this, &EmployeeSkinController::SkinCharacter);
}

void EmployeeSkinController::OnStarted() {
    // Must come before the dressing, because the scene's id is part of the name of the saved
    // variable.
    currentScene = NSceneManager::LastLoadedSceneId();
    SkinCharacter(employeeType);
}

void EmployeeSkinController::SkinCharacter(EmployeesType kind) {
    if (kind == employeeType) {
        GetCharacterVariable();
        GetcharacterData();
        SetSprite();
    }
}

// Works on a fresh copy from the save, so employeeData keeps the old outfit until SkinCharacter
// reads again. The record has to be written before the trading UI is called, or a read made in
// answer would still find the old outfit.
void EmployeeSkinController::GiveOutfit(int outfitId) {
    EmployeeData record = EmployeeData::Read(currentScene, employeeType);
    record.Acquire(outfitId);
    record.Write();
    ZDGameManager::TradingUI()->CallChangeSkinForCharacter(employeeType);
}

void EmployeeSkinController::GetCharacterVariable() {
    const std::string variable = EmployeeData::VariableName(currentScene, employeeType);
    if (SaveManager::GetPersistentVariable<std::string>({skinData->collectionName, variable}).empty()) {
        CreateVariable();
    }
    employeeData = EmployeeData::Read(currentScene, employeeType, skinData->collectionName);
}

void EmployeeSkinController::CreateVariable() const {
    const EmployeeData first = EmployeeData::First(currentScene, employeeType);
    // Looks in the collection that Write stores to, so that a record already there is not replaced
    // by the first one.
    if (SaveManager::GetPersistentVariable<std::string>({EmployeeData::collection, first.name}).empty()) {
        first.Write();
    } else {
        Log::Info("Variable does not match with string.Empty");
    }
}

// The last entry of this kind wins, as the loop does not stop at a match. Without a match
// characterData stays as it was.
void EmployeeSkinController::GetcharacterData() {
    for (const SkinJsonClass& entry : skinData->skinData) {
        if (entry.employeesType == employeeType) {
            characterData = entry;
        }
    }
}

// Tries the outfits in order and wears the first that matches; if none does, the sprites stay as
// they are. For ids 10, 11 and 12 with 11 selected, place 0 is passed over and place 1 is worn.
// Each outfit tried needs a product in the store, even the everyday one, and the search ends at
// the first without.
void EmployeeSkinController::SetSprite() {
    if (employeeData.skinSelected < 0) {
        return;
    }
    // Kept outside the loop so that a missing product can be logged with the id of the outfit
    // before it, or 0 if it was the first.
    int inventoryId = 0;
    for (int place = 0; place < characterData.skin.Count(); ++place) {
        const SkinSprites& outfit = characterData.skin[place];
        const auto product = outfit.ProductIn(*skinData->store);
        if (!product) {
            LogFailure("the outfit has no product", outfit, "", inventoryId);
            return;
        }
        inventoryId = product->inventoryId;
        if (employeeData.Wears(inventoryId, place)) {
            if (!Wear(outfit)) {
                LogFailure("more sprites than renderers", outfit, product->name(), inventoryId);
            }
            return;
        }
    }
}

bool EmployeeSkinController::Wear(const SkinSprites& outfit) {
    // Stops at the first pose that does not fit: the poses before it stay dressed, and those after
    // it are not touched.
    return Dress(idle, outfit.idle) && Dress(walk, outfit.walk) && Dress(sit, outfit.sit) && Dress(eat, outfit.eat) &&
           Dress(happy, outfit.happy);
}

void EmployeeSkinController::LogFailure(std::string_view error, const SkinSprites& outfit, std::string_view product,
                                        int inventoryId) const {
    const std::string& name = Owner().Name();
    Log::Info("{}, --- ERROR: {}", name, error);
    Log::Info("{}, guid: {}", name, outfit.itemInventoryVariable);
    if (!product.empty()) {
        Log::Info("{}, productObject: {}", name, product);
    }
    Log::Info("{}, inventoryId: {}", name, inventoryId);
    Log::Info("{}, employeeData.name: {}", name, employeeData.name);
    Log::Info("{}, employeeData.skinSelected: {}", name, employeeData.skinSelected);
}

bool EmployeeSkinController::Dresses(const Object& object) const {
    for (const Renderers* set : {&idle, &walk, &sit, &eat, &happy}) {
        if (std::ranges::any_of(*set,
                                [&](const auto& renderer) { return renderer && &renderer->Owner() == &object; })) {
            return true;
        }
    }
    return false;
}

void EmployeeSkinController::Validate(Problems& problems) const {
    // A clip that set a sprite would take the outfit off again; clips switch between renderers instead.
    for (const Ref<Animator>& animator : Owner().FindAllInChildren<Animator>(Include::Inactive)) {
        if (!animator->Controller()) {
            continue;
        }
        for (const ChannelAddress& channel : animator->Controller()->Graph().channels) {
            // The path is taken from the animator's own object, so the same path under two
            // animators can mean two different objects. A path that leads nowhere is passed over.
            const Ref<Object> target = animator->Owner().FindChild(channel.path);
            if (channel.property == Property::Sprite && target && Dresses(*target)) {
                problems.Add(Origin(),
                             fmt::format("a clip sets the sprite of {}, which an outfit dresses", channel.path));
            }
        }
    }
}

} // namespace Zandoro
