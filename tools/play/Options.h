#pragma once

#include "engine/core/BuildPaths.h"
#include "engine/core/DateTime.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GraphicsDevice.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Play {

/// The circumstances that a script is played in.
struct Options {
    /// Takes one option by its command-line name, without the dashes. Throws a ScriptError.
    void Set(std::string_view name, const std::string& value);

    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    std::filesystem::path content = Engine::BuildPaths::SourceRoot() / "content";
    std::vector<std::filesystem::path> overlays;
    std::uint64_t seed = 1;
    Engine::DateTime now{2027, 3, 1, 12};
    Engine::TimeSpan utcOffset = Engine::TimeSpan::FromHours(-5);
    Engine::Pixels size{1280, 720};
    /// Each "KEY=VALUE".
    std::vector<std::string> settings;
    std::string locale = "en-US";
    bool printsLog = false;
    /// Where painted art is kept between runs, as the game keeps it in the user's cache; empty for none, so that every
    /// run paints its art.
    std::filesystem::path artCache;
    /// When set, each run draws every frame on a device that this makes, with art painted ahead as in the game.
    /// Otherwise only screenshots are drawn, offscreen.
    std::function<std::unique_ptr<Engine::GraphicsDevice>()> device;
};

/// A path that a script gives, which is from the repository's root.
std::filesystem::path FromRoot(const std::filesystem::path& path);

} // namespace Play
