/*
 * Turns a character by setting its whole local scale, with x at -1 for right.
 */
#include "restaurant/customers/Walker.h"

#include "engine/scene/Object.h"

namespace Zandoro::Walker {

void Face(Engine::Object& character, bool right) {
    character.SetLocalScale({right ? -1 : 1, 1});
}

} // namespace Zandoro::Walker
