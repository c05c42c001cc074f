#pragma once

#include "engine/scene/Component.h"
#include "services/crosspromo/CrossPromotionState.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Kestrune::NetPromo {

/// A title's store icon, fetched once the title is known.
class OrvikCrossGameIcon final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossGameIcon>& type);
    void SetTitle(const OrvikGame& title) const;

private:
    Engine::Ref<Engine::Image> image;
};

class OrvikCrossGameName final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossGameName>& type);
    void SetTitle(const OrvikGame& title) const;

private:
    Engine::Ref<Engine::Label> label;
};

/// Its button opens the title's store page, and does nothing else.
class OrvikCrossInstallButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossInstallButton>& type);
    void SetTitle(const OrvikGame& title);
    void InstallGame() const;

private:
    void OnCreated() override;
    void Listen();

    Engine::Ref<Engine::Button> button;
    std::string androidLink;
};

/// One title of a list: its icon, its name and its button.
class OrvikCrossGameEntry final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossGameEntry>& type);
    void SetTitle(const OrvikGame& title);

private:
    std::optional<OrvikGame> game;
    Engine::Ref<OrvikCrossGameIcon> storeIcon;
    Engine::Ref<OrvikCrossGameName> gameName;
    Engine::Ref<OrvikCrossInstallButton> installButton;
};

/// Gives its entries the titles in the list's order, as many as there are of both; an entry left without one hides.
class OrvikCrossList final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossList>& type);

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;
    void OnGames(const Engine::List<OrvikGame>* titles) const;
    void Fill(const Engine::List<OrvikGame>* titles) const;

    Engine::List<Engine::Ref<OrvikCrossGameEntry>> items;
};

} // namespace Kestrune::NetPromo
