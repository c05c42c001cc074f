/*
 * Names, locates and reads the files behind snapshot records. FileNameFor makes a name from a
 * time, Location turns a record's name into a path in the snapshot folder, and GetJSON reads the
 * save from there. The index lies beside that folder, not in it.
 */
#include "devtools/snapshots/SnapShot.h"

#include "engine/core/Files.h"
#include "engine/core/Type.h"

namespace Zandoro {

using namespace Engine;

void SnapShot::Describe(Type<SnapShot>& type) {
    type.Field("idServer", &SnapShot::idServer)
        .Field("branch", &SnapShot::branch)
        .Field("timestamp", &SnapShot::timestamp)
        .Field("file", &SnapShot::file)
        .Field("type", &SnapShot::type)
        .Field("author", &SnapShot::author)
        .Field("prevFile", &SnapShot::prevFile)
        .Field("nextFile", &SnapShot::nextFile)
        .Field("name", &SnapShot::name)
        .Field("description", &SnapShot::description)
        .Field("important", &SnapShot::important)
        .Field("version", &SnapShot::version)
        .Field("os", &SnapShot::os);
}

// Some file systems refuse a colon in a name, so 2024-03-05 14:07:09 becomes
// Snapshot_2024-03-05T14-07-09. Equal times give equal names.
std::string SnapShot::FileNameFor(DateTime time) {
    std::string text = time.ToString();
    std::ranges::replace(text, ' ', 'T');
    std::ranges::replace(text, ':', '-');
    return "Snapshot_" + text;
}

DateTime SnapShot::Timestamp() const {
    return DateTime::FromTicks(timestamp);
}

// The extension is appended, as replacing it would cut off the fraction of a second after the dot.
// A name such as ../x ends as x.txt inside the folder.
std::filesystem::path SnapShot::Location() const {
    // The index is a file that testers pass around, so a name in it must not lead out of the folder.
    return SnapShotPaths::Folder() / std::filesystem::path(file + ".txt").filename();
}

std::optional<std::string> SnapShot::GetJSON() const {
    return Files::Read(Location());
}

std::filesystem::path SnapShotPaths::Index() {
    return Files::DataFolder() / "SHDB.txt";
}

std::filesystem::path SnapShotPaths::Folder() {
    return Files::DataFolder() / "SnapShots";
}

std::filesystem::path SnapShotPaths::DropInFolder() {
    return Files::DataFolder() / "SnapShotsToAdd";
}

} // namespace Zandoro
