#pragma once

#include "framework/OrvikToolManager.h"

namespace Zandoro {

/// Guards and opens the developer tools.
class CheatsManager : public OrvikToolManager {};

} // namespace Zandoro
