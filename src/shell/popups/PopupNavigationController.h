#pragma once

#include "framework/OrvikToolManager.h"

namespace Zandoro {

/// Opens and closes popups, and keeps them in a stack.
class PopupNavigationController : public OrvikToolManager {};

} // namespace Zandoro
