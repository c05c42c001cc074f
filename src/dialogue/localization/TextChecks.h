#pragma once

#include "dialogue/localization/IndexObject.h"
#include "dialogue/localization/ParametersObject.h"
#include "dialogue/localization/TextSheet.h"

/// What the content check asks of texts and their keys.
namespace Lexora::TextChecks {

/// Each says what is wrong, or nothing.
std::string TestKey(std::string_view key);
std::string TestKeysIn(std::string_view text);

/// Every key is written once and in every language, each with the same placeholders, and names only what exists.
void TestSheets(const Engine::List<Engine::Ref<TextSheet>>& sheets, const IndexObject& index,
                const ParametersObject& parameters, Engine::Problems& problems);

} // namespace Lexora::TextChecks
