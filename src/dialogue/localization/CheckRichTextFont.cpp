/*
 * Logs, for each group of languages, which characters of the selected language's whole text the
 * group's font lacks, when the component starts.
 */
#include "dialogue/localization/CheckRichTextFont.h"

#include "dialogue/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace Lexora {

using namespace Engine;

void CheckRichTextFont::Describe(Type<CheckRichTextFont>& type) {
    type.Field("fonts", &CheckRichTextFont::fonts);
}

std::string CheckRichTextFont::FindMissingChars(std::string_view text, const Font& font) {
    std::u32string missing;
    for (const char32_t character : Utf8::Decode(text)) {
        // The search in missing comes first, so a character already noted is neither added twice
        // nor looked up in the font again.
        if (missing.find(character) == std::u32string::npos && !font.HasCharacter(character)) {
            missing += character;
        }
    }
    return Utf8::Encode(missing);
}

void CheckRichTextFont::OnStarted() {
    for (const auto& [group, font] : fonts) {
        Log::Info("{}: {}", group, FindMissingChars(Localization::GetAllText(), *font));
    }
}

} // namespace Lexora
