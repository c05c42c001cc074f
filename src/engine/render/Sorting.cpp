/*
 * Puts the drawable things of the running scenes in order from back to front, and builds for a
 * single renderer or object a key that compares in that order. The list comes from one walk down
 * the trees that drops renderers and groups into piles, which are then sorted and unpacked. The
 * key is built the other way, by climbing from the thing to its outermost group and adding a step
 * for each level. Both use the same rank functions and must treat groups and overlays alike, or a
 * tap would pick something other than what is seen in front.
 */
#include "engine/render/Sorting.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

SortRank RankInScene(const Sorted& sorted) {
    // The sign turns lower into greater: at y = -3 the nearness is 3, at y = 2 it is -2, so the
    // first is in front.
    return {sorted.SortingLayer(), sorted.SortingOrder(), sorted.SortsByHeight() ? -sorted.Owner().Position().y : 0};
}

SortRank RankInGroup(const Sorted& sorted) {
    // Layer and nearness keep their defaults, so members with the same order tie here and tree
    // order decides.
    return {.order = sorted.SortingOrder()};
}

SortRank RankAsOverlay(const Sorted& sorted) {
    return {sorted.SortingLayer(), sorted.SortingOrder()};
}

const SortingGroup* GroupOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (const auto* group = dynamic_cast<const SortingGroup*>(component.get()); group && group->IsEnabled()) {
            return group;
        }
    }
    return nullptr;
}

/// The nearest group on or above the object.
const SortingGroup* GroupAround(const Object* object) {
    for (; object != nullptr; object = object->ParentPointer()) {
        if (const SortingGroup* group = GroupOn(*object)) {
            return group;
        }
    }
    return nullptr;
}

// The sibling indices from the top object down. Compared item by item they give the order of the
// walk: {0, 2} comes before {0, 2, 1}, and that before {0, 3}, so a parent lies behind its
// children.
std::vector<int> TreePath(const Object& object) {
    if (const Object* parent = object.ParentPointer()) {
        std::vector<int> path = TreePath(*parent);
        path.push_back(object.SiblingIndex());
        return path;
    }
    return {List<Object*>(World::Current().TopObjects()).IndexOf(&object)};
}

/// Gathers the renderers in tree order, each into the pile that it is sorted in: the scene's, a group's, or that of
/// the overlays, which also takes what of the world joins the screen.
class Piles {
public:
    void Gather(const Object& object, std::size_t pile = scene) {
        if (!object.IsActiveInHierarchy()) {
            return;
        }
        if (const SortingGroup* group = GroupOn(object)) {
            // The group is put into the surrounding pile first, under the index that its own pile
            // gets two lines on. Were `pile` changed before, the group would become its own
            // member.
            Put(*group, pile, nullptr, piles.size());
            pile = piles.size();
            piles.emplace_back();
        }
        for (const auto& component : object.Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (renderer == nullptr || !renderer->IsEnabled() || !renderer->IsDrawn()) {
                continue;
            }
            if (renderer->IsOverlay()) {
                piles[overlays].push_back({RankAsOverlay(*renderer), renderer});
            } else {
                Put(*renderer, pile, renderer, 0);
            }
        }
        for (const auto& child : object.ChildSpan()) {
            Gather(*child, pile);
        }
    }

    DrawingOrder InOrder() {
        DrawingOrder order;
        Unpack(scene, order.world);
        Unpack(overlays, order.screen);
        return order;
    }

private:
    /// A renderer, or else a group with its own pile.
    struct Item {
        SortRank rank;
        Renderer* renderer = nullptr;
        std::size_t members = 0;
    };

    static constexpr std::size_t scene = 0;
    static constexpr std::size_t overlays = 1;

    void Put(const Sorted& sorted, std::size_t pile, Renderer* renderer, std::size_t members) {
        // Only here does JoinsScreen count: a member of a group goes wherever its group goes,
        // whatever its own layer.
        if (pile == scene || sorted.IgnoresGroups()) {
            piles[sorted.JoinsScreen() ? overlays : scene].push_back({RankInScene(sorted), renderer, members});
        } else {
            piles[pile].push_back({RankInGroup(sorted), renderer, members});
        }
    }

    void Unpack(std::size_t pile, std::vector<Renderer*>& renderers) {
        // The sort must be stable, since equal ranks keep the order of gathering, which is tree
        // order. The recursion ends because a group's pile always has a higher index than the one
        // that holds the group.
        std::ranges::stable_sort(piles[pile], std::less(), &Item::rank);
        for (const Item& item : piles[pile]) {
            if (item.renderer != nullptr) {
                renderers.push_back(item.renderer);
            } else {
                Unpack(item.members, renderers);
            }
        }
    }

    std::vector<std::vector<Item>> piles{2};
};

} // namespace

SortKey SortKey::Of(const Renderer& renderer) {
    if (!renderer.IsOverlay()) {
        return OfPlace(renderer.Owner(), &renderer);
    }
    SortKey key;
    key.overlay = true;
    key.steps = {{RankAsOverlay(renderer), TreePath(renderer.Owner())}};
    return key;
}

SortKey SortKey::Of(const Object& object) {
    const bool standsForGroup = GroupOn(object) != nullptr && !object.Get<Renderer>();
    const Ref<Renderer> renderer = standsForGroup ? nullptr : object.FindInChildren<Renderer>();
    return renderer ? Of(*renderer) : OfPlace(object, nullptr);
}

SortKey SortKey::OfPlace(const Object& object, const Sorted* sorted) {
    const bool isGroup = dynamic_cast<const SortingGroup*>(sorted) != nullptr;
    const bool ignoresGroups = sorted != nullptr && sorted->IgnoresGroups();
    // For a group the search starts at the parent; from its own object it would find itself and
    // recurse without end.
    const SortingGroup* group = ignoresGroups ? nullptr : GroupAround(isGroup ? object.ParentPointer() : &object);
    SortKey key;
    SortRank rank;
    if (group != nullptr) {
        // The outer group's steps come first and its overlay flag is kept, so things in different
        // groups compare by their groups before their own ranks matter.
        key = OfPlace(group->Owner(), group);
        rank = sorted != nullptr ? RankInGroup(*sorted) : SortRank{};
    } else {
        rank = sorted != nullptr ? RankInScene(*sorted) : SortRank{.nearness = -object.Position().y};
        key.overlay = sorted != nullptr && sorted->JoinsScreen();
    }
    key.steps.push_back({rank, TreePath(object)});
    return key;
}

DrawingOrder RenderersInOrder() {
    Piles piles;
    for (const Object* top : World::Current().TopObjects()) {
        piles.Gather(*top);
    }
    return piles.InOrder();
}

} // namespace Engine
