#pragma once

namespace Engine {

void RegisterTextTypes();

} // namespace Engine
