#pragma once

namespace Zandoro {

/// Lets content name the developer tools, and the server call the cheats.
void RegisterDeveloperTypes();

} // namespace Zandoro
