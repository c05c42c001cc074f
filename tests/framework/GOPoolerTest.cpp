/*
 * Checks how GOPooler hands out, takes back and creates pooled objects. The fixture opens a scene
 * with a pool of three guests, which can be used only once a frame has set it up. Tests then spawn
 * through the pooler and return objects to it, and compare identities and the pool's size.
 */
#include "framework/GOPooler.h"

#include "engine/core/Type.h"
#include "support/GameTest.h"

namespace Zandoro {
namespace {

using Engine::Object;
using Engine::Ref;

/// Joins its pool when that is set up, as customers do.
class PooledGuest final : public Engine::Component, public IPooledGO {
public:
    // Keeps the position as it is during the call, which shows that an object is placed before it
    // is told of its spawn.
    void OnObjectSpawned() override { spawnedAt = Owner().Position(); }

    Engine::Vec2 spawnedAt;

private:
    void OnCreated() override { GOPooler::Instance()->OnPoolerSet.Add(this, &PooledGuest::Join); }
    void Join() { GOPooler::Instance()->AddObjectToPool(Owner(), "guests"); }
};

class Pools : public GameTest {
protected:
    Pools() {
        // The type has to be registered before the template and the scene that name it are used.
        Engine::Register<PooledGuest>();
        Write("Guest.yaml", "components: {PooledGuest: {}}");
        Open("- {name: Pooler, components: {GOPooler: {pools: [{tag: guests, size: 3, prefabs: [!template Guest]}]}}}");
        pooler = GOPooler::Instance();
    }

    Ref<Object> Spawn() { return pooler->SpawnFromPool("guests", {2, 1}, At("Pooler")); }

    Ref<GOPooler> pooler;
};

TEST_F(Pools, NoObjectIsHandedOutTwiceAndADryPoolGrows) {
    Frame();
    Engine::List<Ref<Object>> guests;
    // One more than the pool's three, so the fourth spawn has to make the pool grow.
    for (int count = 0; count < 4; ++count) {
        const Ref<Object> guest = Spawn();
        EXPECT_FALSE(guests.Contains(guest));
        EXPECT_TRUE(guest->IsActiveInHierarchy());
        EXPECT_EQ(guest->Get<PooledGuest>()->spawnedAt, Engine::Vec2(2, 1));
        guests.push_back(guest);
    }
    EXPECT_EQ(pooler->PoolOf("guests").size, 4);

    pooler->ReturnToPool("guests", guests[2]);
    // The second return must not list the object again, or both spawns below would hand it out.
    pooler->ReturnToPool("guests", guests[2]);
    EXPECT_FALSE(guests[2]->IsActive());
    EXPECT_EQ(Spawn(), guests[2]);
    EXPECT_NE(Spawn(), guests[2]);
}

TEST_F(Pools, ARankHandsOutTheLowestAndTheEarliestOfATie) {
    Frame();
    const Ref<Object> first = Spawn();
    const Ref<Object> second = Spawn();
    const Ref<Object> third = Spawn();
    for (const Ref<Object>& guest : {first, second, third}) {
        pooler->ReturnToPool("guests", guest);
    }
    // Ranks first as 1 and the others as 0. Second and third tie, and second was returned earlier,
    // so the order is second, third, first.
    const auto rank = [&](const Object& candidate) { return &candidate == first.Get() ? 1 : 0; };
    EXPECT_EQ(pooler->SpawnFromPool("guests", {}, {}, rank), second);
    EXPECT_EQ(pooler->SpawnFromPool("guests", {}, {}, rank), third);
    EXPECT_EQ(pooler->SpawnFromPool("guests", {}, {}, rank), first);
}

TEST_F(Pools, DestroyedObjectsAndTemplatesArePassedOver) {
    const Ref<Object> placed = Object::Create("Placed");
    // Fills in the pool by hand, without a frame: no objects yet, and a placed object as its only
    // template.
    pooler->PoolOf("guests") = {"guests", {placed}, 0};
    pooler->GrowPool("guests", 1);
    const Ref<Object> copy = Spawn();
    pooler->ReturnToPool("guests", copy);
    Engine::Destroy(copy);
    Engine::Destroy(placed);
    // The free copy is destroyed and so is the template a new one would be made from, so the
    // result is null.
    EXPECT_FALSE(Spawn());
    EXPECT_TRUE(Logged("no template left"));
}

TEST_F(Pools, AreSetUpOnceUnlessCleared) {
    // No frame has run, so the tag isn't known yet.
    EXPECT_THROW(Spawn(), std::out_of_range);
    int setUps = 0;
    pooler->OnPoolerSet.Add(pooler.Get(), [&] { ++setUps; });
    Frame();
    pooler->SetPooler();
    pooler->SetPoolerSet(false);
    pooler->RecreateAllPools();
    // The frame sets the pools up once, SetPooler by itself does nothing more, and the rebuild
    // after the flag is cleared makes two.
    EXPECT_EQ(setUps, 2);

    // An object the pool didn't hold is taken in when it is returned, which makes 3 + 1 = 4.
    pooler->ReturnToPool("guests", Object::Create("Stranger"));
    // The three from before the rebuild are gone, and have not joined again.
    EXPECT_EQ(pooler->PoolOf("guests").size, 4);
    // Tags are matched by case. The lookup answers -1, while growing an unknown pool throws.
    EXPECT_EQ(pooler->GetPoolIdx("Guests"), -1);
    EXPECT_THROW(pooler->GrowPool("Guests", 1), std::out_of_range);
}

} // namespace
} // namespace Zandoro
