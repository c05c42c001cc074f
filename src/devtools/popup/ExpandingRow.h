#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// A row of a list with a panel that a tap unfolds. Only one row of a list is unfolded at a time.
class ExpandingRow : public Engine::Component {
public:
    static void Describe(Engine::Type<ExpandingRow>& type);

    void OnClickOption();
    virtual void OpenOption();
    virtual void CloseOption();

protected:
    void OnActivated() override { Fold(); }
    /// Hides the panel.
    virtual void Fold();

private:
    Engine::Ref<Engine::Object> Panel;
};

} // namespace Zandoro
