#pragma once

namespace Kestrune::ZovodUzevodivo {

/// The store's types, the `!var` tag, and its rules for the content check.
void RegisterSaveTypes();

} // namespace Kestrune::ZovodUzevodivo
