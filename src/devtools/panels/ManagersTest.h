/*
 * Declares a test panel whose handlers are called from three sides: by the ads service when
 * availability changes, by the tester, and by popups when they are answered. The ads handlers
 * check their button or tag before use, so a panel may lack those widgets. The two sound handles
 * are the only values it carries from one press to the next.
 */
#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {
class Sprite;
}

namespace Kestrune::Http {
// A declaration is enough here, because OnPasswordSuccess takes the reply by reference.
struct RewardResponse;
}

namespace Zandoro {

/// Buttons for trying every service by hand: the ads and their surveys, the popups, the sounds, the rate prompt, a
/// notification, the captures, the particles, the inventory and the touch overlay. Nothing in the game calls it.
class ManagersTest final : public Engine::Component {
public:
    static void Describe(Engine::Type<ManagersTest>& type);

    void OnVideoAvaible(bool available);
    void ShowSurveyButton(bool available);
    void ShowHotSurveyTag(bool available);
    void SurveyReward(int amount);

    void CallRateMePopup();
    void CallNotification();
    void TakeScreenshoot();
    void TakePortionShoot();
    void TakeSecondCameraShoot();

    void TestAudioManager();
    void PlayBGM(const std::string& name);
    void StopAll();
    void PlayAdaptiveSoundOne();
    void PlayAdaptiveTwo();

    void ShowVideoAd(const std::string& placementName);
    void ShowInterstitial();
    void ShowOfferwall();
    void ShowSurveyWall();

    void OpenSimpleAlert();
    void OpenAlertByName(const std::string& name);
    void OnAlertButtonPressed();
    void OpenConfirmAlert();
    // Answers both OpenConfirmAlert and GetCountry, as does OnConfirmationAccept.
    void OnConfirmationCancel();
    void OnConfirmationAccept();
    void OnModalConfirm();
    void OpenGeneralPopup(const std::string& name);
    void GetCountry();

    void OnPasswordSuccess(const Kestrune::Http::RewardResponse& reply);
    void OnPasswordError();
    void LogFirEvent() {}
    void LogLoginEvent();
    void TestSpawnParticles();
    void TestSaveManagerOnItem();
    void TestPointers(bool status);

private:
    void OnStarted() override;
    void OnDeactivated() override;
    void ShowAvailability(bool available) const;

    Engine::Ref<Engine::Button> videoAdButton;
    Engine::Ref<Engine::Label> videoAdTitle;
    Engine::Ref<Engine::Button> purchaseButton01;
    Engine::Ref<Engine::Button> purchaseButton02;
    Engine::Ref<Engine::Button> purchaseButton03;
    Engine::Ref<Engine::Button> subscriptionButton;
    Engine::Ref<Engine::Button> surveyButton;
    Engine::Ref<Engine::Object> hotSurveyTag;
    Engine::Ref<Engine::Sprite> targetSprite;
    // Handle from the last PlayAdaptiveSoundOne, or 0 before the first. PlayAdaptiveTwo reads it
    // to learn the time to start from.
    std::uint64_t adaptiveAudio01 = 0;
    std::uint64_t adaptiveAudio02 = 0;
};

} // namespace Zandoro
