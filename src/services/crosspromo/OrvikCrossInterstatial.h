#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "services/crosspromo/CrossPromotionState.h"

namespace Engine {
class Image;
}

namespace Kestrune::NetPromo {

/// A whole screen for one of the maker's featured titles, shown once its picture is at hand. The last picture is kept,
/// so that a start without the network still shows it.
class OrvikCrossInterstatial final : public Engine::Component {
public:
    static constexpr std::string_view pictureKey = "ImgIntersitial";

    static void Describe(Engine::Type<OrvikCrossInterstatial>& type);

    /// The featured titles first, then the promoted ones: a draw that falls on the game itself is drawn again, ten
    /// times at most. None when nothing is promoted.
    static std::optional<int> Choose(const Engine::List<OrvikGame>& titles, std::string_view gameName);

    const std::string& GameName() const { return gameName; }
    /// Opens the chosen title's store page.
    void ClickPromo() const;
    void ClickBanner(const std::string& name) const;
    void Close() const;

    static void ShowCrossPromo(const std::string& name);
    static void ClickCrossPromo(const std::string& name);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnGames(const Engine::List<OrvikGame>* titles);
    void DownloadPicture(const std::string& address);
    void PictureFailed();
    void ShowPicture(Engine::Bitmap picture);
    Engine::Routine Showing();

    std::string gameName;
    std::string tutorialFinishedPrefKey;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Object> uiGO;
    double loadingTimeLogo = 2.1;

    std::optional<OrvikGame> title;
    bool configured = false;
    bool hasBeenLoaded = false;
    bool usingMemory = false;
    bool cancelLoad = false;
    bool showing = false;
};

} // namespace Kestrune::NetPromo
