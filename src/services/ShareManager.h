#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Zandoro {

class BFDTakeScreenshotAndShare;

/// Shares a picture of the restaurant: the whole screen, a part of it, or what a second camera sees.
class ShareManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ShareManager>& type);

    void TakeFullScreenshoot() const;
    void TakeRectTransformScreenshoot() const;
    void TakeSecondCameraScreenshoot() const;
    /// `id` names the screen that shares, for the report.
    void ShareMediaDefaultMessage(const Engine::Bitmap& picture, int id) const;
    void ShareMediaCustomMessage(const std::string& message, const Engine::Bitmap& picture, int id) const;

private:
    /// `mainScreenshot`, or the scene's capture when content leaves it out.
    Engine::Ref<BFDTakeScreenshotAndShare> Main() const;

    Engine::Ref<BFDTakeScreenshotAndShare> mainScreenshot;
    Engine::Ref<BFDTakeScreenshotAndShare> rectTransform;
    Engine::Ref<BFDTakeScreenshotAndShare> secondCameraBFD;
    Engine::Ref<Engine::Camera> secondCamera;
};

} // namespace Zandoro
