/*
 * Stores the latest caption, message and picture, then shares from that store. TryShareMedia fills
 * it and calls ShareMedia, which takes no arguments and can therefore be called again by name to
 * repeat the share.
 */
#include "services/share/SocialShareActions.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "services/share/SocialShareState.h"

namespace Zandoro {
namespace {

using namespace Engine;

RunLocal<Ref<SocialShareActions>> instance;

} // namespace

void SocialShareActions::Describe(Type<SocialShareActions>& type) {
    type.Field("ShareObjects", &SocialShareActions::ShareObjects)
        .Field("DisableShareObjects", &SocialShareActions::DisableShareObjects)
        .State("captionHolder", &SocialShareActions::Caption)
        .Method("ShareMedia", &SocialShareActions::ShareMedia);
}

Ref<SocialShareActions> SocialShareActions::Instance() {
    return *instance;
}

void SocialShareActions::OnCreated() {
    if (!*instance) {
        *instance = this;
    }
}

void SocialShareActions::TryShareMedia(const std::string& caption, const std::string& message, const Bitmap& texture) {
    captionHolder = caption;
    messageHolder = message;
    textureHolder = texture;
    ShareMedia();
}

void SocialShareActions::ShareMedia() const {
    // An empty picture stands for nothing stored yet. Passing one to TryShareMedia also replaces
    // the earlier picture, so later repeats do nothing.
    if (textureHolder.IsEmpty()) {
        return;
    }
    // The caption stays behind for Caption() and is not sent; the empty last argument means no
    // canvas group is hidden afterwards.
    SocialShareState::ShareMedia(messageHolder, textureHolder, {});
}

// The picture is ignored; only the call itself matters.
void SocialShareActions::BFDScreenCallBack(const Bitmap& /*texture*/) const {
    for (const Ref<Object>& shown : DisableShareObjects) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    for (const Ref<Object>& hidden : ShareObjects) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
}

} // namespace Zandoro
