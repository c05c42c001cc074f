#include "economy/decoration/MatchingSprite.h"

#include "economy/decoration/ItemContent.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void MatchingSprite::OnCreated() {
    slot = Owner().FindInParents<RestaurantDecorationController>();
    picture = Owner().Get<SpriteRenderer>();
}

void MatchingSprite::OnLateFrame() {
    const ProductData* option = slot->ShownOption();
    picture->SetSprite(option ? option->extraSprites.front() : nullptr);
}

} // namespace Zandoro
