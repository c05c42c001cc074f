/*
 * Runs one capture at a time and passes the picture to SocialShareState with a caption. The two
 * screen captures hide the interface, ask ScreenTaker for a picture and carry on in ImageTaken and
 * Finish; the second-camera capture runs as its own routine and leaves the interface as it is. The
 * flag `capturing` turns away new requests until the running one has ended, while `hidden` records
 * whether Restore has interface changes to undo. Deactivation in the middle of a capture also goes
 * through Restore.
 */
#include "services/share/BFDTakeScreenshotAndShare.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "services/KeysFile.h"
#include "services/share/ScreenTaker.h"
#include "services/share/SocialShareState.h"
#include "shell/components/FlashEffect.h"

namespace Zandoro {

using namespace Engine;

void BFDTakeScreenshotAndShare::Describe(Type<BFDTakeScreenshotAndShare>& type) {
    type.Field("goToHide", &BFDTakeScreenshotAndShare::goToHide)
        .Field("goToShow", &BFDTakeScreenshotAndShare::goToShow)
        .Field("canvasToHide", &BFDTakeScreenshotAndShare::canvasToHide)
        .Field("screeenShotArea", &BFDTakeScreenshotAndShare::screeenShotArea)
        .Field("toShare", &BFDTakeScreenshotAndShare::toShare)
        .Field("toDisableAtEnd", &BFDTakeScreenshotAndShare::toDisableAtEnd)
        .Field("screenshotCamera", &BFDTakeScreenshotAndShare::screenshotCamera)
        .Method("TakeScreenshot", &BFDTakeScreenshotAndShare::TakeScreenshot)
        .Method("TakeRectScreenshot", &BFDTakeScreenshotAndShare::TakeRectScreenshot)
        .Method("TakeSecondCameraScreenShot", &BFDTakeScreenshotAndShare::TakeSecondCameraScreenShot);
}

void BFDTakeScreenshotAndShare::OnStarted() {
    // A share text set on the component wins; the default from KeysFile only fills an empty one.
    if (toShare.empty()) {
        toShare = Kestrune::ZovodUzevodivo::KeysFile::DefaultShareText.Value();
    }
    messagesScreen.clear();
    messagesDiary.clear();
    // The keys count from 1, so this loads Share_Screen_1 to Share_Screen_5.
    for (int caption = 1; caption <= 5; ++caption) {
        messagesScreen.push_back(Localization::Get("Share_Screen_" + std::to_string(caption)));
    }
    for (int caption = 1; caption <= 3; ++caption) {
        messagesDiary.push_back(Localization::Get("Share_Diary_" + std::to_string(caption)));
    }
    mainCamera = Camera::Main();
}

void BFDTakeScreenshotAndShare::OnDeactivated() {
    // A capture cut short must not leave the interface hidden or the wrong camera on.
    if (capturing) {
        Restore();
        capturing = false;
    }
}

std::string BFDTakeScreenshotAndShare::Message() const {
    // The empty check avoids indexing a list with no entries, as before OnStarted has run; the
    // message is then a blank followed by the share text.
    const std::string caption = messagesScreen.empty() ? "" : messagesScreen[Random::Range(0, messagesScreen.Count())];
    return caption + " " + toShare;
}

void BFDTakeScreenshotAndShare::Hide() {
    hidden = true;
    for (const Ref<Object>& each : goToHide) {
        if (each) {
            each->SetActive(false);
        }
    }
    for (const Ref<Object>& each : goToShow) {
        if (each) {
            each->SetActive(true);
        }
    }
    for (const Ref<CanvasGroup>& group : canvasToHide) {
        if (group) {
            group->SetAlpha(0);
            group->SetInteractable(false);
        }
    }
}

void BFDTakeScreenshotAndShare::Restore() {
    // The exchange makes a second call skip this block. It also protects the second-camera path,
    // which does not call Hide: without the check, its Restore would switch on goToHide and switch
    // off goToShow although nothing had been changed. The states written are fixed, not
    // remembered, so goToHide ends active and the canvas groups end at alpha 1 whatever they were
    // before.
    if (std::exchange(hidden, false)) {
        for (const Ref<Object>& each : goToHide) {
            if (each) {
                each->SetActive(true);
            }
        }
        for (const Ref<Object>& each : goToShow) {
            if (each) {
                each->SetActive(false);
            }
        }
        for (const Ref<CanvasGroup>& group : canvasToHide) {
            if (group) {
                group->SetAlpha(1);
                group->SetInteractable(true);
            }
        }
    }
    // Outside the `hidden` check because SecondCamera switches this camera on without calling
    // Hide.
    if (screenshotCamera) {
        screenshotCamera->Owner().SetActive(false);
    }
    if (mainCamera) {
        mainCamera->SetEnabled(true);
    }
}

void BFDTakeScreenshotAndShare::TakeScreenshot() {
    const Ref<ScreenTaker> taker = ScreenTaker::Instance();
    // The taker is checked before anything is hidden: with no taker no picture would arrive, and
    // ImageTaken is what leads to Restore.
    if (capturing || !taker) {
        return;
    }
    capturing = true;
    Hide();
    taker->CaptureScreen({this, &BFDTakeScreenshotAndShare::ImageTaken});
}

void BFDTakeScreenshotAndShare::TakeRectScreenshot() {
    const Ref<ScreenTaker> taker = ScreenTaker::Instance();
    // The area is dereferenced below, so a missing one ends the request here, before the interface
    // changes.
    if (capturing || !taker || !screeenShotArea) {
        return;
    }
    capturing = true;
    Hide();
    taker->CaptureRect(*screeenShotArea, {this, &BFDTakeScreenshotAndShare::ImageTaken});
}

void BFDTakeScreenshotAndShare::ImageTaken(const Bitmap& picture) {
    StartRoutine(Finish(picture));
}

Routine BFDTakeScreenshotAndShare::Flash() {
    if (const Ref<FlashEffect> flash = FlashEffect::Instance()) {
        // The flash runs as a routine of the FlashEffect itself, and this one waits for it. With
        // no FlashEffect the wait ends at once and the capture goes on without a flash.
        co_await flash->StartRoutine(flash->MakeFlashCo());
    }
}

// The picture is taken by value because the routine outlives the call to ImageTaken, whose
// reference may be gone after the first wait.
Routine BFDTakeScreenshotAndShare::Finish(Bitmap picture) {
    co_await StartRoutine(Flash());
    // Restoring comes before the empty check, so a failed capture brings the interface back too
    // and frees the component for the next request.
    Restore();
    capturing = false;
    if (picture.IsEmpty()) {
        Log::Warning("The screen could not be captured");
        co_return;
    }
    SocialShareState::ShareMedia(Message(), picture, toDisableAtEnd);
}

void BFDTakeScreenshotAndShare::TakeSecondCameraScreenShot() {
    if (capturing || !screenshotCamera) {
        return;
    }
    capturing = true;
    StartRoutine(SecondCamera());
}

// Relies on TakeSecondCameraScreenShot having checked screenshotCamera.
Routine BFDTakeScreenshotAndShare::SecondCamera() {
    screenshotCamera->Owner().SetActive(true);
    co_await StartRoutine(Flash());
    co_await EndOfFrame();
    const Bitmap picture = Rendering::CaptureCamera(*screenshotCamera);
    Restore();
    capturing = false;
    if (!picture.IsEmpty()) {
        // Unlike Finish, this passes no canvas group, so nothing is faded out once the share has
        // been answered.
        SocialShareState::ShareMedia(Message(), picture, nullptr);
    }
}

} // namespace Zandoro
