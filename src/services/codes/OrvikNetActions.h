#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "platform/Web.h"

#include <optional>

namespace Engine {
class TextInput;
} // namespace Engine

namespace Kestrune::NetPromo {

enum class eRewardType { GEMS = 0, COINS = 1 };

struct RewardBundle {
    static void Describe(Engine::Type<RewardBundle>& type);

    std::string reward_type;
    int quantity = 0;
};

/// The older claim service's answer. It is shown, and grants nothing.
struct Reward {
    static void Describe(Engine::Type<Reward>& type);

    std::string slug;
    std::string game;
    std::string token;
    std::string status;
    std::string created;
    std::string reply;
    Engine::List<RewardBundle> bundles;
};

/// A word that the older field knows itself; only the word is read.
struct SecretPassword {
    static void Describe(Engine::Type<SecretPassword>& type);

    std::string secret;
    int roomID = 0;
    int secretID = 0;
    Engine::List<int> itemIDs;
    std::string answer;
};

/// What the older claim service answered.
namespace NetState {

Engine::Event<const Reward&>& SuccesfullPromoEvent();
Engine::Event<const std::string&>& FailedPromoEvent();

/// Reads the reply; one that is no answer is told as a failure.
void SuccesfullCall(const std::string& reply);
void FailedCall(const std::string& error);
/// Lower case, without blanks.
std::string SlugKey(std::string_view text);

} // namespace NetState

/// Sends codes to the older claim service. The first one created serves everyone.
class OrvikNetActions final : public Engine::Component {
public:
    static constexpr std::string_view path = "/api/claim-reward";

    static void Describe(Engine::Type<OrvikNetActions>& type);
    /// Empty until one is created.
    static Engine::Ref<OrvikNetActions> instance();

    void CallPromoCode(const std::string& code);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    static void OnPromoLoad(const Platform::Web::Reply& reply);
};

/// The older code field: it shows what the service answers, and knows a few words itself.
class OrvikNetInputField final : public Engine::Component {
public:
    static void Describe(Engine::Type<OrvikNetInputField>& type);

    void CallPromoCode();

private:
    void OnCreated() override;
    void OnActivated() override;
    Engine::Ref<Engine::TextInput> Field();
    void Show(const std::string& text);
    void OnPromoSuccess(const Reward& reward);
    void OnPromoFailed(const std::string& error);

    Engine::List<SecretPassword> secretKeys;
    Engine::Ref<Engine::TextInput> _inputField;
};

} // namespace Kestrune::NetPromo
