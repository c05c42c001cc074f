/*
 * Gives graphics their defaults, which are to reach over the object's rectangle and to prefer the
 * size it has, and passes a changed preference on by invalidating the object's FitContent, if it
 * has one.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/FitContent.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("takesTaps", &Graphic::takesTaps);
}

Rect Graphic::Extent() const {
    return Owner().LocalRect();
}

float Graphic::PreferredWidth() const {
    return Owner().Size().x;
}

float Graphic::PreferredHeight(float /*width*/) const {
    return Owner().Size().y;
}

void Graphic::PreferredSizeChanged() const {
    if (const auto fit = Owner().Get<FitContent>()) {
        fit->Invalidate();
    }
}

} // namespace Engine
