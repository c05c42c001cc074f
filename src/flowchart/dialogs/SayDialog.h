#pragma once

#include "engine/scene/Object.h"
#include "flowchart/dialogs/Line.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Flow {

class Flowchart;
class Writer;

/// The box in which lines are shown, one at a time. It activates its object for a line, and deactivates it once it has
/// faded. A line said while another is open completes that one's text, and waits for it to be dismissed.
class SayDialog : public Engine::Component {
public:
    static void Describe(Engine::Type<SayDialog>& type);

    /// Dismisses every say dialog that is open.
    static void DismissAll();

    virtual void Say(Line line);
    /// From the call of `Say` until the last line has ended.
    bool IsWriting() const { return !lines.empty(); }

    /// Forgets the command's line; if that was the one on screen, the dialog goes on to the next or closes.
    void Withdraw(const Command& command);
    /// Drops all lines without completing them, and lets the dialog close.
    void Dismiss();
    /// The same, and clears the text.
    void Stop();

    virtual void SetCharacter(const Engine::Ref<Character>& character);
    /// Without a name there is no name box.
    void SetCharacterName(const std::string& name, Engine::Color color);
    void SetCharacterName(const std::string& name);
    Writer& GetWriter() const;

protected:
    /// The frame's step of showing and fading.
    virtual void UpdateAlpha() = 0;
    /// Whether it is time to fade: its last line asked for that, and no other has followed for a moment.
    bool ShouldFade() const { return !IsWriting() && fadeWhenDone && fadeCoolDownTimer <= 0; }
    float FadeDuration() const { return fadeDuration; }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnLateFrame() override;
    void BeginLine();
    void EndLine();
    void CloseOthers() const;
    void OnCutShort(const Flowchart& flowchart);

    Engine::Ref<Engine::Object> nameBox;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Image> characterImage;
    float fadeDuration = 0.2F;
    bool closeOtherDialogs = true;

    /// The first is on screen.
    Engine::List<Line> lines;
    Engine::Ref<Flowchart> lastFlowchart;
    bool fadeWhenDone = true;
    float fadeCoolDownTimer = 0;
};

} // namespace Flow
