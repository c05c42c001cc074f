#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
} // namespace Engine

namespace Zandoro {

/// The full-screen announcement of something unlocked: its picture, a title for its kind and a line under that, or
/// the name of what it is. It stays until the player taps it away, and a dialogue can wait for that.
class UnlockBFD final : public Engine::Component {
public:
    static void Describe(Engine::Type<UnlockBFD>& type);

    /// With a name's text key, the picture is named.
    void SetBfd(BfdType type, const Engine::Ref<Engine::Sprite>& sprite, const std::string& nameKey = {});
    /// The line under the title of the next employee.
    void SetEmployeeNameKey(std::string key) { employeeNameKey = std::move(key); }
    /// The animation calls this at its end.
    void SetOnDone() const;

    /// Raised once the overlay is hidden, so a handler may show it again.
    Engine::Event<> OnBfdDone;

private:
    void OnDeactivated() override;

    std::string TitleKey(BfdType type) const;

    Engine::Ref<Engine::Object> bfd;
    Engine::Ref<Engine::Image> unlockedItem;
    Engine::List<Engine::Ref<Engine::Label>> titleTexts;
    Engine::List<Engine::Ref<Engine::Label>> storeTexts;
    Engine::Ref<Engine::Label> itemName;
    std::string newEmployeeKey;
    std::string newOutfitKey;
    std::string newIngredientKey;
    std::string newFurnitureKey;
    std::string availableKey;
    std::string employeeNameKey;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::CanvasGroup> cGroup;
};

} // namespace Zandoro
