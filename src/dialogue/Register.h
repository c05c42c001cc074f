#pragma once

namespace Kestrune::Storyflow {

void RegisterDialogueTypes();

} // namespace Kestrune::Storyflow
