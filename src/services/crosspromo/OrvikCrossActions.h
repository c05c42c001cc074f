#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Kestrune::NetPromo {

class OrvikCrossInterstatial;

/// Starts the fetch of the promoted titles when the game starts, unless a fresh list is kept.
class OrvikCrossActions final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikCrossActions>& type);
    static Engine::Ref<OrvikCrossActions> Instance();

    /// The game's own name as the maker's service knows it, from the interstitial; empty without one.
    std::string GameName() const;
    /// Posts an empty form to the list's address.
    void GetGames() const;

    /// Puts the picture at `address` on the image, once it has come; a picture that fails leaves the image as it was.
    /// Only http and https addresses are fetched; an address in the game's art folder names one of its own pictures.
    static void SetPicture(const std::string& address, const Engine::Ref<Engine::Image>& image);

private:
    void OnCreated() override;
    Engine::Routine AnnounceCache();

    bool downloadOnEnable = true;
    Engine::Ref<OrvikCrossInterstatial> interstitial;
};

} // namespace Kestrune::NetPromo
