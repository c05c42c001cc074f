#pragma once

namespace Lexora {

void RegisterLocalizationTypes();

} // namespace Lexora
