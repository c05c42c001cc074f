#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Engine {
class Font;
}

namespace Lexora {

/// For whoever adds a language: tells which characters of a text a font has to borrow from others.
class CheckRichTextFont final : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckRichTextFont>& type);

    /// Each once, in the order first seen.
    static std::string FindMissingChars(std::string_view text, const Engine::Font& font);

private:
    void OnStarted() override;

    /// By the name of their group of languages.
    std::map<std::string, Engine::Ref<Engine::Font>> fonts;
};

} // namespace Lexora
