#pragma once

namespace Zandoro {

/// The game manager with its session, rating, overlays and HUD, and the characters' shared components.
void RegisterHubTypes();

} // namespace Zandoro
