#include "play/Placement.h"

#include "engine/input/Probe.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dimmer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Play {

using namespace Engine;

namespace {

struct Drawn {
    Ref<Object> object;
    Rect area;
};

/// The shown matches with what they cover of the screen; `Whole`, also what a clipper cuts off them.
std::vector<Drawn> DrawnMatches(const Target& target, Probe::Clipping clipping = Probe::Clipping::Trimmed) {
    std::vector<Drawn> drawn;
    for (const Ref<Object>& match : target.Matches()) {
        if (Probe::IsShown(*match)) {
            // A dimmer darkens all but its rectangle, so what matters of it for placement is the hole that it lights:
            // a spotlight that cuts a balloon in half overlaps it.
            if (const auto area =
                    match->Get<Dimmer>() ? Probe::RectArea(*match) : Probe::DrawnArea(*match, false, clipping)) {
                drawn.push_back({match, *area});
            }
        }
    }
    return drawn;
}

/// In pixels from the top left, as a script taps.
std::string Describe(const Drawn& drawn) {
    const float height = Screen::Bounds().Size().y;
    return fmt::format("{} at ({:.0f}, {:.0f})-({:.0f}, {:.0f})", drawn.object->Path(), drawn.area.min.x,
                       height - drawn.area.max.y, drawn.area.max.x, height - drawn.area.min.y);
}

bool Overlap(const Rect& one, const Rect& other, float inset = 0, float otherInset = 0) {
    const Vec2 by{inset, inset};
    const Vec2 otherBy{otherInset, otherInset};
    return !Rect{one.min + by, one.max - by}.Intersection({other.min + otherBy, other.max - otherBy}).IsEmpty();
}

bool Nested(const Object& one, const Object& other) {
    return one.IsWithin(other) || other.IsWithin(one);
}

/// So that a misspelt target, on either side of a comparison, fails rather than pass with nothing to check; one that is
/// there but out of sight, like a guest still fading in at the door, has nothing to clash with.
std::vector<Drawn> DrawnOrFail(const Target& target, Probe::Clipping clipping = Probe::Clipping::Trimmed) {
    if (target.Matches().empty()) {
        throw ScriptError(fmt::format("nothing active matches {}", target.Text()));
    }
    return DrawnMatches(target, clipping);
}

/// The first overlapping pair for which `fails` holds, described.
std::optional<std::string> FirstClash(const Target& one, const Target& other,
                                      const std::function<bool(const Drawn&, const Drawn&)>& fails, float inset = 0,
                                      float otherInset = 0) {
    const std::vector<Drawn> ones = DrawnOrFail(one);
    const std::vector<Drawn> others = DrawnOrFail(other);
    for (const Drawn& a : ones) {
        for (const Drawn& b : others) {
            if (!Nested(*a.object, *b.object) && Overlap(a.area, b.area, inset, otherInset) && fails(a, b)) {
                return Describe(a) + " and " + Describe(b);
            }
        }
    }
    return std::nullopt;
}

} // namespace

Condition Apart(const Target& one, const Target& other, float inset, float otherInset) {
    return [=]() -> Finding {
        const auto clash = FirstClash(one, other, [](const Drawn&, const Drawn&) { return true; }, inset, otherInset);
        return {!clash, clash ? "an overlap of " + *clash : "them apart"};
    };
}

Condition Nearer(const Target& one, const Target& other) {
    return [=]() -> Finding {
        const auto wrong = FirstClash(one, other, [](const Drawn& a, const Drawn& b) {
            const bool aNearer = a.object->Position().y < b.object->Position().y;
            const auto front = Probe::DrawnOrder(aNearer ? *a.object : *b.object);
            const auto back = Probe::DrawnOrder(aNearer ? *b.object : *a.object);
            return front && back && front->first <= back->last;
        });
        return {!wrong, wrong ? "the nearer not wholly in front: " + *wrong : "the nearer in front"};
    };
}

Condition Within(const Target& inner, const Target& outer, float inset, bool acrossOnly) {
    return [=]() -> Finding {
        const std::vector<Drawn> holders = DrawnMatches(outer);
        const Object* holder = holders.empty() ? nullptr : holders.front().object.Get();
        auto own = holder ? Probe::DrawnArea(*holder, true).value_or(holders.front().area) : std::optional<Rect>();
        if (!own) {
            return {false, "nothing of " + outer.Text() + " drawn"};
        }
        own = Rect{own->min + Vec2{inset, inset}, own->max - Vec2{inset, inset}};
        // A card that the list's clipper cuts off at its bottom edge is not within the list, although what is drawn of
        // it is.
        for (const Drawn& drawn : DrawnOrFail(inner, Probe::Clipping::Whole)) {
            const bool past = acrossOnly ? drawn.area.min.x < own->min.x || drawn.area.max.x > own->max.x
                                         : drawn.area.Intersection(*own) != drawn.area;
            if (past) {
                return {false, Describe(drawn) + ", past the edge of " + Describe({holders.front().object, *own})};
            }
        }
        return {true, "all within"};
    };
}

Condition Centred(const Target& inner, const Target& outer) {
    return [=]() -> Finding {
        const std::vector<Drawn> holders = DrawnMatches(outer);
        if (holders.empty()) {
            return {false, "nothing of " + outer.Text() + " drawn"};
        }
        const Drawn holder{holders.front().object,
                           Probe::DrawnArea(*holders.front().object, true).value_or(holders.front().area)};
        const std::vector<Drawn> drawn = DrawnOrFail(inner);
        if (drawn.empty()) {
            return {false, "nothing of " + inner.Text() + " drawn"};
        }
        float left = drawn.front().area.min.x;
        float right = drawn.front().area.max.x;
        for (const Drawn& each : drawn) {
            left = std::min(left, each.area.min.x);
            right = std::max(right, each.area.max.x);
        }
        const float off = (left + right) / 2 - holder.area.Center().x;
        if (std::abs(off) > 1) {
            return {false, fmt::format("them from {:.0f} to {:.0f}, {:.0f} px off the middle of {}", left, right, off,
                                       Describe(holder))};
        }
        return {true, "them in the middle"};
    };
}

Condition Inside(const Target& target) {
    return [=]() -> Finding {
        const Rect screen = Screen::Bounds();
        for (const Drawn& drawn : DrawnOrFail(target)) {
            if (drawn.area.Intersection(screen) != drawn.area) {
                return {false, Describe(drawn) + ", past the edge"};
            }
        }
        return {true, "all on the screen"};
    };
}

Condition Over(const Target& front, const Target& back) {
    return [=]() -> Finding {
        const auto behind = FirstClash(front, back, [](const Drawn& a, const Drawn& b) {
            const auto inFront = Probe::DrawnOrder(*a.object);
            const auto atBack = Probe::DrawnOrder(*b.object);
            return inFront && atBack && inFront->first <= atBack->last;
        });
        return {!behind, behind ? "the first not wholly in front of the second: " + *behind : "them in front"};
    };
}

} // namespace Play
