/*
 * Hands a writer's text display over to a typewriter: Reveal starts it at a given position,
 * ShowWholeText skips to the end, and IsTextShown asks whether it has finished. The typewriter
 * must be set, as no call checks for it.
 */
#pragma once

#include "dialogue/dialogs/OrvikStoryflowGlintPlayer.h"
#include "flowchart/dialogs/Writer.h"

namespace Kestrune::Storyflow {

/// A writer that leaves the typing to a typewriter.
class OrvikGlintWriter final : public Flow::Writer {
public:
    static void Describe(Engine::Type<OrvikGlintWriter>& type) {
        type.Base<Writer>().Field("typewriter", &OrvikGlintWriter::typewriter);
    }

    void ShowWholeText() override { typewriter->SkipTypewriter(); }

private:
    void Reveal(int from) override { typewriter->StartShowingText(from); }
    bool IsTextShown() const override { return typewriter->TypewriterFinished(); }

    Engine::Ref<OrvikStoryflowGlintPlayer> typewriter;
};

} // namespace Kestrune::Storyflow
