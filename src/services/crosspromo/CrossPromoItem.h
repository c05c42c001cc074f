#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "framework/save/PersistentVariable.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Kestrune::NetPromo {

/// A gift for trying another of the maker's games: the first visit to its store page gives a random outfit or piece of
/// furniture. An entry without a store page hides itself.
class CrossPromoItem final : public Engine::Component {
public:
    static void Describe(Engine::Type<CrossPromoItem>& type);

    bool HasLink() const;
    bool IsClaimed() const { return crossPromoVar.Value() == 1; }
    void ClickCrossPromo();
    void OnPromoRedeemed() const;

private:
    void OnActivated() override;
    void OnStarted() override;
    Engine::Routine ShowCheckmark();

    std::string AndroidLink;
    std::string iOSLink;
    std::string iOSCHINALink;
    Zandoro::PersistentVariable<int> crossPromoVar;
    Zandoro::BfdType giftType = Zandoro::BfdType::Outfit;
    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<Engine::Sprite> clothing;
    Engine::Ref<Engine::Sprite> furniture;
    Engine::Ref<Engine::Object> checkmark;
};

/// The popup of gifts. Closing it wakes the HUD again.
class PopupCrossPromoManager final : public Zandoro::ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupCrossPromoManager>& type);
    /// Whether one of the popup's entries has a store page to visit.
    static bool HasAnyLink(const Engine::Object& popup);

    void OnCloseButton() override;
};

/// Shows its object only while the gift popup that it opens has an entry with a store page.
class CrossPromoGiftsOpener final : public Engine::Component {
public:
    static void Describe(Engine::Type<CrossPromoGiftsOpener>& type);

private:
    void OnStarted() override;

    Engine::Ref<Engine::Object> popup;
};

} // namespace Kestrune::NetPromo
