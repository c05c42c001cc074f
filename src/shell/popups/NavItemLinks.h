#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Zandoro {

class NavigationItem;

/// Tells a popup that its animator has left a state. The popup enters itself whenever it is activated.
class NavItemLink : public Engine::StateBehaviour {
public:
    void SetNavItem(const Engine::Ref<NavigationItem>& value) { item = value; }

protected:
    Engine::Ref<NavigationItem> item;
};

/// Goes on the state "open".
class NavItemOpenLink final : public NavItemLink {
public:
    void OnStateLeft() override;
};

/// Goes on the state "close".
class NavItemCloseLink final : public NavItemLink {
public:
    void OnStateLeft() override;
};

} // namespace Zandoro
