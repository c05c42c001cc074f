/*
 * Changes the casing of identifiers and puts objects back to a neutral placement. The text
 * functions build a new string and know only ASCII letters and digits, so other bytes pass through
 * unchanged. The global reset starts with the local one and then cancels the rotation and position
 * that come from the parents.
 */
#include "tyrm/ExtensionMethods.h"

#include "engine/scene/Object.h"

#include <cmath>

namespace Tyrm_Framework::ExtensionMethods {
namespace {

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

char Upper(char letter) {
    return IsLower(letter) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char Lower(char letter) {
    return IsUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// "Level2Boss" breaks into "Level 2 Boss", while a run of capitals such as "HTTP" stays whole.
bool EndsWord(char letter, char next) {
    return (IsDigit(letter) && IsUpper(next)) || (IsLower(letter) && (IsUpper(next) || IsDigit(next)));
}

} // namespace

std::string SplitByCapital(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        // Every capital but a leading one starts a new word, so "MyHTTP" becomes "My H T T P".
        if (IsUpper(letter) && !result.empty()) {
            result += ' ';
        }
        result += letter;
    }
    return result;
}

std::string ToTitleCase(std::string_view text) {
    std::string result;
    for (size_t index = 0; index < text.size(); ++index) {
        // No break is made after the first character, which keeps "iPhone" together as "IPhone".
        if (index > 1 && EndsWord(text[index - 1], text[index])) {
            result += ' ';
        }
        result += index == 0 ? Upper(text[index]) : text[index];
    }
    return result;
}

std::string ToCamelCase(std::string_view text) {
    // The empty case is handled first because `front` needs at least one character.
    return text.empty() ? "" : Lower(text.front()) + std::string(text.substr(1));
}

std::string ToTitleLowerCase(std::string_view text) {
    std::string result;
    for (const char letter : ToTitleCase(text)) {
        if (IsDigit(letter)) {
            result += ' ';
        }
        result += Lower(letter);
    }
    return result;
}

std::string ToPascalCase(std::string_view text) {
    std::string result;
    // Starting from a space makes the first letter count as the start of a word: "red coin"
    // becomes "RedCoin".
    char before = ' ';
    for (const char letter : text) {
        if (before == ' ') {
            result += Upper(letter);
        } else if (letter != ' ') {
            result += letter;
        }
        before = letter;
    }
    return result;
}

void GlobalReset(Engine::Object& object) {
    LocalReset(object);
    // The local rotation is 0 by now, so this axis shows the parents' turn alone. If they add up
    // to 30 degrees, the object gets -30. Read before the local reset, it would include the
    // object's own old rotation.
    const Engine::Vec2 right = object.ToWorld().xAxis;
    object.SetLocalRotation(-glm::degrees(std::atan2(right.y, right.x)));
    object.SetPosition({});
}

void LocalReset(Engine::Object& object) {
    object.SetLocalPosition({});
    object.SetDepth(0);
    object.SetLocalRotation(0);
    object.SetLocalScale({1, 1});
}

} // namespace Tyrm_Framework::ExtensionMethods
