#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// Remembers the last thing shared, so that it can be shared again.
class SocialShareActions final : public Engine::Component {
public:
    static void Describe(Engine::Type<SocialShareActions>& type);
    /// The first one made.
    static Engine::Ref<SocialShareActions> Instance();

    /// Shares the message and the picture, and keeps all three for `ShareMedia`.
    void TryShareMedia(const std::string& caption, const std::string& message, const Engine::Bitmap& texture);
    /// Shares the last message and picture again; with none yet, nothing.
    void ShareMedia() const;
    /// Shows `DisableShareObjects` and hides `ShareObjects`.
    void BFDScreenCallBack(const Engine::Bitmap& texture) const;

    const std::string& Caption() const { return captionHolder; }

private:
    void OnCreated() override;

    Engine::List<Engine::Ref<Engine::Object>> ShareObjects;
    Engine::List<Engine::Ref<Engine::Object>> DisableShareObjects;
    std::string captionHolder;
    std::string messageHolder;
    Engine::Bitmap textureHolder;
};

} // namespace Zandoro
