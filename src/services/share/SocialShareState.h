#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

namespace Engine {
class CanvasGroup;
}

namespace Zandoro {

/// Hands a picture and a text to the system's share sheet.
namespace SocialShareState {

constexpr std::string_view enabledKey = "SOCIAL_SHARE_ENABLED";

/// `afterwards` is hidden once the sheet has answered; `done` hears its answer.
void ShareMedia(const std::string& message, const Engine::Bitmap& picture, Engine::Ref<Engine::CanvasGroup> afterwards,
                std::function<void(const std::string&)> done = {});
bool socialShareEnabled();
void SetSocialShareEnabled(bool enabled);

} // namespace SocialShareState

} // namespace Zandoro
