#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/Web.h"
#include "services/codes/RewardResponse.h"

namespace Engine {
class Button;
class TextInput;
} // namespace Engine

namespace Kestrune::Http {

/// A field for codes, and its button.
class HttpPasswordRequest : public Engine::Component {
public:
    static void Describe(Engine::Type<HttpPasswordRequest>& type);

    /// Sends the field's code to both services.
    void OnButtonClick();

    Engine::Event<const RewardResponse&, const std::string&> OnSuccessCheat;
    Engine::Event<const RewardResponse&, const std::string&> OnFailCheat;

protected:
    void OnCreated() override;
    virtual void OnSuccess(const Platform::Web::Reply& reply, const std::string& code);
    virtual void OnSuccessNew(const Platform::Web::Reply& reply, const std::string& code);
    std::string FieldText() const;
    void SetFieldText(const std::string& text);

    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::TextInput> _inputField;
    /// The answer that the field shows, until the player types.
    std::string shownAnswer;
};

/// A code field that knows some codes itself: those on its cheat list, and the developers' access code.
class PasswordsControllerBase : public HttpPasswordRequest {
public:
    static void Describe(Engine::Type<PasswordsControllerBase>& type);

    virtual void OnRewardSuccess(const RewardResponse& response, const std::string& code) = 0;
    virtual void OnRewardFail(const RewardResponse& response, const std::string& code) = 0;
    /// On the cheat list, compared exactly; the access code always is.
    virtual bool IsCheat(const std::string& code) const;
    virtual void OnRewardFailed(const std::string& error) = 0;

protected:
    Engine::List<std::string> cheats;
};

/// The settings' code field. A reward code pays once per device, as it was typed; the access code opens the developer
/// tools; every other code also goes to the remote cheats.
class ZandoroPasswordController final : public PasswordsControllerBase {
public:
    static constexpr std::string_view usedKey = "CodesUsed";

    static void Describe(Engine::Type<ZandoroPasswordController>& type);
    /// Whether the code is a whole entry of "CodesUsed".
    static bool WasUsed(const std::string& code);

    void SendReward();

    void OnRewardSuccess(const RewardResponse& response, const std::string& code) override;
    void OnRewardFail(const RewardResponse& response, const std::string& code) override;
    void OnRewardFailed(const std::string& error) override;

private:
    void OnCreated() override;
    void OpenCheats() const;
};

} // namespace Kestrune::Http

namespace Zandoro {
using Kestrune::Http::ZandoroPasswordController;
}
