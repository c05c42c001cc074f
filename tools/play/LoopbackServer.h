#pragma once

#include "play/Record.h"

#include <condition_variable>
#include <map>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Play {

/// Stands in for the game's web services, over real HTTP on this machine. It records every request, and answers 404
/// where the script has said nothing.
class LoopbackServer {
public:
    struct Answer {
        int status = 404;
        std::string body;
        bool hangs = false;
    };

    explicit LoopbackServer(Record& record);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    void Serve(const std::string& path, Answer answer);
    /// "http://127.0.0.1:PORT".
    const std::string& Address() const { return address; }
    /// How many requests it has left hanging so far.
    int Hangs() const { return hangs; }

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    Record& record;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::mutex mutex;
    std::condition_variable closed;
    std::map<std::string, Answer> answers;
    bool closing = false;
    std::atomic<int> hangs = 0;
    std::thread listening;
};

} // namespace Play
