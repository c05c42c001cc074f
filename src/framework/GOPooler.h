#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <map>

namespace Zandoro {

/// For a component that wants to know each time its object comes out of a pool.
class IPooledGO {
public:
    virtual ~IPooledGO() = default;
    virtual void OnObjectSpawned() = 0;
};

struct Pool {
    static void Describe(Engine::Type<Pool>& type);

    std::string tag;
    /// Each new object is a copy of any one of these.
    Engine::List<Engine::Ref<Engine::Object>> prefabs;
    /// How many objects the set-up makes; it rises as the pool grows.
    int size = 0;
};

/// Keeps customers, coins, food and dirt waiting inactive, so that the restaurant makes and destroys no objects during
/// play. A pool that runs dry grows by one. A tag that has no pool throws.
class GOPooler final : public Engine::Component {
public:
    static void Describe(Engine::Type<GOPooler>& type);
    static Engine::Ref<GOPooler> Instance();

    bool PoolerSet() const { return poolerSet; }
    /// Clearing it lets the next set-up build the pools anew; the old queues serve until then.
    void SetPoolerSet(bool value) { poolerSet = value; }
    void SetPooler();
    void RecreateAllPools();

    /// Empty, with an error in the log, when the pool is dry and has no template left.
    Engine::Ref<Engine::Object> SpawnFromPool(std::string_view tag, Engine::Vec2 position,
                                              const Engine::Ref<Engine::Object>& parent);
    /// The same, but hands out the queued object that `rank` scores lowest, the earliest queued of those that tie, so
    /// that a caller can keep alike objects apart.
    Engine::Ref<Engine::Object> SpawnFromPool(std::string_view tag, Engine::Vec2 position,
                                              const Engine::Ref<Engine::Object>& parent,
                                              const std::function<int(const Engine::Object&)>& rank);
    void ReturnToPool(std::string_view tag, const Engine::Ref<Engine::Object>& obj);
    /// Queues and deactivates the object; false, and nothing happens, when it is queued already.
    bool AddObjectToPool(const Engine::Ref<Engine::Object>& obj, std::string_view tag);
    void GrowPool(std::string_view tag, int growTotal);

    /// -1 when there is no such pool.
    int GetPoolIdx(std::string_view tag) const;
    Pool& PoolOf(std::string_view tag);
    void ClearPoolPrefabs(std::string_view tag) { PoolOf(tag).prefabs.clear(); }

    void Validate(Engine::Problems& problems) const override;

    /// Raised each time the pools have been set up.
    Engine::Event<> OnPoolerSet;
    /// What a rebuild destroys first.
    Engine::List<Engine::Ref<Engine::Object>> totalGameObjects;

private:
    using Queue = std::deque<Engine::Ref<Engine::Object>>;

    void OnStarted() override { SetPooler(); }
    /// Without the objects that others have destroyed.
    Queue& QueueOf(std::string_view tag);
    /// False when the pool has no template left.
    bool AddInstance(Pool& pool);

    Engine::List<Pool> pools;
    std::map<std::string, Queue, std::less<>> poolDictionary;
    bool poolerSet = false;
};

} // namespace Zandoro
