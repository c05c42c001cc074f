#pragma once

#include "engine/core/List.h"

#include <string>

namespace Lexora {

/// One language's texts, in the order of the keys.
class LanguageObject {
public:
    void addText(std::string text) { Values.push_back(std::move(text)); }
    /// Empty for a row that it lacks.
    std::string GetText(int row) const { return Values.HasIndex(row) ? Values[row] : std::string(); }
    const Engine::List<std::string>& GetAllTextsList() const { return Values; }
    std::string GetAllTexts() const;
    /// Each distinct character once, in the order first seen.
    std::u32string GetAllCharacters() const;

private:
    Engine::List<std::string> Values;
};

} // namespace Lexora
