#pragma once

#include "economy/trading/GenericObject.h"
#include "engine/assets/Asset.h"

#include <map>

namespace Kestrune::Inventory {

/// A store: a list of catalogue entries with modifiers of its own, and the till that sells them. An `id` is a catalogue
/// id; a `position` is a place in this store's list of products (`isItem`) or of services.
class NStoreObject final : public Engine::Asset {
public:
    /// Modifiers by position.
    using MasterList = std::map<int, Engine::List<NEconomyModifier>>;

    static void Describe(Engine::Type<NStoreObject>& type);

    // Each refuses, with no effect at all, what the store does not sell or the balance cannot pay. Neither asks whether
    // the entry is available or owned.
    bool buyProduct(int id, int quantity);
    bool buyProduct(const Engine::Ref<ProductObject>& product, int quantity);
    bool buyService(int position, int quantity);
    /// How much more of its currency the balance needs to buy that many of a product at today's price; 0 once it can
    /// pay, or when the store does not sell it.
    int Shortfall(const Engine::Ref<ProductObject>& product, int quantity);

    // The position's own modifiers decide, then the store's, then the entry's.
    int getPrice(int position, Engine::DateTime date, bool isItem);
    bool IsAvailable(int position, Engine::DateTime date, bool isItem);
    Engine::Ref<NEconomyModifier> GetModifier(int position, Engine::DateTime date, bool isItem);
    /// The place of the position's last modifier that applies, or -1.
    int Evaluate(int position, Engine::DateTime date, bool isItem);
    int EvaluateStoreModifier(Engine::DateTime date) { return NEconomyModifier::LastApplying(storeModifier, date); }

    /// From the catalogue, whether this store lists it or not.
    static Engine::Ref<ProductObject> GetProduct(int id);
    static int GetIndexOfProduct(const Engine::Ref<ProductObject>& product);
    /// Also from the whole catalogue; `position` is told where this store lists it, or -1.
    Engine::Ref<ProductObject> GetProductByInventoryID(eInventoryType kind, int itemId, int* position = nullptr) const;
    Engine::Ref<ProductObject> GetProductByGUID(Engine::Guid guid, int* position = nullptr) const;
    Engine::Ref<ServiceObject> GetService(int position) const;
    eInventoryType GetInventoryType(int position) const { return ProductAt(position)->inventory; }
    Engine::Ref<InventoryItemBase> GetInventoryItem(int position) const;

    /// One for each position; empty where the catalogue has no product.
    Engine::List<Engine::Ref<InventoryItemBase>> GetAllInventoryItems() const;
    /// Without the ids that the catalogue lacks.
    Engine::List<Engine::Ref<ProductObject>> GetAllProducts() const;
    Engine::List<Engine::Ref<ServiceObject>> GetAllServices() const;
    Engine::List<Engine::Ref<ProductObject>> GetUnlockedProducts() const;
    /// Those on sale that the player has none of.
    Engine::List<Engine::Ref<ProductObject>> GetAvailableProducts(Engine::DateTime date);
    Engine::List<Engine::Ref<ServiceObject>> GetAvailableServices(Engine::DateTime date);

    std::string StorePref() const;
    int GetPrefsKey() const { return idStore; }
    int RestockTimeInSeconds() const { return restockTimeInSeconds; }

    void Validate(Engine::Problems& problems) const override;

    int idStore = 0;
    std::string storeName = "NewStore";
    int minNumberOfCheapItems = 1;
    int numberOfShowedItems = 3;
    Engine::List<int> itemIds;
    Engine::List<int> servicesIds;

private:
    Engine::Ref<ProductObject> ProductAt(int position) const;
    Engine::Ref<GenericObject> EntryAt(int position, bool isItem) const;
    Engine::Ref<ProductObject> Located(Engine::Ref<ProductObject> product, int* position) const;
    /// The position's or the store's deciding modifier, if either has one.
    Engine::Ref<NEconomyModifier> OwnModifier(int position, Engine::DateTime date, bool isItem);
    bool IsOffered(int position, Engine::DateTime date, bool isItem);
    void ReportProduct(const ProductObject& product, int price) const;

    Engine::List<NEconomyModifier> storeModifier;
    int restockTimeInSeconds = 5;
    MasterList modifiers;
    MasterList servicesModifiers;
};

} // namespace Kestrune::Inventory

namespace Zandoro {
using Kestrune::Inventory::NStoreObject;
}
