#pragma once

namespace Zandoro {

void RegisterStaffTypes();

} // namespace Zandoro
