/*
 * Carries out a share by writing the picture to a file, and reports the outcome as "Completed",
 * "Cancelled" or "Failed".
 */
#include "platform/local/LocalShare.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/scene/Object.h"
#include "platform/Device.h"
#include "platform/local/Stage.h"

namespace Platform {

using namespace Engine;

void LocalShare::ShareMedia(const Media& media, std::function<void(const std::string& result)> done) {
    behaviour.Answer([this, media, done = std::move(done)] {
        // "cancel" is tested first, and then nothing is decoded or saved.
        const std::string result = behaviour.Is("cancel") ? "Cancelled" : Save(media);
        if (done) {
            done(result);
        }
    });
}

std::string LocalShare::Save(const Media& media) const {
    // Decoding only proves that this is an image and gives its size for the log; the bytes written
    // are the original ones.
    const std::optional<Bitmap> picture = ImageFiles::Decode(media.png);
    if (behaviour.Is("fail") || !picture) {
        Log::Warning("Nothing was shared: {}", picture ? "the share was told to fail" : "the picture is no image");
        return "Failed";
    }
    const std::string name = media.fileName.empty() ? "Image.png" : media.fileName;
    const std::filesystem::path file = Files::FreeName(folder() / name);
    if (!Files::Replace(file, media.png)) {
        return "Failed";
    }
    // Comes after the file is written, so a failed share leaves the clipboard as it was.
    Device::Current().SetClipboard(media.text);
    Log::Info("Shared a picture of {}x{} as {}, and put its text on the clipboard", picture->Width(), picture->Height(),
              file.filename().string());
    Stage::Show("Services/ShareNote");
    return "Completed";
}

} // namespace Platform
