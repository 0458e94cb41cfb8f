#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tests {

/// A real web server on a free port of 127.0.0.1. Each way of answering returns its address.
class WebServer {
public:
    /// Plain http.
    WebServer();
    /// https, with a new self-signed certificate for `subject`, such as "IP:127.0.0.1".
    explicit WebServer(const std::string& subject);
    ~WebServer();

    /// As PEM.
    [[nodiscard]] const std::string& certificate() const { return certificate_; }

    std::string serve(std::string body, int status = 200);
    std::string redirectTo(const std::string& url);
    /// Announces more than the body, then hangs up.
    std::string serveCutShort(std::string body);
    /// Announces no length.
    std::string serveChunked(std::string body);
    /// Keeps each request waiting until release().
    std::string serveHeld(std::string body);

    /// Returns when a request is being kept waiting.
    void awaitHeldRequest();
    void release();

private:
    void listen();
    template <typename Answer>
    std::string route(Answer answer);

    std::string certificate_;
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    int routes_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool released_ = false;
    std::jthread thread_;
};

}  // namespace tests
