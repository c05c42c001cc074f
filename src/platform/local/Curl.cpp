/*
 * Binds libcurl at run time: Get calls Open, which loads the library and has Find fill the table's
 * pointers by symbol name. Anything missing throws, so a caller that gets the table has every
 * pointer set.
 */
#include "platform/local/Curl.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Platform {
namespace {

constexpr const char* libraryName = "libcurl.so.4";

// The type is deduced from the field, which takes it from libcurl's own header, so the symbol is
// cast to its declared signature. A name that belongs to another field would still compile.
template <class Function>
void Find(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw std::runtime_error(fmt::format("{} has no {}", libraryName, name));
    }
}

Curl Open() {
    // Never closed, since transfers may be under way until the process ends.
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    // dlerror tells of the latest failure, so it is read before any other call to the loader.
    if (!library) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", libraryName, dlerror()));
    }
    Curl curl{};
    Find(library, curl.url, "curl_url");
    Find(library, curl.urlSet, "curl_url_set");
    Find(library, curl.urlGet, "curl_url_get");
    Find(library, curl.urlCleanup, "curl_url_cleanup");
    Find(library, curl.free, "curl_free");
    Find(library, curl.easyInit, "curl_easy_init");
    Find(library, curl.easySetopt, "curl_easy_setopt");
    Find(library, curl.easyGetinfo, "curl_easy_getinfo");
    Find(library, curl.easyStrerror, "curl_easy_strerror");
    Find(library, curl.easyCleanup, "curl_easy_cleanup");
    Find(library, curl.multiInit, "curl_multi_init");
    Find(library, curl.multiAddHandle, "curl_multi_add_handle");
    Find(library, curl.multiRemoveHandle, "curl_multi_remove_handle");
    Find(library, curl.multiPerform, "curl_multi_perform");
    Find(library, curl.multiInfoRead, "curl_multi_info_read");
    Find(library, curl.multiCleanup, "curl_multi_cleanup");
    Find(library, curl.mimeInit, "curl_mime_init");
    Find(library, curl.mimeAddpart, "curl_mime_addpart");
    Find(library, curl.mimeName, "curl_mime_name");
    Find(library, curl.mimeData, "curl_mime_data");
    Find(library, curl.mimeFilename, "curl_mime_filename");
    Find(library, curl.mimeType, "curl_mime_type");
    Find(library, curl.mimeFree, "curl_mime_free");
    return curl;
}

} // namespace

// Callers that come at the same time wait for a single Open, as the language promises for a local
// static.
const Curl& Curl::Get() {
    // A failed opening is tried again by the next request.
    static const Curl curl = Open();
    return curl;
}

} // namespace Platform
