#pragma once

#include "framework/OrvikToolManager.h"

namespace Zandoro {

/// Sells the store's products and delivers what was bought.
class ToolIAPManager : public OrvikToolManager {};

} // namespace Zandoro
