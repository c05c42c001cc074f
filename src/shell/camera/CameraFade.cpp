/*
 * Starts a fade through Orvik's transitions and draws the transition material across the screen
 * while its threshold is above zero.
 */
#include "shell/camera/CameraFade.h"

#include "engine/assets/Assets.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "framework/Orvik.h"
#include "shell/TransitionController.h"
#include "shell/TransitionMaterial.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float coverSeconds = 3;
constexpr float uncoverSeconds = 0.5F;

} // namespace

void CameraFade::Describe(Type<CameraFade>& type) {
    type.Base<Sorted>().Field("fadeMaterial", &CameraFade::fadeMaterial).Method("Fade", &CameraFade::Fade);
}

void CameraFade::OnCreated() {
    if (!fadeMaterial) {
        fadeMaterial = Assets::Load<TransitionMaterial>(TransitionMaterial::path);
    }
}

void CameraFade::Fade() {
    Orvik::Transitions()->FadeIn(coverSeconds, {this, [] { Orvik::Transitions()->FadeOut(uncoverSeconds); }});
}

bool CameraFade::IsDrawn() const {
    // The material is tested as well because Draw dereferences it.
    return fadeMaterial && fadeMaterial->threshold > 0;
}

void CameraFade::Draw(const Painter& painter) {
    const float density = Screen::Density();
    // The scale and the division cancel out: at density 2, a screen 1920 wide is drawn 960 wide at
    // twice the size.
    fadeMaterial->Draw(painter.At(Affine::From({}, 0, Vec2(density))), Screen::Size() / density);
}

} // namespace Zandoro
