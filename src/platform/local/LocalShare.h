#pragma once

#include "platform/Share.h"
#include "platform/local/Behaviour.h"

#include <filesystem>

namespace Platform {

/// Saves the picture in a folder of pictures, puts the text on the clipboard, and says so on screen. It can be told to
/// `fail`, to `cancel` as a player who closes the sheet, or to stay `silent`.
class LocalShare final : public Share {
public:
    /// `folder` tells, when a picture is kept, where.
    explicit LocalShare(std::function<std::filesystem::path()> folder) : folder(std::move(folder)) {}

    void ShareMedia(const Media& media, std::function<void(const std::string& result)> done) override;

private:
    std::string Save(const Media& media) const;

    Behaviour behaviour{"share", {"fail", "cancel", "silent"}};
    std::function<std::filesystem::path()> folder;
};

} // namespace Platform
