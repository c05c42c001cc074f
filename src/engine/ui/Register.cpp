/*
 * Registers the components of the interface, and the colliders with them, under one call. Base
 * classes such as Graphic, LayoutGroup and LineLayout are left out, because they cannot be created
 * by themselves.
 */
#include "engine/ui/Register.h"

#include "engine/input/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Dimmer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FitContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterInterfaceTypes() {
    Register<BoxCollider, CircleCollider>();
    Register<Canvas, CanvasGroup, CanvasParticles, Clipper, Dimmer, Image, Label>();
    Register<Button, Dropdown, Scrollbar, ScrollView, Slider, TextInput, Toggle>();
    // LayoutItem is no layout, but it is declared with LayoutGroup and tells one how to treat a
    // child.
    Register<ColumnLayout, FitContent, GridLayout, LayoutItem, RowLayout>();
}

} // namespace Engine
