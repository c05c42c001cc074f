/*
 * Sets the owner's anchors once, at the start, to the screen's bounds divided by its size.
 */
#include "shell/components/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void SafeArea::OnStarted() {
    Anchoring anchors = Owner().Anchors();
    anchors.anchorMin = Screen::Bounds().min / Screen::Size();
    anchors.anchorMax = Screen::Bounds().max / Screen::Size();
    Owner().SetAnchors(anchors);
}

} // namespace Zandoro
