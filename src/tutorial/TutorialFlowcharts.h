#pragma once

#include "engine/core/Ref.h"

namespace Flow {
class Flowchart;
}

namespace Zandoro::TutorialFlowcharts {

/// Gramps's, who teaches the first steps. Empty, with a note in the log, when the content has none.
Engine::Ref<Flow::Flowchart> Tutor();
/// The taster's own.
Engine::Ref<Flow::Flowchart> Taster();
/// The first of the taster's child flowcharts, which holds his talk of free play.
Engine::Ref<Flow::Flowchart> TasterTalk();
/// Executes the block when the flowchart is there.
void Execute(const Engine::Ref<Flow::Flowchart>& flowchart, const std::string& block);

} // namespace Zandoro::TutorialFlowcharts
