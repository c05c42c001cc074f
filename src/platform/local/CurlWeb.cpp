#include "platform/local/CurlWeb.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"

#include <curl/curl.h>

namespace Platform {
namespace {

using namespace Engine;

constexpr long mostRedirects = 5;

template <class T, auto release>
using Held = std::unique_ptr<T, decltype([](T* held) { release(held); })>;

bool IsLoopback(const std::string& url) {
    const Held<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    const Held<char, curl_free> held(host);
    const std::string_view name = host;
    return name == "127.0.0.1" || name == "[::1]" || name == "localhost";
}

std::string UrlEncoded(const std::vector<Web::Field>& form) {
    std::vector<std::string> pairs;
    pairs.reserve(form.size());
    for (const Web::Field& field : form) {
        pairs.push_back(Text::EscapeUrl(field.name) + "=" + Text::EscapeUrl(field.value));
    }
    return Text::Join(pairs, "&");
}

class CurlTransfer final : public Web::Transfer {
public:
    explicit CurlTransfer(const Web::Request& request) {
        SetAddress(request.url);
        if (request.method == Web::Request::Method::PostForm) {
            Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(request.form).c_str());
        } else if (request.method == Web::Request::Method::PostMultipart) {
            SetSections(request.sections);
        }
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &received);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name server that does not answer.
        Set(CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(multi.get(), easy.get());
    }

    ~CurlTransfer() override { curl_multi_remove_handle(multi.get(), easy.get()); }

    std::optional<Web::Reply> Poll() override {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            return ReplyOf(message->data.result);
        }
        return Time::Real() < deadline ? std::nullopt : std::optional(ReplyOf(CURLE_OPERATION_TIMEDOUT));
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& text = *static_cast<std::string*>(target);
        if (text.size() + count > CurlWeb::largestReply) {
            return 0;
        }
        text.append(bytes, count);
        return count;
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void SetAddress(const std::string& url) {
        const bool isLoopback = IsLoopback(url);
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
        mime.reset(curl_mime_init(easy.get()));
        for (const Web::Section& section : sections) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
            curl_mime_filename(part, section.fileName.empty() ? nullptr : section.fileName.c_str());
            curl_mime_type(part, section.contentType.empty() ? nullptr : section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, mime.get());
    }

    Web::Reply ReplyOf(CURLcode result) {
        if (result != CURLE_OK) {
            return {.error = curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .text = std::move(received)};
    }

    const double deadline = Time::Real() + CurlWeb::timeoutSeconds;
    std::string received;
    Held<curl_mime, curl_mime_free> mime;
    Held<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Held<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

} // namespace

std::unique_ptr<Web::Transfer> CurlWeb::Send(const Request& request) {
    return std::make_unique<CurlTransfer>(request);
}

} // namespace Platform
