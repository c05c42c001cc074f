#pragma once

#include "platform/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// HTTP. Without an implementation every request ends in a network error.
class Web : public Service<Web> {
public:
    struct Field {
        std::string name;
        std::string value;
    };

    struct Section {
        std::string name;
        std::string data;
        /// Each may be empty.
        std::string fileName;
        std::string contentType;
    };

    struct Request {
        enum class Method { Get, PostForm, PostMultipart };

        std::string url;
        Method method = Method::Get;
        std::vector<Field> form;
        std::vector<Section> sections;
    };

    /// How a request ended.
    struct Reply {
        bool IsNetworkError() const { return status == 0; }
        /// A whole answer, but not the one asked for: an error page, or a redirect that was not followed. Either may
        /// carry any body, so no caller goes by it.
        bool IsHttpError() const { return !IsNetworkError() && !IsSuccess(); }
        /// Only a status of 2xx is an answer to go by.
        bool IsSuccess() const { return status >= 200 && status < 300; }

        /// 0 when no whole answer came.
        int status = 0;
        std::string text;
        /// Why not.
        std::string error;
    };

    /// A request under way. Destroying it gives it up at once.
    class Transfer {
    public:
        virtual ~Transfer() = default;
        /// Moves it on without ever waiting; call it once a frame until it gives the reply.
        virtual std::optional<Reply> Poll() { return Reply{.error = "There is no network"}; }
    };

    virtual std::unique_ptr<Transfer> Send(const Request& /*request*/) { return std::make_unique<Transfer>(); }
};

} // namespace Platform
