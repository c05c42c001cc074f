#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Zandoro {

class RateMeUI;

/// Decides when to ask the player for a rating: first after two hours, then after six hours or more and more than five
/// launches, never once the player has said so, and again for a new major or minor version that the player rated.
class RateMeManager : public Engine::Component {
public:
    struct Settings {
        static void Describe(Engine::Type<Settings>& type);

        int ShowFirstPromptAfterHours() const { return showFirstPromptAfterHours; }
        int SuccessivePromptAfterHours() const { return successivePromptAfterHours; }
        int SuccessivePromptAfterLaunches() const { return successivePromptAfterLaunches; }

        int showFirstPromptAfterHours = 2;
        int successivePromptAfterHours = 6;
        int successivePromptAfterLaunches = 5;
    };

    static constexpr std::string_view showAfterKey = "RateManager_ShowPrompAfter";
    static constexpr std::string_view lastShownKey = "RateManager_PromptLastShown";
    static constexpr std::string_view firstLaunchKey = "RateManager_IsFirstTimeLaunch";
    static constexpr std::string_view usageKey = "RateManager_AppUsageCount";
    static constexpr std::string_view dontShowKey = "RateManager_DontShow";
    static constexpr std::string_view ratedVersionKey = "RateManager_VersionLastRated";
    /// When the dialog was last on screen, by whatever asked for it.
    static constexpr std::string_view lastAskedKey = "RateManager_LastAsked";

    static void Describe(Engine::Type<RateMeManager>& type);

    void AskForReview();
    /// Whatever the launches, unless the player asked never to be asked, rated this version, or saw the dialog less
    /// than `successivePromptAfterHours` ago.
    void AskForNextReview();
    void AskForReviewNow();
    bool CanAskForReview() const;
    static bool IsFirstTimeLaunch();
    static int GetAppUsageCount();

    const Engine::Ref<RateMeUI>& GetRateMeUI() const { return rateMeUI; }
    bool HasCustomProjectBehaviour() const { return hasCustomProjectBehaviour; }

    void OnRemindMeLaterButtonPress();
    void OnRateItButtonPress();
    void DontShowAgainButtonPress();

    /// Whether two versions differ in their major or minor number; text up to the second dot.
    static bool MajorMinorDiffers(std::string_view rated, std::string_view current);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnPause(bool paused) override;
    Engine::Routine AskAtEndOfFrame();
    void ShowDialog();
    static bool RatedThisVersion();
    bool AskedLately() const;
    bool TooSoonForTheFirst() const;
    void Interactive(bool on) const;
    /// The decision itself; the caller saves what it stored.
    bool Decide() const;

    Settings settings;
    Engine::Ref<RateMeUI> rateMeUI;
    bool hasCustomProjectBehaviour = false;
    std::string rateMePopupName = "RateUsPopup";
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool buttonsBound = false;
};

} // namespace Zandoro
