/*
 * Dresses a shared template in one character's drawing, and loads and saves that drawing as a
 * single path. Loading yields one sprite per group, and the rig matches groups to renderers by
 * object name, at creation and whenever it is given another look.
 */
#include "narrative/actors/CharacterRig.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void CharacterRig::Describe(Type<CharacterRig>& type) {
    type.Field("art", &CharacterRig::art).Method("Wear", &CharacterRig::Wear);
}

void CharacterRig::Wear(const CharacterArt& look) {
    constexpr std::string_view prefix = "Sprite_";
    // At creation `look` is `art` itself, and this assignment then changes nothing.
    art = look;
    for (const Ref<SpriteRenderer>& renderer : Owner().FindAllInChildren<SpriteRenderer>(Include::Inactive)) {
        const std::string_view name = renderer->Owner().Name();
        // "Sprite_tail" looks up "tail"; an object whose group the art lacks keeps its sprite.
        if (name.starts_with(prefix) && art.parts.contains(name.substr(prefix.size()))) {
            renderer->SetSprite(art.parts.at(name.substr(prefix.size())));
        }
    }
}

void CharacterRig::OnPointerDown(const PointerEvent& /*event*/) {
    Owner().Get<Animator>()->PlayFromStart("Squash");
}

} // namespace Kestrune::NarrativeEngine

namespace Engine {

using Kestrune::NarrativeEngine::CharacterArt;

void Codec<CharacterArt>::Load(Art& art, const Node& node, Reader& reader) {
    static constexpr std::string_view groups[] = {
        "shadow", "tail",       "footL", "footR",     "body",      "armL",    "armR",          "head",
        "eyes",   "eyesClosed", "mouth", "mouthOpen", "faceHappy", "faceSad", "faceSurprised", "faceAngry"};
    // The map's keys are views of these literals, which last as long as the program.
    for (const std::string_view group : groups) {
        Node part = node;
        part.text.append("#").append(group);
        art.parts[group] = LoadValue<Ref<Sprite>>(part, reader);
    }
}

Node Codec<CharacterArt>::Save(const Art& art, SaveStyle /*style*/) {
    // Any part will do, as only the text before '#' is kept: "Art/Cast/pim#armL" gives
    // "Art/Cast/pim".
    const std::string path = art.parts.empty() ? "" : art.parts.begin()->second->AssetPath();
    return Node::Scalar(path.substr(0, path.find('#')));
}

} // namespace Engine
