#pragma once

namespace Tyrm_Framework {

void RegisterTyrmTypes();

} // namespace Tyrm_Framework
