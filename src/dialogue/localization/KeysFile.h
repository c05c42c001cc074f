#pragma once

#include "engine/assets/Assets.h"
#include "engine/text/Font.h"

/// The names under which screens ask for a language's font. content/Fonts/ByLanguage says which font each one is.
namespace Languages::KeysFile {

constexpr std::string_view MainFont = "Relay-Bold SDF";
constexpr std::string_view Russian = "Bitter-Bold SDF";
constexpr std::string_view Chinesse = "DroidSansFallback SDF";
constexpr std::string_view Korean = "Typo_DodamM SDF";
constexpr std::string_view Thai = "TH-Kodchasal-Regular SDF";
constexpr std::string_view Japan = "Boku2-Bold SDF";

inline Engine::Ref<Engine::Font> Load(std::string_view name) {
    return Engine::Assets::Load<Engine::Font>("Fonts/ByLanguage#" + std::string(name));
}

} // namespace Languages::KeysFile
