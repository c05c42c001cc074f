#pragma once

#include "dialogue/ParameterDictionaries.h"
#include "flowchart/Command.h"
#include "flowchart/Data.h"

namespace Zandoro {

// Events that a dialogue reports. Each goes straight on.

/// To the engine analytics, with no parameters, if the player agrees.
class SendAnalytic final : public Flow::Command {
public:
    static void Describe(Engine::Type<SendAnalytic>& type);
    std::string_view ShortField() const override { return "eventName"; }

private:
    void OnEnter() override;

    std::string eventName;
};

/// To the engine analytics and the analytics service, with parameters of three kinds.
class SendServiceAnalitics final : public Flow::Command {
public:
    static void Describe(Engine::Type<SendServiceAnalitics>& type);

private:
    void OnEnter() override;

    Flow::StringData eventName;
    Kestrune::Storyflow::StringVariablesDictionary stringParameters;
    Kestrune::Storyflow::IntVariablesDictionary intParameters;
    Kestrune::Storyflow::FloatVariablesDictionary floatParameters;
};

/// The first tap on the first line of the game: how long the player took to get there.
class SendIntroAnalytic final : public Flow::Command {
    void OnEnter() override;
};

/// To the attribution service, which no consent gate holds back.
class SendAttributionAnalitics final : public Flow::Command {
public:
    static void Describe(Engine::Type<SendAttributionAnalitics>& type);

private:
    void OnEnter() override;

    Flow::StringData eventName;
    Flow::StringData eventGoogleID;
    Flow::StringData eventAppleID;
    Kestrune::Storyflow::StringVariablesDictionary partnerParameters;
};

/// To the engine analytics alone, whose own switches still count.
class SendEngineAnalitic final : public Flow::Command {
public:
    static void Describe(Engine::Type<SendEngineAnalitic>& type);
    std::string_view ShortField() const override { return "eventName"; }

private:
    void OnEnter() override;

    Flow::StringData eventName;
};

} // namespace Zandoro
