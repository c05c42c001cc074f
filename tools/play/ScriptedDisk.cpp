/*
 * Passes writes on to the real disk unless told to be `full`, when half the bytes are written
 * before it throws: 5 bytes leave 2.
 */
#include "play/ScriptedDisk.h"

namespace Play {

void ScriptedDisk::Write(const std::filesystem::path& file, std::string_view bytes) {
    if (!behaviour || !behaviour->Is("full")) {
        Disk::Write(file, bytes);
        return;
    }
    Disk::Write(file, bytes.substr(0, bytes.size() / 2));
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "cannot write " + file.string());
}

} // namespace Play
