#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Lets buttons show and hide objects. The back key hides its own target too.
class HideShowGO final : public Engine::Component {
public:
    static void Describe(Engine::Type<HideShowGO>& type);

    void ShowGO() const { ShowObject(goToHideOnEscape); }
    void HideGo() const { HideObject(goToHideOnEscape); }
    static void ShowObject(const Engine::Ref<Engine::Object>& object);
    static void HideObject(const Engine::Ref<Engine::Object>& object);

private:
    void OnFrame() override;

    Engine::Ref<Engine::Object> goToHideOnEscape;
};

} // namespace Zandoro
