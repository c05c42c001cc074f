#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "platform/local/HouseAds.h"
#include "services/ads/ToolAdsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zandoro {
namespace {

using namespace Engine;
using Platform::AdMediation;
using testing::ElementsAre, testing::IsEmpty;

/// Leaves it to the test to raise the events, in whatever order a real mediator might.
struct Mediator final : AdMediation {
    void Init(const Setup& given) override { setup = given; }
    bool IsVideoReady() const override { return ready; }
    void ShowVideo(const std::string&) override { ++videos; }
    // Raises the reward under the default placement, whatever placement ShowVideo was given. It
    // does not close the video; tests raise that event separately.
    void Reward() const { events.videoRewarded.Raise({std::string(defaultPlacement), "Gem", 1}); }

    Setup setup;
    bool ready = true;
    // Counts the videos really asked for, which tells a request that was passed on from one that
    // joined a running video.
    int videos = 0;
};

class Ads : public GameTest {
protected:
    void Start() {
        Open("- {name: Ads, use: Services/Ads}");
        ads = At("Ads")->Get<ToolAdsManager>();
        ads->Init();
    }

    // The callback copies the name, because it runs long after this call has returned.
    void Ask(const std::string& who) {
        const auto note = [this, who](const PlacementReward& reward, bool completed) {
            heard.push_back(completed ? who + " earned " + reward.PlacementName : who + " got nothing");
        };
        ads->ShowVideoAd({&listener, note}, "waveAd");
    }

    Mediator& mediator = AdMediation::Install<Mediator>();
    Ref<ToolAdsManager> ads;
    Tracked listener;
    std::vector<std::string> heard;
};

TEST_F(Ads, TakeARewardUpToASecondAfterTheClose) {
    Start();
    // The manager waits one second after the close: 0.9 still earns the reward, 1.1 comes too
    // late. The two seconds at the end of a round let its outcome settle before the next request.
    for (const double lateness : {0.9, 1.1}) {
        Ask("we");
        mediator.events.videoClosed.Raise();
        Wait(lateness);
        mediator.Reward();
        Wait(2);
    }
    EXPECT_THAT(heard, ElementsAre("we earned waveAd", "we got nothing"));
    EXPECT_FALSE(At("Ads/Loader")->IsActive());
}

TEST_F(Ads, GiveTheOutcomeToTheLatestRequestAndTheVolumeBack) {
    Start();
    Audio::SetMasterVolume(0.5F);
    Ask("first");
    Ask("second");
    // The second request opens no video of its own but replaces the first one's callback, so
    // "first" is never answered.
    EXPECT_EQ(mediator.videos, 1);
    mediator.Reward();
    Wait(2);
    // The reward alone is not enough: until the close nobody hears of it and the sound stays
    // muted.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Audio::MasterVolume(), 0);
    mediator.events.videoClosed.Raise();
    Wait(0.3);
    EXPECT_THAT(heard, ElementsAre("second earned waveAd"));
    // Back to the 0.5 from before the video, not to full volume.
    EXPECT_EQ(Audio::MasterVolume(), 0.5F);
}

TEST_F(Ads, LetACallbackAskForTheNextVideo) {
    Start();
    ads->ShowVideoAd({&listener, [this](const PlacementReward&, bool) { Ask("retry"); }}, "waveAd");
    mediator.events.videoShowFailed.Raise({"no fill"});
    // Still muted, because the retry made inside the failure callback has begun a new video by the
    // time the failure is dealt with.
    EXPECT_EQ(Audio::MasterVolume(), 0);
    mediator.Reward();
    mediator.events.videoClosed.Raise();
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("retry earned waveAd"));
    // Had the retry remembered the muted volume as the one to restore, this would be 0.
    EXPECT_EQ(Audio::MasterVolume(), 1);
}

// A mediator that never opens the video must not leave the loader over the game, nor refuse every later video; one
// that has opened it may play it for as long as it lasts.
TEST_F(Ads, GiveUpOnAVideoThatNeverOpensButNotOnALongOne) {
    Start();
    Ask("we");
    // The loader is still up after 9.5 seconds and gone after 10.5, so the manager gives up in
    // between.
    Wait(9.5);
    EXPECT_TRUE(At("Ads/Loader")->IsActive());
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("we got nothing"));
    EXPECT_FALSE(At("Ads/Loader")->IsActive());
    EXPECT_EQ(Audio::MasterVolume(), 1);

    Ask("we");
    EXPECT_EQ(mediator.videos, 2);
    // From here the limit no longer applies: 30 seconds pass without the request being given up.
    mediator.events.videoOpened.Raise();
    Wait(30);
    mediator.Reward();
    mediator.events.videoClosed.Raise();
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre("we got nothing", "we earned waveAd"));
}

TEST_F(Ads, TellTheMediatorNothingOfAMinorButThat) {
    // Set before Start, since the setup is handed over during Init.
    Preferences::SetInt("PlayerAge", 15);
    Start();
    EXPECT_EQ(mediator.setup.userId, "");
    EXPECT_EQ(mediator.setup.consent, false);
    EXPECT_EQ(mediator.setup.metaData["is_child_directed"], "true");
}

TEST_F(Ads, NoticeAtTheNextPollThatAVideoBecameReady) {
    mediator.ready = false;
    Start();
    int notices = 0;
    ads->onVideoAdAvaible.Add(&listener, [&](bool) { ++notices; });
    Wait(7);
    mediator.ready = true;
    Wait(20);
    // The notice comes with the change to ready, so further polls in the 20 seconds add none.
    EXPECT_EQ(notices, 1);
}

TEST_F(Ads, PayAnOfferwallCreditThroughTheirListener) {
    Start();
    VariableBase* cash = SaveManager::GetPersistentVariableBase("Currency:Currency_1_cash");
    const int before = cash->GetValue<int>();
    // The manager does not choose what to credit: the listener gets the amount and a function to
    // pay with, and names the variable.
    ads->onOfferwallCreditAvaible.Add(&listener,
                                      [&](const ToolAdsManager::Payment& pay, int amount) { pay(cash, amount); });
    ads->OnOfferwallCreditReceived(-5);
    ads->OnOfferwallCreditReceived(40);
    // The negative credit is ignored; had it been paid too, the sum would be 35.
    EXPECT_EQ(cash->GetValue<int>(), before + 40);
}

TEST_F(Ads, ShowTheHouseCardAsAnInterstitialOnceItIsLoaded) {
    // Must come before Start, so that the manager is initialised with the house ads.
    AdMediation::Install<Platform::HouseAds>();
    Start();
    const auto note = [this](const char* what) {
        return Callback<>{&listener, [=, this] { heard.emplace_back(what); }};
    };
    ads->LoadInterstitial(note("loaded"), note("shown"),
                          {&listener, [this](bool closed) { heard.emplace_back(closed ? "closed" : "failed"); }});
    Frame(2);
    ads->ShowInterstitial();
    Wait(6);
    EXPECT_THAT(heard, ElementsAre("loaded", "shown", "closed"));
    // An interstitial that was shown is used up and has to be loaded again.
    EXPECT_FALSE(ads->IsInterstitialAvaible());
}

} // namespace
} // namespace Zandoro
