/*
 * Turns a store's products, its services and free-form options into entries of a dialogue menu.
 * OnEnter walks the three lists in a fixed order and then continues, without waiting for a choice.
 * Product and service options hold positions in the store, which Validate checks; availability and
 * price are asked for at the present time as each option is added. All three kinds end in Add,
 * which does nothing when PrepareMenu gives no menu.
 */
#include "dialogue/commands/OrvikStoreMenu.h"

#include "dialogue/dialogs/OrvikMenuDialog.h"
#include "dialogue/localization/Localization.h"
#include "economy/inventory/InventoryItemBase.h"
#include "economy/trading/NStoreObject.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "flowchart/Block.h"
#include "framework/NTimeManager.h"

namespace Kestrune::Storyflow {
namespace {

namespace Text = Engine::Text;

Engine::RunLocal<Engine::Event<>> onEnableMultiMenu;

// Converts a template counted from 1 into a look counted from 0; the option's own choice wins over
// the default. Template 3 gives 2, and template 0 with default 2 gives 1. With both 0, the clamp
// makes it 0 instead of -1.
int LookOf(const ListContainer& option, int defaultTemplate) {
    return std::max(option.dialogTemplate >= 1 ? option.dialogTemplate : defaultTemplate, 1) - 1;
}

/// What is no text key stands for itself.
std::string Localized(const std::string& key) {
    return Localization::KeyExist(key) ? Localization::Get(key) : key;
}

} // namespace

void ListContainer::Describe(Engine::Type<ListContainer>& type) {
    type.Field("itemIds", &ListContainer::itemIds)
        .Field("text", &ListContainer::text)
        .Field("block", &ListContainer::block)
        .Field("hideIfVisited", &ListContainer::hideIfVisited)
        .Field("interactable", &ListContainer::interactable)
        .Field("hideThisOption", &ListContainer::hideThisOption)
        .Field("dialogTemplate", &ListContainer::dialogTemplate)
        .Field("showIfUnlocked", &ListContainer::showIfUnlocked);
}

void OrvikStoreMenu::Describe(Engine::Type<OrvikStoreMenu>& type) {
    type.Base<MenuCommand>()
        .Field("Store", &OrvikStoreMenu::Store)
        .Field("itemIds", &OrvikStoreMenu::itemIds)
        .Field("servicesIds", &OrvikStoreMenu::servicesIds)
        .Field("genericOptions", &OrvikStoreMenu::genericOptions)
        .Field("adBehave", &OrvikStoreMenu::adBehave)
        .Field("genericDialogTemplate", &OrvikStoreMenu::genericDialogTemplate)
        .Field("premiumDialogTemplate", &OrvikStoreMenu::premiumDialogTemplate)
        .Field("generalText", &OrvikStoreMenu::generalText);
}

// One event serves every store menu, so a listener hears of generic options from whichever command
// adds them.
Engine::Event<>& OrvikStoreMenu::OnEnableMultiMenu() {
    return *onEnableMultiMenu;
}

std::string OrvikStoreMenu::GetSummary() const {
    if (!Store) {
        return "Error: No store selected";
    }
    // An empty list leaves no trace in the summary. A store named Bakery with two items and one
    // generic option reads: Store: "Bakery" (2 Items)(1 Generic options).
    const auto count = [](const MasterList& options, std::string_view what) {
        return options.empty() ? "" : fmt::format("({} {})", options.size(), what);
    };
    return fmt::format("Store: \"{}\" {}{}{}", Store->storeName, count(itemIds, "Items"),
                       count(servicesIds, "Services"), count(genericOptions, "Generic options"));
}

void OrvikStoreMenu::Validate(Engine::Problems& problems) const {
    MenuCommand::Validate(problems);
    ValidateText(generalText, problems);
    for (const MasterList* options : {&itemIds, &servicesIds, &genericOptions}) {
        for (const ListContainer& option : *options) {
            ValidateText(option.text, problems);
            // Reads Store, so it may run only after the null check in the condition below. Items
            // and services have separate lists, so position 4 can be valid in one and not in the
            // other. Generic options skip the check because their position is not used.
            const auto listed = [&] { return options == &itemIds ? Store->itemIds : Store->servicesIds; };
            if (options != &genericOptions && !(Store && listed().HasIndex(option.itemIds))) {
                problems.Add(Origin(), fmt::format("the store has nothing at position {}", option.itemIds));
            }
        }
    }
}

void OrvikStoreMenu::OnEnter() {
    for (const ListContainer& option : itemIds) {
        AddItem(option);
    }
    for (const ListContainer& option : servicesIds) {
        AddService(option);
    }
    for (const ListContainer& option : genericOptions) {
        AddGeneric(option);
    }
    Continue();
}

void OrvikStoreMenu::AddItem(const ListContainer& option) const {
    const auto item = Store->GetInventoryItem(option.itemIds);
    // Holding 3 with a limit of 3 counts as owned out. Such an item is offered only with
    // showIfUnlocked, and then without a price.
    const bool ownedOut = item->GetUnitsFromSaveManager() >= item->TopAmmountLimit();
    if ((ownedOut && !option.showIfUnlocked) || !IsAvailable(option, true)) {
        return;
    }
    int look = LookOf(option, premiumDialogTemplate);
    if (option.showIfUnlocked && !adBehave) {
        look = genericDialogTemplate;
    } else if (option.showIfUnlocked && item->IsUnlocked()) {
        look = genericDialogTemplate - 1;
    }
    // The option's position indexes the store's list of ids, and that id finds the product whose
    // name and description fill the text.
    const std::string text = TextOf(option, *Inventory::NStoreObject::GetProduct(Store->itemIds[option.itemIds]));
    Add(option, ownedOut ? text : text + PriceOf(option, true), look);
}

void OrvikStoreMenu::AddService(const ListContainer& option) const {
    if (IsAvailable(option, false)) {
        Add(option, TextOf(option, *Store->GetService(option.itemIds)) + PriceOf(option, false),
            LookOf(option, premiumDialogTemplate));
    }
}

void OrvikStoreMenu::AddGeneric(const ListContainer& option) const {
    Add(option, Text::Replace(Substituted(option.text), "<Name>", Localized(option.text)),
        LookOf(option, genericDialogTemplate));
    // Raised even when there was no menu and Add dropped the option.
    onEnableMultiMenu->Raise();
}

void OrvikStoreMenu::Add(const ListContainer& option, std::string text, int look) const {
    if (const Engine::Ref<OrvikMenuDialog> menu = PrepareMenu(menuTitle)) {
        auto added = OptionFor(option.block, option.hideIfVisited, option.hideThisOption, option.interactable);
        added.text = std::move(text);
        added.look = look;
        menu->AddOption(added);
    }
}

bool OrvikStoreMenu::IsAvailable(const ListContainer& option, bool isItem) const {
    const bool available = Store->IsAvailable(option.itemIds, Zandoro::NTimeManager::CurrentTime(), isItem);
    Engine::Log::Info("{}: position {} is available: {}", Store->storeName, option.itemIds, Text::Of(available));
    return available;
}

std::string OrvikStoreMenu::TextOf(const ListContainer& option, const Inventory::GenericObject& entry) const {
    // With the name Cake and the description Sweet, the default general text becomes "Cake -
    // Sweet". Names go in after Substituted has run, so variables inside them are not expanded
    // here.
    const std::string text = Substituted(option.text.empty() ? generalText : option.text);
    return Text::Replace(Text::Replace(text, "<Name>", Localized(entry.nameKey)), "<Description>",
                         Localized(entry.descriptionKey));
}

std::string OrvikStoreMenu::PriceOf(const ListContainer& option, bool isItem) const {
    // CostIn in the menu dialog searches for this exact opening tag to report the cost, so the two
    // must change together.
    return fmt::format("<price>{}</price>",
                       Store->getPrice(option.itemIds, Zandoro::NTimeManager::CurrentTime(), isItem));
}

} // namespace Kestrune::Storyflow
