#include "engine/core/PreferenceFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Floats are written as text, because JSON has no infinities.
std::string Encode(const PreferenceFile::Values& values) {
    json document{{"ints", json::object()}, {"floats", json::object()}, {"texts", json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int>(&value)) {
            document["ints"][key] = *whole;
        } else if (const auto* real = std::get_if<float>(&value)) {
            document["floats"][key] = fmt::format("{}", *real);
        } else {
            document["texts"][key] = std::get<std::string>(value);
        }
    }
    return document.dump(1, ' ', false, json::error_handler_t::replace);
}

std::optional<PreferenceFile::Values> Decode(std::string_view text) {
    try {
        const json document = json::parse(text);
        PreferenceFile::Values values;
        for (const auto& [key, value] : document.at("ints").get_ref<const json::object_t&>()) {
            values[key] = value.get<int>();
        }
        for (const auto& [key, value] : document.at("floats").get_ref<const json::object_t&>()) {
            const std::optional<float> real = Numbers::ParseFloat(value.get<std::string>());
            if (!real) {
                return std::nullopt;
            }
            values[key] = *real;
        }
        for (const auto& [key, value] : document.at("texts").get_ref<const json::object_t&>()) {
            values[key] = value.get<std::string>();
        }
        return values;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, Disk& disk)
    : disk(disk), current(folder / "preferences.json"), previous(folder / "preferences.previous.json"),
      instanceLock(folder) {}

PreferenceFile::Values PreferenceFile::Load() {
    if (std::optional<Values> values = LoadOrSetAside(current)) {
        return std::move(*values);
    }
    return LoadOrSetAside(previous).value_or(Values());
}

void PreferenceFile::Save(const Values& values) {
    if (instanceLock.Renew()) {
        Log::Warning("{} was removed while the game ran; it was made again to hold the save",
                     current.parent_path().string());
    }
    disk.Replace(current, Encode(values), previous);
}

std::optional<PreferenceFile::Values> PreferenceFile::LoadOrSetAside(const fs::path& file) {
    if (!exists(file)) {
        return std::nullopt;
    }
    std::optional<Values> values = Decode(Files::Read(file).value_or(""));
    if (!values) {
        const fs::path aside = Files::FreeName(file.parent_path() / "preferences.damaged.json");
        disk.Rename(file, aside);
        Log::Error("{} cannot be read and was set aside as {}", file.string(), aside.filename().string());
    }
    return values;
}

} // namespace Engine
