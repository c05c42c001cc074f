#pragma once

#include "engine/assets/Assets.h"

#include <map>

namespace Kestrune::Storyflow {

/// The templates of one kind by name, as they were at the last refresh; empty before the first.
template <class T>
class BaseAssetRecord : public Engine::Asset {
public:
    /// Starts anew from the templates in the folder. Of two with one name, the first wins.
    void Refresh() {
        assetRegistry.clear();
        for (const Engine::Ref<T>& found : Engine::Assets::LoadAll<T>(folder)) {
            if (const std::optional<std::string> key = KeyOf(*found)) {
                assetRegistry.try_emplace(*key, found);
            }
        }
    }

    bool RecordIsEmpty() const { return assetRegistry.empty(); }
    bool ContainsKey(const std::string& name) const { return assetRegistry.contains(name); }
    Engine::Ref<T> GetAsset(const std::string& name) const {
        return ContainsKey(name) ? assetRegistry.at(name) : Engine::Ref<T>{};
    }
    void AddToRecord(const std::string& name, const Engine::Ref<T>& asset) { assetRegistry[name] = asset; }
    void Remove(const std::string& name) { assetRegistry.erase(name); }

    // These refresh first.

    Engine::Ref<T> GetAssetByKey(const std::string& name) {
        Refresh();
        return GetAsset(name);
    }
    Engine::List<std::string> GetKeys() {
        return Collect([](const auto& entry) { return entry.first; });
    }
    Engine::List<Engine::Ref<T>> GetAssets() {
        return Collect([](const auto& entry) { return entry.second; });
    }

protected:
    explicit BaseAssetRecord(std::string_view folder) : folder(folder) {}

    /// None leaves the template out.
    virtual std::optional<std::string> KeyOf(const T& asset) const { return asset.Owner().Name(); }

private:
    auto Collect(auto part) {
        Refresh();
        Engine::List<decltype(part(*assetRegistry.begin()))> all;
        std::ranges::transform(assetRegistry, std::back_inserter(all), part);
        return all;
    }

    std::string_view folder;
    std::map<std::string, Engine::Ref<T>> assetRegistry;
};

} // namespace Kestrune::Storyflow
