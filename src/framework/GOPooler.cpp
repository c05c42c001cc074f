/*
 * Lends out objects by tag and takes them back, with one queue of waiting objects for each pool.
 * SetPooler fills the queues with copies of the templates, SpawnFromPool takes an object out and
 * first adds one if none is waiting, and ReturnToPool puts it at the back. Both the set-up and
 * later growth make their objects through AddInstance, which queues them inactive.
 */
#include "framework/GOPooler.h"

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"

#include <iterator>

namespace Zandoro {
namespace {

using Engine::Object;
using Engine::Ref;

Engine::RunLocal<Ref<GOPooler>> instance;

bool IsGone(const Ref<Object>& object) {
    return !object;
}

std::string RepeatedTag(std::string_view tag) {
    return fmt::format("two pools have the tag \"{}\"", tag);
}

} // namespace

void Pool::Describe(Engine::Type<Pool>& type) {
    type.Field("tag", &Pool::tag).Field("prefabs", &Pool::prefabs).Field("size", &Pool::size);
}

void GOPooler::Describe(Engine::Type<GOPooler>& type) {
    type.Field("pools", &GOPooler::pools).State("poolerSet", &GOPooler::poolerSet);
}

Ref<GOPooler> GOPooler::Instance() {
    return Engine::Scenes::FindCached(*instance);
}

void GOPooler::SetPooler() {
    // The flag is raised before the work starts, so a call that comes during or after the set-up
    // returns at once.
    if (std::exchange(poolerSet, true)) {
        return;
    }
    poolDictionary.clear();
    for (Pool& pool : pools) {
        if (!poolDictionary.try_emplace(pool.tag).second) {
            throw std::logic_error(RepeatedTag(pool.tag));
        }
        // Stops at the first failure, so a pool of size 20 without templates logs one error and
        // not 20.
        for (int left = pool.size; left > 0 && AddInstance(pool);) {
            --left;
        }
    }
    OnPoolerSet.Raise();
}

void GOPooler::RecreateAllPools() {
    // The list is taken out of the member first, so the loop walks a list that nothing else can
    // change.
    for (const Ref<Object>& object : std::exchange(totalGameObjects, {})) {
        Engine::Destroy(object);
    }
    // Nothing could hand these out any more. Those in use stay with their holders.
    for (const auto& [tag, queue] : std::exchange(poolDictionary, {})) {
        std::ranges::for_each(queue, Engine::Destroy);
    }
    SetPooler();
}

Ref<Object> GOPooler::SpawnFromPool(std::string_view tag, Engine::Vec2 position, const Ref<Object>& parent) {
    return SpawnFromPool(tag, position, parent, {});
}

Ref<Object> GOPooler::SpawnFromPool(std::string_view tag, Engine::Vec2 position, const Ref<Object>& parent,
                                    const std::function<int(const Object&)>& rank) {
    if (QueueOf(tag).empty()) {
        GrowPool(tag, 1);
    }
    // Looked up afresh, because growing may run the set-up, which clears the dictionary and would
    // leave an earlier reference dangling.
    Queue& queue = QueueOf(tag);
    if (queue.empty()) {
        return {};
    }
    auto chosen = queue.begin();
    if (rank) {
        int lowest = rank(**chosen);
        // A score of 0 or less ends the search at once. Only a strictly lower score replaces the
        // choice, so scores of 3, 1, 1 pick the second object.
        for (auto each = std::next(chosen); each != queue.end() && lowest > 0; ++each) {
            if (const int score = rank(**each); score < lowest) {
                lowest = score;
                chosen = each;
            }
        }
    }
    // Copied before the erase, which makes the iterator invalid.
    Ref<Object> object = *chosen;
    queue.erase(chosen);
    object->SetActive(true);
    object->SetParent(parent);
    object->SetPosition(position);
    // Told last, when the object is already active and has its parent and position.
    if (const auto pooled = object->Get<IPooledGO>()) {
        pooled->OnObjectSpawned();
    }
    return object;
}

void GOPooler::ReturnToPool(std::string_view tag, const Ref<Object>& obj) {
    AddObjectToPool(obj, tag);
    Pool& pool = PoolOf(tag);
    // Objects made elsewhere can be returned too. With a size of 5 and 6 objects waiting, the size
    // becomes 6; it is never lowered here.
    pool.size = std::max(pool.size, static_cast<int>(QueueOf(tag).size()));
}

bool GOPooler::AddObjectToPool(const Ref<Object>& obj, std::string_view tag) {
    Queue& queue = QueueOf(tag);
    // An object queued twice could be handed to two users at once.
    if (std::find(queue.begin(), queue.end(), obj) != queue.end()) {
        return false;
    }
    queue.push_back(obj);
    obj->SetActive(false);
    return true;
}

void GOPooler::GrowPool(std::string_view tag, int growTotal) {
    Pool& pool = PoolOf(tag);
    // The queues must exist before AddInstance can fill them. Once the pools are set up, this does
    // nothing.
    SetPooler();
    for (int grown = 0; grown < growTotal && AddInstance(pool); ++grown) {
        ++pool.size;
    }
}

int GOPooler::GetPoolIdx(std::string_view tag) const {
    const auto found = std::ranges::find(pools, tag, &Pool::tag);
    return found == pools.end() ? -1 : static_cast<int>(found - pools.begin());
}

Pool& GOPooler::PoolOf(std::string_view tag) {
    const int index = GetPoolIdx(tag);
    if (index < 0) {
        throw std::out_of_range(fmt::format("no pool has the tag \"{}\"", tag));
    }
    return pools[index];
}

void GOPooler::Validate(Engine::Problems& problems) const {
    for (int index = 0; index < pools.Count(); ++index) {
        // The search finds the first pool with a tag. For the tags a, b, a, index 2 finds 0, so
        // the repeat is reported and the first is not.
        if (GetPoolIdx(pools[index].tag) != index) {
            problems.Add(Origin(), RepeatedTag(pools[index].tag));
        }
    }
}

GOPooler::Queue& GOPooler::QueueOf(std::string_view tag) {
    const auto found = poolDictionary.find(tag);
    if (found == poolDictionary.end()) {
        throw std::out_of_range(fmt::format("no pool with the tag \"{}\" is set up", tag));
    }
    // Cleared at each lookup, so callers can use the queued objects without testing them. This may
    // invalidate iterators from an earlier lookup.
    std::erase_if(found->second, IsGone);
    return found->second;
}

// Leaves the size alone: the set-up counts down from it, and GrowPool raises it for each success.
bool GOPooler::AddInstance(Pool& pool) {
    std::erase_if(pool.prefabs, IsGone);
    if (pool.prefabs.empty()) {
        Engine::Log::Error("The pool \"{}\" has no template left", pool.tag);
        return false;
    }
    // By value: a copy may add itself to the templates while it is being made.
    const Ref<Object> prefab = pool.prefabs.Count() == 1 ? pool.prefabs.front() : Engine::Random::Pick(pool.prefabs);
    AddObjectToPool(Engine::Instantiate(prefab), pool.tag);
    return true;
}

} // namespace Zandoro
