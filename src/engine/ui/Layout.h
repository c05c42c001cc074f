#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Places or sizes rectangles. It does so again whenever its object's size, or the number, order or sizes of the active
/// children have changed; layouts inside one another settle by taking turns.
class Layout : public Component {
public:
    /// Fits every canvas and brings every active layout up to date. It is a step of the frame, which costs little when
    /// nothing has changed; code that needs the outcome at once calls it too.
    static void RefreshAll();

    /// For a change that sizes do not show.
    void Invalidate() { seen.clear(); }

protected:
    virtual void Arrange() = 0;

private:
    struct Sighting {
        /// Not the address, which a new object could take over.
        std::shared_ptr<Life> object;
        Vec2 size;
    };

    void OnActivated() override;
    void OnDeactivated() override;

    /// Tells whether there was anything to do.
    bool Refresh();
    bool IsUpToDate() const;

    /// Its object and then the active children, as it left them.
    std::vector<Sighting> seen;
};

} // namespace Engine
