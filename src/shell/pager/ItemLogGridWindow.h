#pragma once

#include "engine/core/List.h"
#include "shell/pager/ItemLogCore.h"

namespace Engine {
class Button;
}

namespace Zandoro {
class UIDragger;
}

namespace Kestrune::Inventory::UI {

class ItemLogPageCore;

/// The window around the pages: arrows that turn them, and a marker on the dot of the one in the middle.
class ItemLogGridWindow : public ItemLogWindowCore {
public:
    static void Describe(Engine::Type<ItemLogGridWindow>& type);

    /// Ties the pages to it; only the first call counts.
    virtual void Configure();
    virtual void UpdatePageCounter(int page);

protected:
    void OnCreated() override { Configure(); }
    void OnStarted() override;

    Engine::List<Engine::Ref<ItemLogPageCore>> pages;
    Engine::Ref<Zandoro::UIDragger> dragger;

private:
    void TurnPages(int direction) const;

    Engine::List<Engine::Ref<Engine::Object>> pageCircles;
    Engine::Ref<Engine::Object> pageIndexToken;
    Engine::Ref<Engine::Button> leftArrow;
    Engine::Ref<Engine::Button> rightArrow;
    bool initialised = false;
};

} // namespace Kestrune::Inventory::UI
