/*
 * Works out where objects appear on the screen, in what order they are painted and where a tap
 * would reach them, without sending any event. Two sources feed the answers: a list of painted
 * pieces, rebuilt for each question about drawing, and a HitMap, built for each question about
 * taps and searched at sample points. Both are made after Layout::RefreshAll, so that they rest on
 * current rectangles. Nothing is kept between calls, so an answer holds only for the scene as it
 * stood when asked.
 */
#include "engine/input/Probe.h"

#include "engine/input/Collider.h"
#include "engine/input/HitMap.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sorting.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <array>
#include <map>

namespace Engine::Probe {
namespace {

/// Where to try within a rectangle, along each axis, from the middle outwards.
constexpr std::array samples{0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.06F, 0.94F};

/// Unlike `IsEmpty`, this lets a mere point count.
bool Exists(const Rect& area) {
    // A rectangle from x 10 to x 10 passes, while one whose min.x is 12 and max.x is 10 fails,
    // which is how a cut that leaves nothing is told from one that leaves a line or a point.
    return area.min.x <= area.max.x && area.min.y <= area.max.y;
}

/// The part of the screen in which an area of that object's space appears, if any does.
std::optional<Rect> OnScreen(const Object& object, const Rect& area) {
    // Without a canvas around it the object belongs to the world, and each camera is asked about
    // the object itself rather than about a canvas.
    const Canvas* canvas = Canvas::Around(object);
    std::vector<Affine> views;
    // An overlay's coordinates are screen pixels already, so its view is the default transform.
    if (canvas && canvas->IsOverlay()) {
        views.emplace_back();
    }
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        if (canvas ? canvas->IsSeenBy(*camera) : camera->Sees(object)) {
            views.push_back(camera->WorldToScreen());
        }
    }
    // The first view that shows any of the area decides; parts seen through later cameras are not
    // joined to it.
    for (const Affine& view : views) {
        if (Rect part = view.Bounds(area).Intersection(Screen::Bounds()); Exists(part)) {
            return part;
        }
    }
    return std::nullopt;
}

bool ShowsGraphic(const Object& object) {
    bool shown = false;
    Canvas::All().ForEach([&](const Canvas& canvas) {
        // Canvases count in both directions: one that the object lies on, and one that lies
        // beneath the object in the tree.
        if (!canvas.IsDrawn() || !(object.IsWithin(canvas.Owner()) || canvas.Owner().IsWithin(object))) {
            return;
        }
        canvas.VisitGraphics([&](const Graphic& graphic, const Inherited& inherited) {
            const Object& owner = graphic.Owner();
            // The visit cannot be stopped early, so once something is found, `shown` makes the
            // remaining graphics cheap to pass over and keeps them from overwriting the result.
            if (!shown && owner.IsWithin(object) && inherited.tint.a * graphic.Alpha() > 0) {
                const Rect area = inherited.Clipped(owner.ToWorld().Bounds(graphic.Extent()));
                // A transform without an inverse, such as a scale of zero on one axis, flattens
                // the graphic to a line or point. Exists would accept that, so it is ruled out
                // separately.
                shown = Exists(area) && owner.ToWorld().Inverse() && OnScreen(owner, area);
            }
        });
    });
    return shown;
}

bool Shows(const Ref<Renderer>& renderer) {
    // A canvas is a renderer too, but its graphics are judged one by one in ShowsGraphic, so it
    // must not count as shown merely for being there.
    if (renderer.As<Canvas>() || !renderer->IsActiveAndEnabled() || !renderer->IsDrawn()) {
        return false;
    }
    const Object& owner = renderer->Owner();
    const auto sprite = renderer.As<SpriteRenderer>();
    return owner.ToWorld().Inverse() && OnScreen(owner, sprite ? sprite->WorldBounds() : owner.WorldRect());
}

Rect AreaOf(const Object& object) {
    if (const auto collider = object.Get<Collider>()) {
        return collider->WorldBounds();
    }
    const auto sprite = object.Get<SpriteRenderer>();
    return sprite ? sprite->WorldBounds() : object.WorldRect();
}

/// Who hears of a tap on that object.
Object* ReceiverOf(Object* hit) {
    // The search starts at the object and goes up through its ancestors; callers have to expect
    // null when none of them has such a handler.
    return NearestWith<PointerClickHandler, PointerDownHandler, PointerUpHandler>(hit);
}

/// What a tap at the point lands on: the topmost hit, unless the handler of that one hands taps on to what lies under
/// it, and then the first hit under that handler's object.
Object* ReachedAt(const HitMap& map, Vec2 point) {
    const List<Ref<Object>> hits = map.AllAt(point);
    const Object* passer = nullptr;
    for (const Ref<Object>& hit : hits) {
        // What still belongs to the object that handed the tap on is skipped. With hits Label,
        // Panel, Button, where Label lies in Panel and Panel passes taps on, Label makes Panel the
        // passer, Panel itself is skipped and Button is returned.
        if (passer && hit->IsWithin(*passer)) {
            continue;
        }
        Object* receiver = ReceiverOf(hit.Get());
        const auto passes = [&](const std::unique_ptr<Component>& component) {
            const auto* handler = dynamic_cast<const TapPasser*>(component.get());
            return handler && component->IsActiveAndEnabled() && handler->PassesTapOn(*hit);
        };
        // A hit without a receiver also ends the search: it stops the tap although nobody hears of
        // it.
        if (!receiver || std::ranges::none_of(receiver->Components(), passes)) {
            return hit.Get();
        }
        passer = receiver;
    }
    return nullptr;
}

/// The most central point of the areas whose topmost hit is accepted.
std::optional<Vec2> FindPoint(const HitMap& map, std::span<const Rect> areas,
                              const std::function<bool(Object&)>& accepts) {
    // An area is tried in full, up to 49 points, before the next one, so the order of the areas is
    // an order of preference. The first point is the middle, then the middle row is tried at x
    // 0.35, 0.65 and so on.
    for (const Rect& area : areas) {
        for (const float y : samples) {
            for (const float x : samples) {
                Vec2 point = area.At({x, y});
                if (Object* top = ReachedAt(map, point); top && accepts(*top)) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

/// From back to front, which puts a button's face before the badge on it.
std::vector<Rect> SurfacesWithin(const HitMap& map, const Object& object) {
    std::vector<Rect> areas;
    for (const HitMap::Surface& surface : map.Surfaces()) {
        if (surface.object->IsWithin(object)) {
            areas.push_back(surface.bounds);
        }
    }
    // The map lists its surfaces from the front, so they are turned round here.
    std::ranges::reverse(areas);
    return areas;
}

/// One sprite or graphic as the frame paints it.
struct Piece {
    // Not owned: pieces are used up within the call that gathers them, while the objects stay in
    // place.
    const Object* owner = nullptr;
    Rect area;
    /// Before any clipper trims it.
    Rect whole;
};

void AddSprite(std::vector<Piece>& pieces, const Renderer& renderer, const Affine& view) {
    if (dynamic_cast<const Canvas*>(&renderer) || !renderer.IsActiveAndEnabled() || !renderer.IsDrawn()) {
        return;
    }
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    // A fully transparent sprite yields no piece, and so takes no number in DrawnOrder either.
    if (sprite && sprite->Color().a <= 0) {
        return;
    }
    const Object& owner = renderer.Owner();
    const Rect area = view.Bounds(sprite ? sprite->WorldBounds() : owner.WorldRect());
    pieces.push_back({&owner, area, area});
}

void AddCanvas(std::vector<Piece>& pieces, const Canvas& canvas, const Affine& view) {
    canvas.VisitGraphics([&](const Graphic& graphic, const Inherited& inherited) {
        const Object& owner = graphic.Owner();
        if (inherited.tint.a * graphic.Alpha() <= 0) {
            return;
        }
        // The distortion is applied after the object's own transform, and clipping comes after
        // both, still in the canvas's space; only then does the view map the result to the screen.
        const Rect whole = (inherited.distortion * owner.ToWorld()).Bounds(graphic.Extent());
        const Rect area = inherited.Clipped(whole);
        // The trimmed area decides even for callers that want the whole one: a graphic that is
        // clipped away entirely adds no piece.
        if (Exists(area)) {
            pieces.push_back({&owner, view.Bounds(area), view.Bounds(whole)});
        }
    });
}

void Add(std::vector<Piece>& pieces, const Renderer& renderer, const Affine& view) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(&renderer)) {
        if (canvas->IsActiveAndEnabled() && canvas->IsDrawn()) {
            AddCanvas(pieces, *canvas, view);
        }
    } else {
        AddSprite(pieces, renderer, view);
    }
}

/// Everything that the frame paints now, from the back, in the order in which the frame paints it: each camera's view
/// of the world, then what is drawn over all of them.
std::vector<Piece> PiecesInOrder() {
    Layout::RefreshAll();
    const DrawingOrder order = RenderersInOrder();
    const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
    std::vector<Piece> pieces;
    const auto addSeen = [&](const Camera& camera, const Renderer& renderer) {
        if (!renderer.IsOverlay() && renderer.IsSeenBy(camera)) {
            Add(pieces, renderer, camera.WorldToScreen());
        }
    };
    // With cameras A and B and renderers 1 and 2, the order is A1, A2, B1, B2, since each camera
    // paints its whole view before the next. The screen list below is nested the other way round.
    for (const Ref<Camera>& camera : cameras) {
        for (const Renderer* renderer : order.world) {
            addSeen(*camera, *renderer);
        }
    }
    for (const Renderer* renderer : order.screen) {
        if (renderer->IsOverlay()) {
            Add(pieces, *renderer, Affine{});
            continue;
        }
        for (const Ref<Camera>& camera : cameras) {
            addSeen(*camera, *renderer);
        }
    }
    return pieces;
}

} // namespace

std::optional<Rect> DrawnArea(const Object& object, bool own, Clipping clipping) {
    if (!object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    std::optional<Rect> area;
    for (const Piece& piece : PiecesInOrder()) {
        // Areas from all cameras are joined into one box, which may therefore also span space
        // between them where nothing of the object is drawn.
        if (own ? piece.owner == &object : piece.owner->IsWithin(object)) {
            const Rect& part = clipping == Clipping::Whole ? piece.whole : piece.area;
            area = area ? area->Union(part) : part;
        }
    }
    return area;
}

std::optional<Rect> RectArea(const Object& object) {
    if (!object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    return OnScreen(object, object.ToWorld().Bounds(object.LocalRect()));
}

std::optional<DrawnSpan> DrawnOrder(const Object& object) {
    if (!object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    std::optional<DrawnSpan> span;
    const std::vector<Piece> pieces = PiecesInOrder();
    for (int index = 0; index < std::ssize(pieces); ++index) {
        if (pieces[index].owner->IsWithin(object)) {
            // The first index is kept and the last moves on. Pieces of the object at 2 and 5 give
            // 2 to 5, even if those at 3 and 4 belong to others.
            span = DrawnSpan{span ? span->first : index, index};
        }
    }
    return span;
}

bool IsShown(const Object& object) {
    if (!object.IsActiveInHierarchy()) {
        return false;
    }
    const auto renderers = object.FindAllInChildren<Renderer>();
    // The fallback is for objects with nothing to draw at all. If there is a renderer or graphic
    // that happens to be hidden, the object counts as not shown, whatever its rectangle.
    if (renderers.empty() && !object.FindInChildren<Graphic>()) {
        return OnScreen(object, AreaOf(object)).has_value();
    }
    return std::ranges::any_of(renderers, Shows) || ShowsGraphic(object);
}

Aim AimAt(const Object& object) {
    if (!object.IsActiveInHierarchy()) {
        return {.obstacle = "is inactive"};
    }
    if (!PointerSystem::IsEnabled()) {
        return {.obstacle = "cannot be tapped while the pointer is switched off"};
    }
    Layout::RefreshAll();
    const HitMap map;
    std::vector<Rect> areas = SurfacesWithin(map, object);
    if (areas.empty()) {
        // An object without a surface of its own, such as a label on a button, is aimed at by its
        // place on the screen, where an ancestor may take the tap.
        const auto place = OnScreen(object, AreaOf(object));
        if (!place) {
            return {.obstacle = "is off screen"};
        }
        areas.push_back(*place);
    }

    const Object* receiver = ReceiverOf(const_cast<Object*>(&object));
    // A button nested in the object is its own receiver, so this turns down points on it, while
    // isPart accepts them in the second attempt.
    const auto reachesReceiver = [&](Object& top) { return receiver && ReceiverOf(&top) == receiver; };
    const auto isPart = [&](Object& top) { return top.IsWithin(object); };
    // A row that is a button itself is tapped beside the buttons on it.
    if (const auto point = receiver == &object ? FindPoint(map, areas, reachesReceiver) : std::nullopt) {
        return {.point = point};
    }
    if (const auto point = FindPoint(map, areas, isPart)) {
        return {.point = point};
    }
    // The last resort is an ancestor's surface with the same receiver, such as a button's face
    // behind its label. It needs IsShown, or a hidden label would pass for tappable wherever its
    // button is.
    const auto isBackdrop = [&](Object& top) { return reachesReceiver(top) && object.IsWithin(top); };
    if (const auto point = IsShown(object) ? FindPoint(map, areas, isBackdrop) : std::nullopt) {
        return {.point = point};
    }
    // The reason is taken from one point only, the centre of the rearmost area. An ancestor on top
    // there does not count as cover.
    const Object* top = ReachedAt(map, areas.front().Center());
    const bool covered = top && !object.IsWithin(*top);
    return {.obstacle = covered ? "is covered by " + top->Path() : "takes no taps, or is scrolled out of view"};
}

std::vector<Tappable> Tappables() {
    if (!PointerSystem::IsEnabled()) {
        return {};
    }
    Layout::RefreshAll();
    const HitMap map;
    std::map<const Object*, std::vector<Rect>> areas;
    for (const HitMap::Surface& surface : map.Surfaces()) {
        // Surfaces that nobody handles gather under the null key, which no walked object matches.
        std::vector<Rect>& own = areas[ReceiverOf(surface.object)];
        // Inserting at the front turns the map's order round, so that the rearmost surface is
        // tried first, as in SurfacesWithin.
        own.insert(own.begin(), surface.bounds);
    }

    std::vector<Tappable> found;
    Scenes::Walk(Include::ActiveOnly, [&](Object& object) {
        const auto own = areas.find(&object);
        if (own == areas.end()) {
            return;
        }
        const auto control = object.Get<Control>();
        // A point counts only if the tap ends at this very object, so one covered everywhere, by
        // others or by its own nested buttons, is left out.
        const auto point = FindPoint(map, own->second, [&](Object& top) { return ReceiverOf(&top) == &object; });
        if (point && (!control || control->Responds())) {
            found.push_back({object, *point});
        }
    });
    return found;
}

} // namespace Engine::Probe
