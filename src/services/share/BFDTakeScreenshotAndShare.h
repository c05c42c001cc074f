#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class CanvasGroup;
} // namespace Engine

namespace Zandoro {

/// One capture and share: hides parts of the interface, grabs the screen, flashes, puts everything back and opens the
/// share sheet with a caption. Whatever becomes of the capture, the interface and the camera come back.
class BFDTakeScreenshotAndShare final : public Engine::Component {
public:
    static void Describe(Engine::Type<BFDTakeScreenshotAndShare>& type);

    void TakeScreenshot();
    void TakeRectScreenshot();
    void TakeSecondCameraScreenShot();
    void ImageTaken(const Engine::Bitmap& picture);

    /// One of the screen captions, a blank, and the share text.
    std::string Message() const;
    const std::string& ShareText() const { return toShare; }
    bool IsCapturing() const { return capturing; }

private:
    void OnStarted() override;
    void OnDeactivated() override;

    void Hide();
    void Restore();
    Engine::Routine Finish(Engine::Bitmap picture);
    Engine::Routine SecondCamera();
    Engine::Routine Flash();

    Engine::List<Engine::Ref<Engine::Object>> goToHide;
    Engine::List<Engine::Ref<Engine::Object>> goToShow;
    Engine::List<Engine::Ref<Engine::CanvasGroup>> canvasToHide;
    Engine::Ref<Engine::Object> screeenShotArea;
    std::string toShare;
    Engine::List<std::string> messagesScreen;
    Engine::List<std::string> messagesDiary;
    Engine::Ref<Engine::CanvasGroup> toDisableAtEnd;
    Engine::Ref<Engine::Camera> screenshotCamera;
    Engine::Ref<Engine::Camera> mainCamera;

    bool capturing = false;
    bool hidden = false;
};

} // namespace Zandoro
