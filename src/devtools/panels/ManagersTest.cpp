/*
 * Drives the game's services from a test panel and reports the results in popups or the log. On
 * start the panel puts its widgets into a known state and subscribes to the ads service, whose
 * events then switch them. The other handlers fetch their service from Orvik when called, so that
 * service must exist by then. The confirmation handlers form a chain in which accepting one popup
 * pushes the next, until the last closes them all. The two adaptive tracks read each other's
 * handle, so that one can start from the time of the other.
 */
#include "devtools/panels/ManagersTest.h"

#include "devtools/panels/PointerInput.h"
#include "economy/inventory/InventoriesRecord.h"
#include "economy/inventory/InventoryItemBase.h"
#include "economy/inventory/InventoryRecordBase.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Orvik.h"
#include "services/NotificationManager.h"
#include "services/RateMeManager.h"
#include "services/ShareManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/codes/RewardResponse.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/ParticleController.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/ModalWithClosePopup.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {

using namespace Engine;
using Kestrune::Particles::eParticleTarget;

namespace {

constexpr int notificationDelaySeconds = 30;
constexpr int particleCount = 10;
constexpr float particleDelaySeconds = 0.05f;
// Looked up among the Items by TestSaveManagerOnItem, which only logs a warning when there is no
// such item.
constexpr int testItemId = 2;
// What the store reports as the player's country; the tester sees it in a popup.
constexpr std::string_view storeCountryCode = "USA";
constexpr std::string_view loremIpsum = "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod "
                                        "tempor incididunt ut labore et dolore magna aliqua.";

// Fetches the controller afresh on each call and dereferences it at once, so the popup service
// must already exist.
PopupNavigationController& Popups() {
    return *Orvik::PopUp();
}

// Leaves a missing label alone, so a popup without a cancel title, for example, can still be
// filled in and shown.
void SetText(const Ref<Label>& label, std::string_view text) {
    if (label) {
        label->SetText(std::string(text));
    }
}

} // namespace

void ManagersTest::Describe(Type<ManagersTest>& type) {
    using Panel = ManagersTest;
    // The Field entries are references that the panel does not assign itself; the State entries
    // are the two sound handles that it writes while running. The quoted names are independent of
    // the C++ identifiers, so renaming a member does not change its registered name.
    type.Field("videoAdButton", &Panel::videoAdButton)
        .Field("videoAdTitle", &Panel::videoAdTitle)
        .Field("purchaseButton01", &Panel::purchaseButton01)
        .Field("purchaseButton02", &Panel::purchaseButton02)
        .Field("purchaseButton03", &Panel::purchaseButton03)
        .Field("subscriptionButton", &Panel::subscriptionButton)
        .Field("surveyButton", &Panel::surveyButton)
        .Field("hotSurveyTag", &Panel::hotSurveyTag)
        .Field("targetSprite", &Panel::targetSprite)
        .State("adaptiveAudio01", &Panel::adaptiveAudio01)
        .State("adaptiveAudio02", &Panel::adaptiveAudio02)
        .Method("OnVideoAvaible", &Panel::OnVideoAvaible)
        .Method("ShowSurveyButton", &Panel::ShowSurveyButton)
        .Method("ShowHotSurveyTag", &Panel::ShowHotSurveyTag)
        .Method("SurveyReward", &Panel::SurveyReward)
        .Method("CallRateMePopup", &Panel::CallRateMePopup)
        .Method("CallNotification", &Panel::CallNotification)
        .Method("TakeScreenshoot", &Panel::TakeScreenshoot)
        .Method("TakePortionShoot", &Panel::TakePortionShoot)
        .Method("TakeSecondCameraShoot", &Panel::TakeSecondCameraShoot)
        .Method("TestAudioManager", &Panel::TestAudioManager)
        .Method("PlayBGM", &Panel::PlayBGM)
        .Method("StopAll", &Panel::StopAll)
        .Method("PlayAdaptiveSoundOne", &Panel::PlayAdaptiveSoundOne)
        .Method("PlayAdaptiveTwo", &Panel::PlayAdaptiveTwo)
        .Method("ShowVideoAd", &Panel::ShowVideoAd)
        .Method("ShowInterstitial", &Panel::ShowInterstitial)
        .Method("ShowOfferwall", &Panel::ShowOfferwall)
        .Method("ShowSurveyWall", &Panel::ShowSurveyWall)
        .Method("OpenSimpleAlert", &Panel::OpenSimpleAlert)
        .Method("OpenAlertByName", &Panel::OpenAlertByName)
        .Method("OnAlertButtonPressed", &Panel::OnAlertButtonPressed)
        .Method("OpenConfirmAlert", &Panel::OpenConfirmAlert)
        .Method("OnConfirmationCancel", &Panel::OnConfirmationCancel)
        .Method("OnConfirmationAccept", &Panel::OnConfirmationAccept)
        .Method("OnModalConfirm", &Panel::OnModalConfirm)
        .Method("OpenGeneralPopup", &Panel::OpenGeneralPopup)
        .Method("GetCountry", &Panel::GetCountry)
        .Method("OnPasswordError", &Panel::OnPasswordError)
        .Method("LogFirEvent", &Panel::LogFirEvent)
        .Method("LogLoginEvent", &Panel::LogLoginEvent)
        .Method("TestSpawnParticles", &Panel::TestSpawnParticles)
        .Method("TestSaveManagerOnItem", &Panel::TestSaveManagerOnItem)
        .Method("TestPointers", &Panel::TestPointers);
}

void ManagersTest::OnStarted() {
    const Ref<ToolAdsManager> ads = Orvik::Ads();
    // Button and title are treated as a pair: when either is absent, neither is touched here. The
    // title shows the present state at once, while the button waits for OnVideoAvaible to enable
    // it.
    if (videoAdButton && videoAdTitle) {
        videoAdButton->SetInteractable(false);
        // Without an ads service the && stops before the call, and the title reads "Reward Avaible
        // : False".
        ShowAvailability(ads && ads->IsAdAvaible());
    }
    // Each play passes on the other track's handle, so both need a defined value before the first
    // play. 0 means that the track has not been played yet.
    adaptiveAudio01 = 0;
    adaptiveAudio02 = 0;
    if (ads) {
        ads->onVideoAdAvaible.Add(this, &ManagersTest::OnVideoAvaible);
        ads->onSurveyAvailable.Add(this, &ManagersTest::ShowSurveyButton);
        ads->onHotSurveyAvailable.Add(this, &ManagersTest::ShowHotSurveyTag);
        ads->onSurveyRewardReceived.Add(this, &ManagersTest::SurveyReward);
    } else {
        Log::Warning("{} finds no ads to try", Owner().Name());
    }
    // The survey button stays off until ShowSurveyButton is told of a survey, and the tag below
    // stays hidden until ShowHotSurveyTag shows it.
    if (surveyButton) {
        surveyButton->SetInteractable(false);
    }
    if (hotSurveyTag) {
        hotSurveyTag->SetActive(false);
    }
    Log::Info("{} Play Music", Owner().Name());
}

void ManagersTest::OnDeactivated() {
    if (const Ref<ToolAdsManager> ads = Orvik::Ads()) {
        ads->onVideoAdAvaible.Remove(this, &ManagersTest::OnVideoAvaible);
    }
}

void ManagersTest::ShowAvailability(bool available) const {
    // The flag is spelled out by hand, because fmt would print a bool in lower case.
    SetText(videoAdTitle, fmt::format("Reward Avaible : {}", available ? "True" : "False"));
}

void ManagersTest::OnVideoAvaible(bool available) {
    // Only the button is checked here, since SetText already skips a missing title.
    if (videoAdButton) {
        videoAdButton->SetInteractable(available);
        ShowAvailability(available);
    }
}

void ManagersTest::ShowSurveyButton(bool available) {
    if (surveyButton) {
        surveyButton->SetInteractable(available);
    }
}

void ManagersTest::ShowHotSurveyTag(bool available) {
    if (hotSurveyTag) {
        hotSurveyTag->SetActive(available);
    }
}

void ManagersTest::SurveyReward(int amount) {
    // The amount is only logged. Nothing is added to an inventory here.
    Log::Info("Survey rewarded: {}", amount);
}

void ManagersTest::CallRateMePopup() {
    Orvik::RateMe()->AskForReviewNow();
}

void ManagersTest::CallNotification() {
    // Each call asks for another notification with the same texts and the same delay of 30.
    // Nothing here cancels an earlier one.
    Orvik::Notifications()->CreateNotification(notificationDelaySeconds, "Custom Notification 01", "Zovoduzevodivo",
                                               "daily_notify", "");
}

void ManagersTest::TakeScreenshoot() {
    Orvik::Share()->TakeFullScreenshoot();
}

void ManagersTest::TakePortionShoot() {
    Orvik::Share()->TakeRectTransformScreenshoot();
}

void ManagersTest::TakeSecondCameraShoot() {
    Orvik::Share()->TakeSecondCameraScreenshoot();
}

void ManagersTest::TestAudioManager() {
    // Names a collection and not a sound, so the choice within it is left to the audio manager.
    Orvik::AudioManager()->PlaySoundFromCollection(ACollectionType::Miaus);
}

void ManagersTest::PlayBGM(const std::string& name) {
    Orvik::AudioManager()->PlayMusic(name, 0);
}

void ManagersTest::StopAll() {
    // Both adaptive handles keep their values, so a later PlayAdaptiveSoundOne still passes on the
    // last handle of track two.
    Orvik::AudioManager()->StopMusic();
}

void ManagersTest::PlayAdaptiveSoundOne() {
    ToolAudioManager& audio = *Orvik::AudioManager();
    // Asks for track one with the current time of track two, so that a switch keeps its place in
    // the music: with track two at 12 s, 12 s is passed. The returned handle is kept for
    // PlayAdaptiveTwo, which does the same the other way round.
    adaptiveAudio01 = audio.PlayAdaptiveSound("Adaptive01", audio.GetCurrentTimeForAdaptiveAudio(adaptiveAudio02), true,
                                              adaptiveAudio02);
}

void ManagersTest::PlayAdaptiveTwo() {
    ToolAudioManager& audio = *Orvik::AudioManager();
    // Until track one has been played, the handle passed on here is still 0.
    adaptiveAudio02 = audio.PlayAdaptiveSound("Adaptive02", audio.GetCurrentTimeForAdaptiveAudio(adaptiveAudio01), true,
                                              adaptiveAudio01);
}

void ManagersTest::ShowVideoAd(const std::string& placementName) {
    // The callback logs whether the ad was completed and ignores the PlacementReward, so this
    // handler itself pays nothing out.
    Orvik::Ads()->ShowVideoAd(
        {this,
         [](const PlacementReward&, bool completed) { Log::Info("Video Reward: {}", completed ? "True" : "False"); }},
        placementName);
}

void ManagersTest::ShowInterstitial() {
    // Each of the three callbacks writes its own line, so the log shows the order in which the
    // service calls them. The flag given on closing is ignored.
    Orvik::Ads()->LoadInterstitial({this, [] { Log::Info("Interstitial Loaded!"); }},
                                   {this, [] { Log::Info("Interstitial Reward!"); }},
                                   {this, [](bool) { Log::Info("Interstitial Closed!"); }});
}

void ManagersTest::ShowOfferwall() {
    Orvik::Ads()->ShowOfferwall();
}

void ManagersTest::ShowSurveyWall() {
    Orvik::Ads()->LoadSurvey({this, [] { Log::Info("Interstitial Reward!"); }},
                             {this, [] { Log::Info("Interstitial Closed!"); }});
}

void ManagersTest::OpenSimpleAlert() {
    if (const Ref<ModalPopup> alert = Popups().GetPopup<ModalPopup>("LanguageModalPopup")) {
        // Set before the push, so that the opening itself can already be logged.
        alert->SetOpenCloseCallbacks({this, [] { Log::Info("On Alert Opened"); }},
                                     {this, [] { Log::Info("On Alert Closed"); }});
        // Accepting goes straight to the controller's pop, whereas OpenAlertByName goes through a
        // handler of this panel.
        alert->SetOnAccept(Popups().PopCallback());
        Popups().PushNavigationItem(alert);
    }
}

void ManagersTest::OpenAlertByName(const std::string& name) {
    // When GetPopup gives null, nothing is opened and nothing is logged.
    if (const Ref<ModalPopup> alert = Popups().GetPopup<ModalPopup>(name)) {
        alert->SetOnAccept({this, &ManagersTest::OnAlertButtonPressed});
        Popups().PushNavigationItem(alert);
    }
}

void ManagersTest::OnAlertButtonPressed() {
    // Pops whatever is on top, which is the alert as long as nothing has been pushed over it.
    Popups().PopNavigationItem();
}

void ManagersTest::OpenConfirmAlert() {
    if (const Ref<ConfirmationPopup> question = Popups().GetPopup<ConfirmationPopup>()) {
        // First step of the chain: Yes leads through OnConfirmationAccept to a modal dialog and on
        // to OnModalConfirm, while No only pops this question. Handlers and texts are set on each
        // opening, because GetCountry and OnModalConfirm ask for the same popup type with other
        // contents.
        question->SetOnAccept({this, &ManagersTest::OnConfirmationAccept});
        question->SetOnCancel({this, &ManagersTest::OnConfirmationCancel});
        SetText(question->Title(), "Anuncio");
        SetText(question->Message(), "¿Quieres ver un anuncio?");
        SetText(question->CancelTitle(), "No");
        SetText(question->AcceptTitle(), "Yes");
        Popups().PushNavigationItem(question);
    }
}

void ManagersTest::OnConfirmationCancel() {
    Log::Info("Confirmation Cancel");
    Popups().PopNavigationItem();
}

void ManagersTest::OnConfirmationAccept() {
    // The accepted question is not popped, so the modal goes on top of it. By the end of the chain
    // the pushes add up to question, modal, question.
    if (const Ref<ModalPopup> modal = Popups().GetPopup<ModalPopup>()) {
        modal->SetOpenCloseCallbacks({this, [] { Log::Info("Modal on Open"); }},
                                     {this, [] { Log::Info("Modal on Close"); }});
        modal->SetOnAccept({this, &ManagersTest::OnModalConfirm});
        SetText(modal->Title(), "Modal Dialog");
        SetText(modal->Message(), loremIpsum);
        Popups().PushNavigationItem(modal);
    }
}

void ManagersTest::OnModalConfirm() {
    if (const Ref<ConfirmationPopup> question = Popups().GetPopup<ConfirmationPopup>()) {
        // Either answer ends the chain by closing everything. A single pop would take off this
        // question and leave the earlier popups open.
        question->SetOnAccept({this, [] { Orvik::PopUp()->CloseAll(); }});
        question->SetOnCancel({this, [] { Orvik::PopUp()->CloseAll(); }});
        Popups().PushNavigationItem(question);
        // Empty callbacks take the place of any that were set on this popup before.
        question->SetOpenCloseCallbacks({}, {});
        SetText(question->Title(), "From Resources");
        SetText(question->Message(), "Item dinamicaly instantiated from resources");
        SetText(question->AcceptTitle(), "OK");
        SetText(question->CancelTitle(), "Buuu");
    }
}

void ManagersTest::OpenGeneralPopup(const std::string& name) {
    if (const Ref<ModalWithClosePopup> popup = Popups().GetPopup<ModalWithClosePopup>(name)) {
        // Accept and close both pop, so either button leads back to what was open before.
        popup->SetOnAccept(Popups().PopCallback());
        popup->SetonClose(Popups().PopCallback());
        Popups().PushNavigationItem(popup);
    }
}

void ManagersTest::GetCountry() {
    if (const Ref<ConfirmationPopup> question = Popups().GetPopup<ConfirmationPopup>()) {
        // The handlers are those of OpenConfirmAlert, so Yes goes on to the modal dialog here too,
        // and No pops the question.
        question->SetOnAccept({this, &ManagersTest::OnConfirmationAccept});
        question->SetOnCancel({this, &ManagersTest::OnConfirmationCancel});
        SetText(question->Title(), "Pais");
        // Shows the fixed constant; no store is asked.
        SetText(question->Message(), storeCountryCode);
        SetText(question->CancelTitle(), "No");
        SetText(question->AcceptTitle(), "Yes");
        Popups().PushNavigationItem(question);
    }
}

void ManagersTest::OnPasswordSuccess(const Kestrune::Http::RewardResponse& reply) {
    // Reading bundle 0 needs at least one bundle, so an empty answer ends here. Of an answer with
    // three bundles, only the first is logged.
    if (reply.bundles.Count() == 0) {
        Log::Warning("The reward answer has no bundle");
        return;
    }
    const Kestrune::Http::RewardResponseData& first = reply.bundles[0];
    Log::Info("Success : {}", first.reward_name);
    Log::Info("Quantity : {}", first.quantity);
    Log::Info("Message : {}", first.reply);
}

void ManagersTest::OnPasswordError() {
    Log::Info("Password Error");
}

void ManagersTest::LogLoginEvent() {
    // The service is fetched only once analytics is initialized. A login event logged earlier is
    // dropped and not kept for later.
    if (AnalyticsServiceManager::AnalyticsInitialized()) {
        Orvik::AnalyticsService()->EventLogin();
    }
}

void ManagersTest::TestSpawnParticles() {
    using Kestrune::Particles::ParticleController;
    // The panel's own place is converted from world to canvas space before it is handed over.
    Orvik::ParticleController()->SpawnBunch(particleCount, ParticleController::transformWorldToCanvas(Owner()),
                                            targetSprite, eParticleTarget::coins, particleDelaySeconds);
}

void ManagersTest::TestSaveManagerOnItem() {
    using namespace Kestrune::Inventory;
    const Ref<InventoryRecordBase> items = InventoriesRecord::GetInventoryDictionary(eInventoryType::Items);
    // A missing inventory makes the item null as well, so the one check below covers both cases.
    const Ref<InventoryItemBase> item = items ? items->GetItemById(testItemId) : nullptr;
    if (!item) {
        Log::Warning("There is no item {} among the Items", testItemId);
        return;
    }
    // The stored count is read before and after the addition, so the log shows whether the save
    // worked: with 5 units stored, it reads 5 and then 6. The added unit is not taken back, so
    // repeated runs keep raising the count.
    Log::Info("Last value {}", item->GetUnitsFromSaveManager());
    item->AddPersistent(1);
    Log::Info("New Value {}", item->GetUnitsFromSaveManager());
}

void ManagersTest::TestPointers(bool status) {
    // The second argument is false for either status, so the overlay comes up without its FPS
    // text. The overlay must have started before this is called, since SetActive works on the
    // started instance.
    PointerInput::SetActive(status, false);
}

} // namespace Zandoro
