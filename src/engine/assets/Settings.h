#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Hosts, keys, tokens and access codes. The content's settings.yaml declares each with its default; nested keys are
/// joined by dots. Mistakes throw a ContentError that names the key and never the value, which may be a secret.
namespace Engine::Settings {

/// Throws for a key that the content does not declare.
const std::string& Get(std::string_view key);
bool Has(std::string_view key);
void Set(std::string_view key, std::string value);

/// Applies the user's own settings.yaml from the XDG config folder, or another such file, if it exists.
void ApplyUserFile();
void ApplyFile(const std::filesystem::path& file);
/// Applies "KEY=VALUE", as given to --set.
void Apply(std::string_view assignment);

} // namespace Engine::Settings
