#pragma once

#include "shell/popups/AlertPopup.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Zandoro {

/// Whoever waits for a notification to be over.
class IPopupHandler {
public:
    virtual ~IPopupHandler() = default;
    virtual void OnPopupFinish() = 0;
};

enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

struct NotificationData {
    std::string localizedText;
    Engine::Ref<Engine::Sprite> icon;
    /// In game seconds.
    float waitTime = 0;
    Engine::Ref<IPopupHandler> command;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

/// A message with a picture, which can hold its button back for a while or end by itself.
class NotificationPopup final : public AlertPopup {
public:
    static void Describe(Engine::Type<NotificationPopup>& type);

    void Configure(const NotificationData& data);

private:
    Engine::Routine HoldButtonBack(float seconds, StoryAlertOpenMode mode);

    Engine::Ref<Engine::Image> iconRenderer;
    Engine::Ref<IPopupHandler> callerCommand;
};

} // namespace Zandoro
