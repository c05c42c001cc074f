#pragma once

#include <memory>
#include <string>

namespace Engine {

class Tracked;

/// What outlives a tracked thing, so that those who point at it can tell that it is gone.
struct Life {
    /// Null once the memory is freed.
    const Tracked* target = nullptr;
    bool destroyed = false;
};

/// The base of everything that a Ref can point at or that can own a handler: objects, components, assets, and any plain
/// class that asks for it. A copy is a thing of its own, which nobody points at yet.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// True from its destruction until its memory goes, at the end of the frame.
    bool IsDestroyed() const { return life && life->destroyed; }
    const std::shared_ptr<Life>& Lifeline() const;
    /// How the log names it.
    virtual std::string Whereabouts() const;

protected:
    void MarkDestroyed() { Lifeline()->destroyed = true; }

private:
    mutable std::shared_ptr<Life> life;
};

} // namespace Engine
