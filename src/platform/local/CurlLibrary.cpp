#include "platform/local/CurlLibrary.h"

#include <fmt/core.h>

#include <dlfcn.h>

#include <stdexcept>

namespace Platform {
namespace {

/// The library's name for the interface that it has kept since its fourth version, which the header describes.
constexpr const char* libraryFile = "libcurl.so.4";

template <class Function>
void Find(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        throw std::runtime_error(fmt::format("{} has no {}", libraryFile, name));
    }
}

CurlLibrary Load() {
    CurlLibrary curl;
    // It stays loaded until the game ends: transfers may still be under way while the run is torn down.
    void* library = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        curl.problem = fmt::format("Cannot load the HTTP library: {}", dlerror());
        return curl;
    }
    try {
        Find(library, curl.easyInit, "curl_easy_init");
        Find(library, curl.easyCleanup, "curl_easy_cleanup");
        Find(library, curl.easySetopt, "curl_easy_setopt");
        Find(library, curl.easyGetinfo, "curl_easy_getinfo");
        Find(library, curl.easyStrerror, "curl_easy_strerror");
        Find(library, curl.multiInit, "curl_multi_init");
        Find(library, curl.multiCleanup, "curl_multi_cleanup");
        Find(library, curl.multiAddHandle, "curl_multi_add_handle");
        Find(library, curl.multiRemoveHandle, "curl_multi_remove_handle");
        Find(library, curl.multiPerform, "curl_multi_perform");
        Find(library, curl.multiInfoRead, "curl_multi_info_read");
        Find(library, curl.mimeInit, "curl_mime_init");
        Find(library, curl.mimeFree, "curl_mime_free");
        Find(library, curl.mimeAddpart, "curl_mime_addpart");
        Find(library, curl.mimeName, "curl_mime_name");
        Find(library, curl.mimeData, "curl_mime_data");
        Find(library, curl.mimeFilename, "curl_mime_filename");
        Find(library, curl.mimeType, "curl_mime_type");
        Find(library, curl.url, "curl_url");
        Find(library, curl.urlCleanup, "curl_url_cleanup");
        Find(library, curl.urlSet, "curl_url_set");
        Find(library, curl.urlGet, "curl_url_get");
        Find(library, curl.free, "curl_free");
        decltype(&curl_global_init) globalInit = nullptr;
        Find(library, globalInit, "curl_global_init");
        // Here rather than with the first transfer, so that setting up encryption is also done on this thread.
        if (const CURLcode result = globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
            throw std::runtime_error(fmt::format("Cannot start the HTTP library: {}", curl.easyStrerror(result)));
        }
    } catch (const std::runtime_error& error) {
        // Every request fails then, with this reason.
        curl = CurlLibrary{.problem = error.what()};
    }
    return curl;
}

} // namespace

std::shared_future<const CurlLibrary*> CurlLibrary::Loading() {
    // One for the process, as the library is; runs that come after one another share it.
    static const std::shared_future<const CurlLibrary*> loading = std::async(std::launch::async, [] {
        static const CurlLibrary library = Load();
        return &library;
    });
    return loading;
}

} // namespace Platform
