/*
 * Runs an HTTP or HTTPS server on loopback inside the test process and gives each answer its own
 * path. The constructors bind a port, complete origin_ and start the thread that serves, after
 * which route() registers handlers and returns their full addresses. Handlers run on the server's
 * threads, so a held request and the test meet through mutex_, changed_ and two flags. Neither
 * flag is ever reset, so one server can stage a single hold and release.
 */
#include "tests/modules/web_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace tests {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Response;

constexpr const char* binary = "application/octet-stream";

// The deleter is a function pointer and part of the object, so the matching free function must be
// given each time.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY& key, const std::string& subject) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead, which tolerates a small difference between clocks.
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own authority once a
    // client trusts it.
    X509_set_issuer_name(made, X509_get_subject_name(made));
    const Owned<X509_EXTENSION> name(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()),
        X509_EXTENSION_free);
    X509_add_ext(made, name.get(), -1);
    X509_set_pubkey(made, &key);
    // Signing comes last because the signature covers all the fields set above.
    if (X509_sign(made, &key, EVP_sha256()) == 0) throw std::runtime_error("signing failed");
    return certificate;
}

std::string toPem(const X509& certificate) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
    PEM_write_bio_X509(memory.get(), &certificate);
    char* text = nullptr;
    // The text still belongs to the BIO, so it is copied into the result before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace

WebServer::WebServer() : server_(std::make_unique<httplib::Server>()), origin_("http") {
    listen();
}

WebServer::WebServer(const std::string& subject) : origin_("https") {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = selfSigned(*key, subject);
    certificate_ = toPem(*certificate);
    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    listen();
}

WebServer::~WebServer() {
    // A held handler would otherwise wait for good, and the join of thread_ with it. That thread
    // is the last member, so it is joined before server_ is destroyed.
    release();
    server_->stop();
}

void WebServer::listen() {
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("cannot listen on loopback");
    origin_ += "://127.0.0.1:" + std::to_string(port);
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // An earlier stop() would be lost.
}

template <typename Answer>
std::string WebServer::route(Answer answer) {
    // Paths run /1, /2 and so on, so no two answers of a server collide.
    const std::string path = '/' + std::to_string(++routes_);
    server_->Get(path, [answer = std::move(answer)](const httplib::Request&, Response& response) {
        answer(response);
    });
    return origin_ + path;
}

std::string WebServer::serve(std::string body, int status) {
    return route([body = std::move(body), status](Response& response) {
        response.status = status;
        response.set_content(body, binary);
    });
}

std::string WebServer::redirectTo(const std::string& url) {
    return route([url](Response& response) { response.set_redirect(url); });
}

std::string WebServer::serveCutShort(std::string body) {
    return route([body = std::move(body)](Response& response) {
        // For a body of 10 bytes the header says 11. The provider sends the 10 and returns false,
        // which drops the connection. It runs after the handler has returned and refers to the
        // body kept in the route.
        response.set_content_provider(body.size() + 1, binary,
                                      [&body](std::size_t, std::size_t, DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    });
}

std::string WebServer::serveChunked(std::string body) {
    return route([body = std::move(body)](Response& response) {
        response.set_chunked_content_provider(binary, [&body](std::size_t, DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    });
}

std::string WebServer::serveHeld(std::string body) {
    return route([this, body = std::move(body)](Response& response) {
        std::unique_lock lock(mutex_);
        holding_ = true;
        changed_.notify_all();
        // Once released, a later request for a held address passes straight through.
        changed_.wait(lock, [this] { return released_; });
        response.set_content(body, binary);
    });
}

void WebServer::awaitHeldRequest() {
    std::unique_lock lock(mutex_);
    // A failed assertion returns from this function only, and the calling test goes on.
    ASSERT_TRUE(changed_.wait_for(lock, 20s, [this] { return holding_; })) << "no request came";
}

void WebServer::release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

}  // namespace tests
