#pragma once

namespace Flow {

void RegisterFlowchartTypes();

} // namespace Flow
