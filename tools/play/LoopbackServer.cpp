#include "play/LoopbackServer.h"

#include "engine/core/Text.h"
#include "play/Words.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Play {
namespace {

/// Each hanging request keeps one until the script ends.
constexpr std::size_t workers = 64;

bool IsForm(const httplib::Request& request) {
    return request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded");
}

/// A form reads as it was filled in, not as it was escaped.
std::string DetailOf(const httplib::Request& request) {
    // From the body, since the parsed parameters have lost their order.
    if ((IsForm(request) || !request.params.empty()) && !request.body.empty()) {
        return Engine::Text::UnescapeUrl(Engine::Text::Replace(request.body, "+", " ")).value_or(request.body);
    }
    std::vector<std::string> fields;
    for (const auto& [name, value] : request.params) {
        fields.push_back(fmt::format("{}={}", name, value));
    }
    for (const auto& [name, section] : request.files) {
        fields.push_back(fmt::format("{}={}", name, section.content));
    }
    return fields.empty() ? request.body : Engine::Text::Join(fields, "&");
}

} // namespace

LoopbackServer::LoopbackServer(Record& record) : record(record), server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    // Read as it comes, a form is not held to the library's 8 KB, which a save snapshot outgrows.
    const auto read = [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
        httplib::Request whole = request;
        if (request.is_multipart_form_data()) {
            auto current = whole.files.end();
            reader(
                [&](const httplib::MultipartFormData& file) {
                    current = whole.files.emplace(file.name, file);
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    current->second.content.append(data, length);
                    return true;
                });
        } else {
            reader([&](const char* data, std::size_t length) {
                whole.body.append(data, length);
                return true;
            });
        }
        Handle(whole, response);
    };
    server->Get(".*", handle).Post(".*", httplib::Server::HandlerWithContentReader(read));
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(workers).release(); };
    const int port = server->bind_to_any_port("127.0.0.1");
    if (port < 0) {
        throw ScriptError("cannot open a port for the loopback server");
    }
    address = fmt::format("http://127.0.0.1:{}", port);
    listening = std::thread([this] { server->listen_after_bind(); });
    // A server that is stopped before it runs would run for ever.
    while (!server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    closed.notify_all();
    server->stop();
    listening.join();
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
}

void LoopbackServer::Handle(const httplib::Request& request, httplib::Response& response) {
    record.Add(Record::Kind::Request, request.path, DetailOf(request));
    std::unique_lock lock(mutex);
    const Answer answer = answers[request.path];
    if (answer.hangs) {
        ++hangs;
        closed.wait(lock, [this] { return closing; });
    }
    response.status = answer.status;
    // A reply may name another address on this server.
    response.set_content(Engine::Text::Replace(answer.body, "{server}", address), "text/plain");
}

} // namespace Play
