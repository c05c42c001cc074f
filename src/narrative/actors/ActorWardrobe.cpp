/*
 * Sorts an actor's sprite renderers into families once, then dresses them one chunk at a time. For
 * each chunk, the influence flags decide which aspects of the target part change, and then the
 * chunk's extra sprites are hung on that part. The parts are collected at construction, so one
 * added later is unknown until another wardrobe is built. Extras are not remembered but recognised
 * by name, so a wardrobe can also remove those that another one added.
 */
#include "narrative/actors/ActorWardrobe.h"

#include "engine/core/Text.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

using Mask = Data::BodyConfigMask;
using Chunk = Data::VisualConfigurationChunkData;

/// What a chunk can set on a part.
enum Aspect : unsigned { shown = 1, sprite = 2, order = 4, color = 8, place = 16, everything = 31 };

// Changes only the aspects whose bits are given: sprite | order is 6, which leaves activity,
// colour and place as they were.
void Set(SpriteRenderer& part, const Chunk& chunk, unsigned aspects) {
    if (aspects & shown) {
        // This switches the whole object, so extra sprites hung below the part appear and vanish
        // with it.
        part.Owner().SetActive(chunk.enabled);
    }
    if (aspects & sprite) {
        part.SetSprite(chunk.sprite);
    }
    if (aspects & order) {
        part.SetSortingOrder(chunk.sortingOrder);
    }
    if (aspects & color) {
        part.SetColor(chunk.color);
    }
    if (aspects & place) {
        // The offsets replace the local position and rotation instead of adding to them, so
        // applying a chunk twice moves nothing further.
        part.Owner().SetLocalPosition(chunk.positionOffSet);
        part.Owner().SetLocalRotation(chunk.rotationOffset);
    }
}

/// The aspects of those flags that the influence has.
unsigned AspectsOf(Mask influence, std::initializer_list<std::pair<Mask, unsigned>> rules) {
    unsigned aspects = 0;
    for (const auto& [flag, set] : rules) {
        // Flags add up: HairWithoutColor gives 23 and HairColor 8, together 31, which is
        // everything. With no matching flag the result is 0 and Set changes nothing.
        aspects |= HasFlags(influence, flag) ? set : 0;
    }
    return aspects;
}

void DressCloth(SpriteRenderer& part, Mask influence, const Chunk& chunk) {
    if (!HasFlags(influence, Mask::Cloth)) {
        // A layer goes over what is worn, so a chunk without a sprite leaves its part alone.
        if (chunk.sprite) {
            // The partial flags combine too: position only with sorting only gives 16 | 4 = 20.
            Set(part, chunk,
                AspectsOf(influence, {{Mask::LayeredCloth, everything},
                                      {Mask::ClothLayeredPositionOnly, place},
                                      {Mask::ClothLayeredSpriteOnly, sprite},
                                      {Mask::ClothLayeredSortingOnly, order}}));
        }
    } else if (HasFlags(influence, Mask::ClothHat)) {
        // ClothHat is tested before Naked, so with both flags set, a chunk for anything but a hat
        // is ignored and nothing is undressed.
        if (Text::Contains(chunk.targetGameObjectName, "_hat_")) {
            Set(part, chunk, everything & ~color);
        }
    } else if (HasFlags(influence, Mask::Naked)) {
        // Only the sprite goes, whatever the chunk holds; the part stays active and keeps its
        // order and place.
        part.SetSprite({});
    } else {
        Set(part, chunk, everything);
    }
}

} // namespace

ActorWardrobe::ActorWardrobe(const Object& actor) {
    static constexpr std::pair<Family, std::string_view> marks[] = {{Family::Skin, "Skin"},
                                                                    {Family::Cloth, "Cloth"},
                                                                    {Family::Hair, "Hair"},
                                                                    {Family::Sprite, "Sprite_"},
                                                                    {Family::Item, "Item_"}};
    // Inactive parts count too, or one that an earlier chunk had switched off could never be
    // dressed again by a new wardrobe.
    for (const Ref<SpriteRenderer>& part : actor.FindAllInChildren<SpriteRenderer>(Include::Inactive)) {
        const std::string& name = part->Owner().Name();
        for (const auto& [family, mark] : marks) {
            // Of three parts all named "Skin_Cloth", the first joins Skin, the second Cloth, and
            // the third fits no further family and is left out.
            if (Text::Contains(name, mark) && families[family].emplace(name, part).second) {
                break;
            }
        }
    }
}

SpriteRenderer* ActorWardrobe::Find(Family family, const std::string& name) const {
    const auto parts = families.find(family);
    return parts != families.end() && parts->second.contains(name) ? parts->second.at(name).Get() : nullptr;
}

void ActorWardrobe::Apply(Mask influence, const Chunk& chunk) const {
    Dress(influence, chunk);
    AddExtraObjects(chunk);
}

// One name can stand in several families, so Sprite, Hair and Skin are each tried. Cloth is tried
// only when the chunk was not used for an item.
void ActorWardrobe::Dress(Mask influence, const Chunk& chunk) const {
    const std::string& target = chunk.targetGameObjectName;
    // Unlike the other families, this one wants the flag alone: an influence of 32 matches, 32 | 4
    // = 36 does not.
    if (SpriteRenderer* part = Find(Family::Sprite, target); part && influence == Mask::Sprite) {
        Set(*part, chunk, everything);
    }
    if (SpriteRenderer* hair = Find(Family::Hair, target)) {
        Set(*hair, chunk,
            AspectsOf(
                influence,
                {{Mask::Hair, everything}, {Mask::HairWithoutColor, everything & ~color}, {Mask::HairColor, color}}));
    }
    if (SpriteRenderer* skin = Find(Family::Skin, target)) {
        Set(*skin, chunk,
            AspectsOf(influence,
                      {{Mask::Skin, shown | color}, {Mask::SkinMovable, place}, {Mask::SkinSprite, sprite}}));
    }
    if (SpriteRenderer* item = Find(Family::Item, target); item && HasFlags(influence, Mask::Item)) {
        Set(*item, chunk, sprite | order | place);
    } else if (SpriteRenderer* cloth = Find(Family::Cloth, target)) {
        DressCloth(*cloth, influence, chunk);
    }
}

void ActorWardrobe::AddExtraObjects(const Chunk& chunk) const {
    // The map is ordered by family, so the extras go once to the first family that has the target,
    // with Skin before Cloth. The influence plays no part here. Each call adds new objects, which
    // stay until RemoveExtraObjects.
    const auto family = std::ranges::find_if(
        families, [&](const auto& entry) { return Find(entry.first, chunk.targetGameObjectName) != nullptr; });
    if (family == families.end()) {
        return;
    }
    for (const Data::VisualConfigurationExtraObject& extra : chunk.extraObjects) {
        // RemoveExtraObjects looks for "Extra_" in this name. The name also contains no family
        // mark, so a wardrobe built later does not take an extra for a body part.
        const Ref<Object> object = Object::Create("Extra_NewRenderer");
        // The position is meant in the world, so it is set while there is no parent. The scale is
        // relative to the part and therefore follows SetParent.
        object->SetPosition(extra.positionOffSet);
        object->SetLocalRotation(extra.rotationOffset);
        object->SetParent(Find(family->first, chunk.targetGameObjectName)->Owner());
        object->SetLocalScale(extra.localScale);

        const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>();
        renderer->SetSprite(extra.sprite);
        renderer->SetSortingOrder(extra.sortingOrder);
        renderer->SetColor(extra.color);
    }
}

void ActorWardrobe::RemoveExtraObjects() const {
    for (const auto& [family, parts] : families) {
        for (const auto& [name, part] : parts) {
            for (const Ref<Object>& child : part ? part->Owner().Children() : List<Ref<Object>>()) {
                if (Text::Contains(child->Name(), "Extra_")) {
                    Destroy(child);
                }
            }
        }
    }
}

} // namespace Kestrune::NarrativeEngine
