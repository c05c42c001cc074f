/*
 * Encodes a picture as PNG for the platform's share call and relays the answer. It also keeps an
 * on/off setting in the preferences, cached for the run; ShareMedia does not consult it.
 */
#include "services/share/SocialShareState.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Share.h"

namespace Zandoro::SocialShareState {
namespace {

using namespace Engine;

RunLocal<std::optional<bool>> enabled;

} // namespace

void ShareMedia(const std::string& message, const Bitmap& picture, Ref<CanvasGroup> afterwards,
                std::function<void(const std::string&)> done) {
    // On this path `done` is not called and `afterwards` stays visible, so a caller must not wait
    // for an answer.
    if (picture.IsEmpty()) {
        Log::Warning("There is no picture to share");
        return;
    }
    // The callback owns its copies of `afterwards` and `done`, so an answer may come after this
    // function has returned.
    Platform::Share::Current().ShareMedia(
        {.title = "", .text = message, .png = ImageFiles::EncodePng(picture), .fileName = "Image.png", .link = ""},
        [afterwards, done = std::move(done)](const std::string& result) {
            if (afterwards) {
                afterwards->SetAlpha(0);
                afterwards->SetInteractable(false);
            }
            if (done) {
                done(result);
            }
        });
}

bool socialShareEnabled() {
    // An empty optional means the setting has not been read yet. A missing key is stored as 0, so
    // sharing starts off, and any stored value but 1 counts as off.
    if (!enabled->has_value()) {
        if (!Preferences::HasKey(enabledKey)) {
            Preferences::SetInt(enabledKey, 0);
        }
        *enabled = Preferences::GetInt(enabledKey) == 1;
    }
    return **enabled;
}

void SetSocialShareEnabled(bool on) {
    *enabled = on;
    Preferences::SetInt(enabledKey, on ? 1 : 0);
}

} // namespace Zandoro::SocialShareState
