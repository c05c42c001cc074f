#include "engine/core/PreferenceFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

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

/// A file that is JSON but holds what no preference can: a value that its kind cannot hold, or one in the wrong place.
/// Such a file is as unreadable as a broken one, and for the same reason: it was not written by the game as it stands.
struct Unfit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json::object_t& Section(const json& document, const char* name) {
    const auto section = document.find(name);
    if (section == document.end() || !section->is_object()) {
        throw Unfit(fmt::format("it has no \"{}\"", name));
    }
    return section->get_ref<const json::object_t&>();
}

/// Never converted: 1e40 or 99999999999 would wrap into some other number.
int WholeOf(const std::string& key, const json& value) {
    if (value.is_number_unsigned() && std::in_range<int>(value.get<std::uint64_t>())) {
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer() && !value.is_number_unsigned() && std::in_range<int>(value.get<std::int64_t>())) {
        return static_cast<int>(value.get<std::int64_t>());
    }
    throw Unfit(fmt::format("the int \"{}\" is {}, which no int holds", key, value.dump()));
}

float RealOf(const std::string& key, const json& value) {
    const std::optional<float> real = value.is_string() ? Numbers::ParseFloat(value.get<std::string>()) : std::nullopt;
    if (!real || !std::isfinite(*real)) {
        throw Unfit(fmt::format("the float \"{}\" is {}, which is no finite float", key, value.dump()));
    }
    return *real;
}

std::string TextOf(const std::string& key, const json& value) {
    if (!value.is_string()) {
        throw Unfit(fmt::format("the text \"{}\" is {}", key, value.dump()));
    }
    return value.get<std::string>();
}

/// Throws Unfit, or json::exception when the text is not JSON.
PreferenceFile::Values Decode(std::string_view text) {
    const json document = json::parse(text);
    PreferenceFile::Values values;
    for (const auto& [key, value] : Section(document, "ints")) {
        values[key] = WholeOf(key, value);
    }
    for (const auto& [key, value] : Section(document, "floats")) {
        values[key] = RealOf(key, value);
    }
    for (const auto& [key, value] : Section(document, "texts")) {
        values[key] = TextOf(key, value);
    }
    return values;
}

std::optional<PreferenceFile::Values> TryDecode(const fs::path& file, std::string& fault) {
    try {
        return Decode(Files::Read(file).value_or(""));
    } catch (const json::exception&) {
        fault = "it is not whole";
    } catch (const Unfit& unfit) {
        fault = unfit.what();
    }
    return std::nullopt;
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
    disk.Replace(current, Encode(values), keepingPrevious ? fs::path() : previous);
}

std::optional<PreferenceFile::Values> PreferenceFile::LoadPrevious() const {
    std::string fault;
    return exists(previous) ? TryDecode(previous, fault) : std::nullopt;
}

void PreferenceFile::KeepPrevious() {
    keepingPrevious = true;
}

std::optional<PreferenceFile::Values> PreferenceFile::LoadOrSetAside(const fs::path& file) {
    if (!exists(file)) {
        return std::nullopt;
    }
    std::string fault;
    std::optional<Values> values = TryDecode(file, fault);
    if (!values) {
        const fs::path aside = Files::FreeName(file.parent_path() / "preferences.damaged.json");
        disk.Rename(file, aside);
        Log::Error("{} cannot be read, as {}, and was set aside as {}", file.string(), fault,
                   aside.filename().string());
    }
    return values;
}

} // namespace Engine
