#pragma once

namespace Platform {

/// Installs the services that the game and zandoro-play share. Each program adds its own Device and Web.
void InstallLocalServices();

} // namespace Platform
