#pragma once

#include "dialogue/commands/MenuCommand.h"

namespace Kestrune::Inventory {
class GenericObject;
class NStoreObject;
} // namespace Kestrune::Inventory

namespace Kestrune::Storyflow {

/// One option of a store menu.
struct ListContainer {
    static void Describe(Engine::Type<ListContainer>& type);

    /// The position of its product or service in the store.
    int itemIds = 0;
    /// "<Name>" and "<Description>" stand for the entry's; when empty, the menu's general text is used.
    std::string text;
    Engine::Ref<Flow::Block> block;
    bool hideIfVisited = false;
    Flow::BooleanData interactable{true, {}};
    Flow::BooleanData hideThisOption;
    /// Counted from 1; 0 leaves the choice to the menu.
    int dialogTemplate = 0;
    bool showIfUnlocked = false;
};

/// Offers some of a store's products and services as options, with their names and present prices. Buying is up to the
/// blocks that they lead to.
class OrvikStoreMenu final : public MenuCommand {
public:
    using MasterList = Engine::List<ListContainer>;

    static void Describe(Engine::Type<OrvikStoreMenu>& type);
    /// Raised after each generic option is added.
    static Engine::Event<>& OnEnableMultiMenu();

    std::string GetSummary() const override;
    void Validate(Engine::Problems& problems) const override;

private:
    void OnEnter() override;
    void AddItem(const ListContainer& option) const;
    void AddService(const ListContainer& option) const;
    void AddGeneric(const ListContainer& option) const;
    void Add(const ListContainer& option, std::string text, int look) const;

    bool IsAvailable(const ListContainer& option, bool isItem) const;
    std::string TextOf(const ListContainer& option, const Inventory::GenericObject& entry) const;
    std::string PriceOf(const ListContainer& option, bool isItem) const;

    Engine::Ref<Inventory::NStoreObject> Store;
    MasterList itemIds;
    MasterList servicesIds;
    MasterList genericOptions;
    bool adBehave = false;
    /// Counted from 1; 0 is none.
    int genericDialogTemplate = 0;
    int premiumDialogTemplate = 0;
    std::string generalText = "<Name> - <Description>";
};

} // namespace Kestrune::Storyflow
