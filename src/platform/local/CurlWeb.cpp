/*
 * Carries out HTTP requests through libcurl, a little each frame. Send turns away an address
 * without a web scheme and host with a transfer that only repeats the reason; any other request is
 * copied into a CurlTransfer. Its Poll first waits for the shared loading of the library, then
 * calls Begin once, and after that drives the transfer until libcurl reports its end or the
 * deadline passes. When no whole answer comes, the reply has status 0 and an error text.
 */
#include "platform/local/CurlWeb.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "platform/local/CurlLibrary.h"

#include <glib.h>

#include <chrono>

namespace Platform {
namespace {

using namespace Engine;

constexpr long mostRedirects = 5;

// Calls one of the loaded library's functions, chosen by a pointer to member. A unique_ptr skips
// its deleter when it holds null, so the null library of an empty handle is never followed.
template <class T, auto release>
struct Release {
    void operator()(T* held) const { (curl->*release)(held); }
    const CurlLibrary* curl = nullptr;
};

template <class T, auto release>
using Held = std::unique_ptr<T, Release<T, release>>;

/// Only http and https ever leave the game, and never without a host: with none set, nothing need be loaded to fail.
bool HasWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && g_ascii_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
            return url[scheme.size()] != '/';
        }
    }
    return false;
}

// The host comes from libcurl's parser rather than a search in the text, so a port or a user name
// is not taken for part of it. An address that cannot be parsed counts as remote and gets the
// stricter rule.
bool IsLoopback(const CurlLibrary& curl, const std::string& url) {
    const Held<CURLU, &CurlLibrary::urlCleanup> parsed(curl.url(), {&curl});
    char* host = nullptr;
    if (curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl.urlGet(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    // The string was allocated by libcurl and must go back through its own free; this holder
    // outlives the view of it below.
    const Held<char, &CurlLibrary::free> held(host, {&curl});
    const std::string_view name = host;
    return name == "127.0.0.1" || name == "[::1]" || name == "localhost";
}

std::string UrlEncoded(const std::vector<Web::Field>& form) {
    std::vector<std::string> pairs;
    pairs.reserve(form.size());
    for (const Web::Field& field : form) {
        // Both halves are escaped before joining, so an "&" or "=" inside a value cannot split a
        // pair: a=1 and b=2 give "a=1&b=2".
        pairs.push_back(Text::EscapeUrl(field.name) + "=" + Text::EscapeUrl(field.value));
    }
    return Text::Join(pairs, "&");
}

/// A transfer begins once the library has loaded, which only the first ones wait for.
class CurlTransfer final : public Web::Transfer {
public:
    explicit CurlTransfer(Web::Request request) : request(std::move(request)), library(CurlLibrary::Loading()) {}

    // The easy handle has to leave the multi handle before either is cleaned up. With no library
    // set, Begin never ran and there is nothing to detach.
    ~CurlTransfer() override {
        if (curl != nullptr) {
            curl->multiRemoveHandle(multi.get(), easy.get());
        }
    }

    std::optional<Web::Reply> Poll() override {
        if (curl == nullptr) {
            if (library.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return Timeout();
            }
            if (const CurlLibrary& loaded = *library.get(); !loaded.problem.empty()) {
                return Web::Reply{.error = loaded.problem};
            }
            Begin(*library.get());
        }
        int count = 0;
        curl->multiPerform(multi.get(), &count);
        // The multi handle holds just this one transfer, so the first message is its end. It is
        // looked for before the deadline, so an answer that completes in the last frame still
        // counts.
        if (const CURLMsg* message = curl->multiInfoRead(multi.get(), &count)) {
            return ReplyOf(message->data.result);
        }
        return Timeout();
    }

private:
    // libcurl always passes 1 as the second argument, so the third is the number of bytes. Taking
    // fewer than were offered makes libcurl abort, so an oversized reply ends as an error and not
    // as a shortened text; exactly 8388608 bytes still fit.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& text = *static_cast<std::string*>(target);
        if (text.size() + count > CurlWeb::largestReply) {
            return 0;
        }
        text.append(bytes, count);
        return count;
    }

    void Begin(const CurlLibrary& loaded) {
        curl = &loaded;
        easy = decltype(easy)(curl->easyInit(), {curl});
        multi = decltype(multi)(curl->multiInit(), {curl});
        SetAddress(request.url);
        if (request.method == Web::Request::Method::PostForm) {
            // libcurl copies the body here, which it must, as the encoded string is gone after
            // this statement.
            Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(request.form).c_str());
        } else if (request.method == Web::Request::Method::PostMultipart) {
            SetSections(request.sections);
        }
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &received);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name server that does not answer.
        Set(CURLOPT_QUICK_EXIT, 1L);
        curl->multiAddHandle(multi.get(), easy.get());
    }

    std::optional<Web::Reply> Timeout() {
        if (Time::Real() < deadline) {
            return std::nullopt;
        }
        if (curl == nullptr) {
            return Web::Reply{.error = "The HTTP library took too long to load"};
        }
        return ReplyOf(CURLE_OPERATION_TIMEDOUT);
    }

    // The value goes through a variadic call that converts nothing, so its type must be the one
    // that the option expects: numbers are written as long, such as 1L.
    void Set(CURLoption option, auto value) { curl->easySetopt(easy.get(), option, value); }

    void SetAddress(const std::string& url) {
        const bool isLoopback = IsLoopback(*curl, url);
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, mostRedirects);
        if (isLoopback) {
            Set(CURLOPT_PROXY, "");
        }
    }

    void SetSections(const std::vector<Web::Section>& sections) {
        mime = decltype(mime)(curl->mimeInit(easy.get()), {curl});
        for (const Web::Section& section : sections) {
            curl_mimepart* part = curl->mimeAddpart(mime.get());
            curl->mimeName(part, section.name.c_str());
            curl->mimeData(part, section.data.data(), section.data.size());
            curl->mimeFilename(part, section.fileName.empty() ? nullptr : section.fileName.c_str());
            curl->mimeType(part, section.contentType.empty() ? nullptr : section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, mime.get());
    }

    // An error page is still CURLE_OK here, so a 404 returns with its status and body. The text is
    // moved out, so a transfer is finished once it has replied.
    Web::Reply ReplyOf(CURLcode result) {
        if (result != CURLE_OK) {
            return {.error = curl->easyStrerror(result)};
        }
        long status = 0;
        curl->easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .text = std::move(received)};
    }

    // Counted from construction, so loading the library uses up part of the same 30 seconds.
    const double deadline = Time::Real() + CurlWeb::timeoutSeconds;
    const Web::Request request;
    const std::shared_future<const CurlLibrary*> library;
    const CurlLibrary* curl = nullptr;
    std::string received;
    // Members are destroyed in reverse order: multi, then easy, then the form that easy refers to.
    Held<curl_mime, &CurlLibrary::mimeFree> mime;
    Held<CURL, &CurlLibrary::easyCleanup> easy;
    Held<CURLM, &CurlLibrary::multiCleanup> multi;
};

/// A request that could not go out at all.
class RefusedTransfer final : public Web::Transfer {
public:
    explicit RefusedTransfer(std::string why) : why(std::move(why)) {}

    std::optional<Web::Reply> Poll() override { return Web::Reply{.error = why}; }

private:
    std::string why;
};

} // namespace

std::unique_ptr<Web::Transfer> CurlWeb::Send(const Request& request) {
    if (!HasWebAddress(request.url)) {
        return std::make_unique<RefusedTransfer>("No web address: " + request.url);
    }
    return std::make_unique<CurlTransfer>(request);
}

} // namespace Platform
