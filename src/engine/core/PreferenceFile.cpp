#include "engine/core/PreferenceFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>
#include <vector>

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

/// A file that is JSON but not the preferences' document: a section is missing or is no object. Such a file is as
/// unreadable as a broken one, and for the same reason: it was not written by the game as it stands.
struct Unfit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value that no preference can hold: beyond what its kind holds, or of another kind than its section's. It is
/// refused alone, so that one hand edit, such as a window's size beyond any screen, costs no other value.
struct Refused : std::runtime_error {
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
    throw Refused(fmt::format("the int \"{}\" is {}, which no int holds", key, value.dump()));
}

float RealOf(const std::string& key, const json& value) {
    // Floats are kept as their texts, in the form that every part of the game reads them in.
    if (!value.is_string()) {
        throw Refused(fmt::format("the float \"{}\" is {}, {} where a float's text is expected", key, value.dump(),
                                  value.is_number() ? "a number" : "no text"));
    }
    const std::optional<float> real = Numbers::ParseFloat(value.get<std::string>());
    if (!real || !std::isfinite(*real)) {
        throw Refused(fmt::format("the float \"{}\" is {}, which is no finite float", key, value.dump()));
    }
    return *real;
}

std::string TextOf(const std::string& key, const json& value) {
    if (!value.is_string()) {
        throw Refused(fmt::format("the text \"{}\" is {}", key, value.dump()));
    }
    return value.get<std::string>();
}

/// The values of a document, and what was refused of them.
struct Decoded {
    PreferenceFile::Values values;
    std::vector<std::string> refusals;
};

template <class Convert>
void DecodeSection(const json& document, const char* name, Convert convert, Decoded& decoded) {
    for (const auto& [key, value] : Section(document, name)) {
        try {
            decoded.values[key] = convert(key, value);
        } catch (const Refused& refused) {
            decoded.refusals.emplace_back(refused.what());
        }
    }
}

/// Throws Unfit, or json::exception when the text is not JSON.
Decoded Decode(std::string_view text) {
    const json document = json::parse(text);
    Decoded decoded;
    DecodeSection(document, "ints", WholeOf, decoded);
    DecodeSection(document, "floats", RealOf, decoded);
    DecodeSection(document, "texts", TextOf, decoded);
    return decoded;
}

std::optional<Decoded> TryDecode(std::string_view text, std::string& fault) {
    try {
        return Decode(text);
    } catch (const json::exception&) {
        fault = "it is not whole";
    } catch (const Unfit& unfit) {
        fault = unfit.what();
    }
    return std::nullopt;
}

/// Refuses the start for a file that is a link leading to what cannot be read, naming the file and saying why.
[[noreturn]] void RefuseLink(const fs::path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("The save cannot be kept in {}: {} {}.", file.parent_path().string(),
                                         file.filename().string(), why));
}

[[noreturn]] void RefuseLinkTo(const fs::path& file, std::string_view what) {
    // Where it leads, as far as it can be followed, so that the player is told which file or folder to look at.
    std::error_code unreachable;
    fs::path target = canonical(file, unreachable);
    if (unreachable) {
        target = read_symlink(file, unreachable);
    }
    RefuseLink(file,
               fmt::format("is a link to {}, which {}; the save cannot be read through it", target.string(), what));
}

/// The start is refused when the file is a link that leads to what cannot be read: a folder, a loop of links, or a file
/// that the player may not read. The link is the player's, made to keep the save elsewhere: setting it aside as a
/// damaged file would write the save beside it from then on, where the player never looks, and what it leads to may
/// well be the save, readable again once the player mends it. A link that leads to no file at all is not refused:
/// the save is made where it points.
void RefuseUnreadableLink(const fs::path& file) {
    std::error_code unreachable;
    if (!is_symlink(symlink_status(file, unreachable))) {
        return;
    }
    const fs::file_status led = status(file, unreachable);
    if (unreachable == std::errc::too_many_symbolic_link_levels) {
        RefuseLink(file, "is a loop of links, which leads to no file; remove the link or point it at the save");
    }
    if (led.type() == fs::file_type::not_found) {
        return;
    }
    if (unreachable) {
        RefuseLinkTo(file, fmt::format("cannot be reached ({})", unreachable.message()));
    }
    if (is_directory(led)) {
        RefuseLinkTo(file, "is a folder, not a file");
    }
    try {
        // Without waiting, should it lead to a pipe.
        const FileDescriptor opened(file, O_RDONLY | O_NONBLOCK);
    } catch (const std::system_error& refused) {
        RefuseLinkTo(file, fmt::format("cannot be read ({})", refused.code().message()));
    }
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, Disk& disk)
    : disk(disk), current(folder / "preferences.json"), previous(folder / "preferences.previous.json"),
      instanceLock(folder) {}

PreferenceFile::Values PreferenceFile::Load() {
    readInUse = false;
    if (std::optional<Values> values = LoadOrSetAside(current)) {
        readInUse = true;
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
    if (!exists(previous)) {
        return std::nullopt;
    }
    std::string fault;
    std::optional<Decoded> decoded = TryDecode(Files::Read(previous).value_or(""), fault);
    return decoded ? std::optional(std::move(decoded->values)) : std::nullopt;
}

bool PreferenceFile::HasPrevious() const {
    return exists(previous);
}

void PreferenceFile::KeepPrevious() {
    keepingPrevious = true;
}

std::optional<PreferenceFile::Values> PreferenceFile::LoadOrSetAside(const fs::path& file) {
    RefuseUnreadableLink(file);
    if (!exists(file)) {
        return std::nullopt;
    }
    const std::optional<std::string> read = Files::Read(file);
    if (!read && is_symlink(file)) {
        RefuseLinkTo(file, "cannot be read");
    }
    const std::string text = read.value_or("");
    std::string fault;
    std::optional<Decoded> decoded = TryDecode(text, fault);
    const fs::path aside = Files::FreeName(file.parent_path() / "preferences.damaged.json");
    if (!decoded && is_symlink(file) && Files::Replace(aside, text)) {
        // The link is the player's, and saves go on through it: what it points to is copied aside, and is never made
        // the previous good file, which stays as it is for the rest of the run.
        Log::Error("{} cannot be read, as {}, and a copy of what it links to was set aside as {}", file.string(), fault,
                   aside.filename().string());
        keepingPrevious = true;
        return std::nullopt;
    }
    if (!decoded) {
        disk.Rename(file, aside);
        Log::Error("{} cannot be read, as {}, and was set aside as {}", file.string(), fault,
                   aside.filename().string());
        return std::nullopt;
    }
    if (!decoded->refusals.empty()) {
        for (const std::string& refusal : decoded->refusals) {
            Log::Error("In {}, {}: that value is refused, and the others are used", file.string(), refusal);
        }
        // The file stays in use, so the copy is what keeps the refused values; and what is written from now on lacks
        // them, so it replaces only the file in use.
        if (Files::Replace(aside, text)) {
            Log::Warning("The file as it was is kept as {}", aside.filename().string());
        }
        keepingPrevious = true;
    }
    return std::move(decoded->values);
}

} // namespace Engine
