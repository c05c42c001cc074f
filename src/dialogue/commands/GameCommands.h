#pragma once

#include "flowchart/Command.h"
#include "flowchart/commands/Condition.h"

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Flow {
class Variable;
}

namespace Zandoro {

/// Goes to another restaurant behind the wipe, bringing the listed activities on stage.
class ChangeToScene final : public Flow::Command {
public:
    static void Describe(Engine::Type<ChangeToScene>& type);

private:
    void OnEnter() override;

    int sceneID = 0;
    Engine::List<int> Activities;
};

/// Writes a line to the log, with the flowchart's texts and variables filled in.
class OrvikDebugLog final : public Flow::Command {
public:
    enum class LogType { Info, Warning, Error };

    static void Describe(Engine::Type<OrvikDebugLog>& type);
    std::string_view ShortField() const override { return "_logMessage"; }

private:
    void OnEnter() override;

    std::string _logMessage;
    LogType logType = LogType::Info;
};

/// Chooses the language by its place in the list of languages.
class OrvikSetLanguage final : public Flow::Command {
public:
    static void Describe(Engine::Type<OrvikSetLanguage>& type);
    std::string_view ShortField() const override { return "_languageCode"; }

private:
    void OnEnter() override;

    int _languageCode = 0;
};

/// Only lists, for whoever reads the flowchart, the variables that its block saves; saved variables write themselves.
class OrvikSavePersistetData final : public Flow::Command {
public:
    static void Describe(Engine::Type<OrvikSavePersistetData>& type);
    std::string GetSummary() const override;

private:
    Engine::List<Engine::Ref<Flow::Variable>> variables;
};

/// Draws the story's curtain across the room or back, and goes on when it has moved.
class SetBasicCurtain final : public Flow::Command {
public:
    enum class CurtainMode { Enter, Exit };

    static void Describe(Engine::Type<SetBasicCurtain>& type);
    std::string_view ShortField() const override { return "mode"; }

private:
    void OnEnter() override;
    void OnStopExecuting() override { StopListening(); }
    void OnCurtainDone();
    void StopListening();

    CurtainMode mode = CurtainMode::Enter;
};

/// A branch that runs when the purchase goes through: a product by its catalogue id, or a service by its place in the
/// store.
class TryBuy final : public Flow::Condition {
public:
    static void Describe(Engine::Type<TryBuy>& type);

private:
    bool EvaluateCondition() override;

    Engine::Ref<Kestrune::Inventory::NStoreObject> Store;
    int itemIds = -1;
    bool product = true;
};

} // namespace Zandoro
