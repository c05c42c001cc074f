/*
 * Starts screen captures through `BFDTakeScreenshotAndShare` components and passes finished
 * pictures on to be shared. The three capture methods take no picture as argument and return none;
 * a picture comes back in through the two `ShareMedia` methods, which end in one call to
 * `SocialShareState` and one analytics event.
 */
#include "services/ShareManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/share/BFDTakeScreenshotAndShare.h"
#include "services/share/SocialShareState.h"

namespace Zandoro {

using namespace Engine;

void ShareManager::Describe(Type<ShareManager>& type) {
    type.Field("mainScreenshot", &ShareManager::mainScreenshot)
        .Field("rectTransform", &ShareManager::rectTransform)
        .Field("secondCameraBFD", &ShareManager::secondCameraBFD)
        .Field("secondCamera", &ShareManager::secondCamera)
        .Method("TakeFullScreenshoot", &ShareManager::TakeFullScreenshoot)
        .Method("TakeRectTransformScreenshoot", &ShareManager::TakeRectTransformScreenshoot)
        .Method("TakeSecondCameraScreenshoot", &ShareManager::TakeSecondCameraScreenshoot);
}

// Searches the scene anew on each call while `mainScreenshot` is unset, and can still come back
// empty, so callers check the result.
Ref<BFDTakeScreenshotAndShare> ShareManager::Main() const {
    return mainScreenshot ? mainScreenshot : Scenes::Find<BFDTakeScreenshotAndShare>();
}

void ShareManager::TakeFullScreenshoot() const {
    if (const Ref<BFDTakeScreenshotAndShare> capture = Main()) {
        capture->TakeScreenshot();
    }
}

// `rectTransform` is a capture component too, despite its name. There is no fallback to `Main`
// here: unset, the call does nothing.
void ShareManager::TakeRectTransformScreenshoot() const {
    if (rectTransform) {
        rectTransform->TakeRectScreenshot();
    }
}

void ShareManager::TakeSecondCameraScreenshoot() const {
    // Both references are checked before a camera is touched, so a missing one leaves the view as
    // it was.
    if (!secondCameraBFD || !secondCamera) {
        return;
    }
    secondCamera->Owner().SetActive(true);
    if (const Ref<Camera> main = Camera::Main()) {
        main->SetEnabled(false);
    }
    // Comes last, once the second camera's object is active and the main camera is disabled.
    secondCameraBFD->TakeSecondCameraScreenShot();
}

void ShareManager::ShareMediaDefaultMessage(const Bitmap& picture, int id) const {
    const Ref<BFDTakeScreenshotAndShare> capture = Main();
    // With no capture in the scene the picture is still shared, with an empty message.
    ShareMediaCustomMessage(capture ? capture->ShareText() : "", picture, id);
}

void ShareManager::ShareMediaCustomMessage(const std::string& message, const Bitmap& picture, int id) const {
    SocialShareState::ShareMedia(message, picture, nullptr);
    AnalyticsServiceManager::SendEvents("ShareIntent", {{"UIToShare", id}});
}

} // namespace Zandoro
