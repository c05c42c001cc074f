/*
 * Keeps the active layouts in a roster and arranges those whose surroundings have changed. Layouts
 * enter and leave it as they are activated and deactivated, and RefreshAll goes over it in rounds
 * until one changes nothing or the limit is reached. Each layout compares its object and active
 * children with what it saw last.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Roster.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// A change travels at least one level of nesting in each round. Layouts that contradict each other stop here.
constexpr int mostRounds = 12;

RunLocal<Roster<Layout>> layouts;

template <class Visit>
void VisitWatched(const Object& object, Visit visit) {
    visit(object);
    for (const auto& child : object.ChildSpan()) {
        if (child->IsActive()) {
            visit(*child);
        }
    }
}

} // namespace

void Layout::RefreshAll() {
    // Canvases go first, since their sizes are what the layouts inside start from.
    Canvas::All().ForEach([](const Canvas& canvas) { canvas.Fit(); });
    bool changed = true;
    for (int round = 0; changed && round < mostRounds; ++round) {
        changed = false;
        layouts->ForEach([&](Layout& layout) { changed |= layout.Refresh(); });
    }
}

void Layout::OnActivated() {
    layouts->Add(*this);
    Invalidate();
}

void Layout::OnDeactivated() {
    layouts->Remove(*this);
}

bool Layout::Refresh() {
    if (IsUpToDate()) {
        return false;
    }
    Guard(Lifeline().get(), [this] { Arrange(); });
    // Recorded after arranging, so that a layout's own changes do not set it off again in the next
    // round.
    seen.clear();
    VisitWatched(Owner(), [this](const Object& object) { seen.push_back({object.Lifeline(), object.Size()}); });
    return true;
}

// The owner is visited in any case, so an empty record, as Invalidate leaves it, never matches.
bool Layout::IsUpToDate() const {
    bool same = true;
    auto next = seen.begin();
    VisitWatched(Owner(), [&](const Object& object) {
        same = same && next != seen.end() && next->object->target == &object && next->size == object.Size();
        next += same ? 1 : 0;
    });
    return same && next == seen.end();
}

} // namespace Engine
