/*
 * Keeps the text keys in the order they were added, together with a map from each key to its
 * position, which serves as the row number in the language and parameter tables.
 */
#include "dialogue/localization/IndexObject.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Lexora {

using namespace Engine;

void LanguageDefinition::Describe(Type<LanguageDefinition>& type) {
    type.Field("languageCode", &LanguageDefinition::languageCode)
        .Field("languageEnName", &LanguageDefinition::languageEnName)
        .Field("languageOrig", &LanguageDefinition::languageOrig)
        .Field("languageDirection", &LanguageDefinition::languageDirection)
        .Field("fontTTF", &LanguageDefinition::fontTTF)
        .Field("fontRichText", &LanguageDefinition::fontRichText);
}

void IndexObject::Describe(Type<IndexObject>& type) {
    type.Field("Language", &IndexObject::Language);
}

bool IndexObject::AddKey(const std::string& key) {
    // The count is taken before the key is appended, so the first key gets row 0. A repeated key
    // leaves both containers unchanged.
    if (!rows.emplace(key, keys.Count()).second) {
        Log::Info("Key {} already exist", key);
        return false;
    }
    keys.push_back(key);
    return true;
}

int IndexObject::GetKey(std::string_view key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? -1 : found->second;
}

} // namespace Lexora
