#pragma once

namespace Zandoro {

void RegisterTutorialStepTypes();

} // namespace Zandoro
