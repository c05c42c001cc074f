#pragma once

#include "engine/scene/Component.h"
#include "services/crosspromo/CrossPromotionState.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Kestrune::NetPromo {

/// Three banners of the maker's other titles, each drawn once, never the game itself. A banner without a title to show
/// is hidden, so with no titles the panel shows nothing.
class OrvikCrossPromo final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossPromo>& type);

    /// Which titles of the list go on the banners, in order: title 0 first when it is not the game itself, then the
    /// others drawn without replacement, as many as there are banners.
    static std::vector<int> Choose(const Engine::List<OrvikGame>& titles, std::string_view gameName, int banners);

    void ClickBannerPromo(int banner) const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;
    void Show(const Engine::List<OrvikGame>* titles);

    /// The whole banners, hidden while they have no title.
    Engine::List<Engine::Ref<Engine::Object>> banners;
    /// Each banner's picture, which keeps its own art until the title's has come.
    Engine::List<Engine::Ref<Engine::Image>> pictures;
    Engine::List<Engine::Ref<Engine::Label>> names;
    std::string gameName;
    std::vector<std::string> gameNames;
    std::vector<std::string> links;
};

/// Shows its object only while there are titles to promote besides the game itself.
class OrvikCrossPromoOpener final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossPromoOpener>& type);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void Follow(const Engine::List<OrvikGame>* titles) const;

    std::string gameName;
};

} // namespace Kestrune::NetPromo
