#pragma once

#include <string>
#include <string_view>

/// For the content check. In the game a wrong name plays the wrong clip, or none, without a word. Each test says what
/// is wrong with the name, or nothing when it is sound.
namespace Zandoro::SoundNames {

/// An empty name stands for silence.
std::string TestEffect(std::string_view name);
std::string TestMusic(std::string_view name);

} // namespace Zandoro::SoundNames
