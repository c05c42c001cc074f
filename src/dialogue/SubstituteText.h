#pragma once

#include <string>
#include <string_view>

namespace Flow {
class Flowchart;
}

/// What every line and menu text passes through before the player reads it.
namespace Kestrune::Storyflow::SubstituteText {

/// Fills in `{%Key}` with the localized text, and `{$name}` with the flowchart's private variable or the save variable
/// whose GUID the name holds. What cannot be resolved stays visible as `[%Key]` or `[$name]`. The flowchart may be
/// null.
std::string SubstituteVariables(std::string text, const Flow::Flowchart* flowchart);

/// The first reference of the text that cannot be resolved, as a message; empty when all can.
std::string FindMistake(const std::string& text, const Flow::Flowchart* flowchart);

} // namespace Kestrune::Storyflow::SubstituteText
