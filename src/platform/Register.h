#pragma once

namespace Platform {

void RegisterPlatformTypes();

} // namespace Platform
