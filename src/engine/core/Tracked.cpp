/*
 * Makes the shared Life record only when Lifeline is first called, and on destruction clears its
 * target, so remaining holders see null.
 */
#include "engine/core/Tracked.h"

#include "engine/core/TypeName.h"

namespace Engine {

Tracked::~Tracked() {
    if (life) {
        *life = {.target = nullptr, .destroyed = true};
    }
}

const std::shared_ptr<Life>& Tracked::Lifeline() const {
    if (!life) {
        life = std::make_shared<Life>(Life{.target = this});
    }
    return life;
}

std::string Tracked::Whereabouts() const {
    return TypeName(typeid(*this));
}

} // namespace Engine
