/*
 * Gives the scene tests a component that records its callbacks, and a fixture that opens a small
 * family of them. The notes and the reactions to them are shared by all witnesses, so the order of
 * callbacks across objects can be compared. A reaction is set before the callback it waits for,
 * and taking the notes clears the list for the next check.
 */
#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/WiredEvent.h"
#include "support/EngineTest.h"

#include <map>

enum class Mood { Calm, Cross = 4, Wild = 1024 };

/// Notes each of its callbacks as "Object.callback", and then does what the test has set for that one.
class Witness final : public Engine::Component {
public:
    using Notes = std::vector<std::string>;

    // The names given here are the ones scene files and delayed calls use, such as Witness.Note.
    // Unlike the fields, visits is state, and a copy starts again at 0.
    static void Describe(Engine::Type<Witness>& type) {
        type.Field("number", &Witness::number)
            .Field("mood", &Witness::mood)
            .Field("friends", &Witness::friends)
            .Field("onPoke", &Witness::onPoke)
            .State("visits", &Witness::visits)
            .Method("Note", &Witness::Note)
            .Method("Visit", &Witness::Visit);
    }

    static Notes Take() { return std::exchange(*notes, {}); }
    // A second reaction for the same note replaces the first.
    static void When(const std::string& note, std::function<void()> reaction) {
        (*reactions)[note] = std::move(reaction);
    }

    void Note(const std::string& what) {
        const std::string note = Owner().Name() + "." + what;
        // Written before the reaction runs, so the note stays even if the reaction throws.
        notes->push_back(note);
        // Extracting takes the reaction out of the map before it is called. It therefore runs
        // once, may set another for the same note, and stays alive while it runs.
        if (const auto reaction = reactions->extract(note)) {
            reaction.mapped()();
        }
    }
    void Visit() { ++visits; }

    int number = 0;
    Mood mood = Mood::Calm;
    Engine::List<Engine::Ref<Witness>> friends;
    Engine::WiredEvent<> onPoke;
    int visits = 0;

private:
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("on"); }
    void OnStarted() override { Note("started"); }
    // Counts frames and leaves no note, so the lists compared in tests do not grow with the number
    // of frames.
    void OnFrame() override { Visit(); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    inline static Engine::RunLocal<Notes> notes;
    inline static Engine::RunLocal<std::map<std::string, std::function<void()>>> reactions;
};

class WitnessTest : public EngineTest {
protected:
    WitnessTest() { Engine::Register<Witness>(); }

    /// A with the children B and C, each with a witness; started, and nothing noted yet.
    void OpenFamily() {
        Open("- {name: A, components: {Witness: }, children: [{name: B, components: {Witness: }}, "
             "{name: C, components: {Witness: }}]}");
        // Starts all three, which also leaves each with one visit.
        Frame();
        Witness::Take();
    }

    static Engine::Ref<Witness> WitnessAt(std::string_view path) { return At(path)->Get<Witness>(); }
};
