#include "economy/unlocks/UnlockableItem.h"

#include "economy/trading/NStoreObject.h"
#include "engine/render/Sprite.h"

namespace Zandoro {

using namespace Engine;

void UnlockableItem::Describe(Type<UnlockableItem>& type) {
    type.Field("name", &UnlockableItem::name)
        .Field("sprite", &UnlockableItem::sprite)
        .Field("type", &UnlockableItem::type)
        .Field("store", &UnlockableItem::store);
}

} // namespace Zandoro
