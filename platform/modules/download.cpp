/*
 * Fetches one https body into memory while the calling thread waits. download() builds a Transfer
 * for each call, whose constructor sets the options, and run() then alternates between letting
 * libcurl work and sleeping until there is something to do. receive() collects the body under the
 * size cap, and the outcome is judged only after the transfer has ended. Failures leave as
 * exceptions, so a body is returned only with status 200.
 */
#include "platform/modules/download.h"

#include <curl/curl.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr long maxRedirects = 5;
constexpr long statusOk = 200;
constexpr int pollMilliseconds = 1000;

void check(CURLMcode code) {
    if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
}

/// One GET. It runs on libcurl's multi interface because only that can be woken when it is to stop.
class Transfer {
public:
    Transfer(const std::string& url, const DownloadLimits& limits) : maxBytes_(limits.maxBytes) {
        if (!easy_ || !multi_) throw std::runtime_error("libcurl could not be started");
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FAILONERROR, 1L);

        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.toConnect.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stalled.count()));
        set(CURLOPT_TIMEOUT, static_cast<long>(limits.inAll.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Stopping must not wait for a name lookup that hangs.

        set(CURLOPT_ERRORBUFFER, error_.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    // The handles must be parted before either is freed, and multi_, declared last, is freed
    // first.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void trustOnly(const std::filesystem::path& caFile) {
        set(CURLOPT_CAINFO, caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    std::string run(const std::stop_token& stop) {
        // The callback runs on the thread that asks to stop, or at once if that has already
        // happened, and its wake-up ends the current or the next poll early.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        check(curl_multi_add_handle(multi_.get(), easy_.get()));
        while (advance()) {
            check(curl_multi_poll(multi_.get(), nullptr, 0, pollMilliseconds, nullptr));
            if (stop.stop_requested()) throw std::runtime_error("the download was cancelled");
        }
        checkOutcome();
        return std::move(body_);
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive here as long,
    // hence 1L rather than 1.
    template <typename Value>
    void set(CURLoption option, Value value) {
        const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    }

    // The cap is on what arrives, since a server need not announce a length, nor keep to it.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // body_ never exceeds the cap, so the subtraction cannot wrap, as adding the sizes could.
        // With a cap of 10 and 8 bytes held, a chunk of 2 still fits and one of 3 is refused
        // whole.
        self.tooLarge_ = size > self.maxBytes_ - self.body_.size();
        if (self.tooLarge_) return CURL_WRITEFUNC_ERROR;
        self.body_.append(data, size);
        return size;
    }

    /// Whether there is more to come.
    bool advance() {
        int running = 0;
        check(curl_multi_perform(multi_.get(), &running));
        return running > 0;
    }

    void checkOutcome() {
        // Refusing a chunk makes libcurl report a mere write error, so the cap is tested first to
        // name the real cause.
        if (tooLarge_) {
            throw std::runtime_error("it is larger than " + std::to_string(maxBytes_) + " bytes");
        }
        int queued = 0;
        // The message is queued only once the transfer has finished; before that, this call would
        // return null.
        const CURLcode code = curl_multi_info_read(multi_.get(), &queued)->data.result;
        if (code != CURLE_OK) {
            throw std::runtime_error(error_.front() ? error_.data() : curl_easy_strerror(code));
        }
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // CURLOPT_FAILONERROR already fails statuses from 400 up; this turns away the others too,
        // such as 204.
        if (status != statusOk) {
            throw std::runtime_error("the server answered with status " + std::to_string(status));
        }
    }

    std::size_t maxBytes_;
    bool tooLarge_ = false;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                                 curl_multi_cleanup};
};

}  // namespace

std::string download(const std::string& url, const std::filesystem::path& caFile,
                     const DownloadLimits& limits, const std::stop_token& stop) {
    Transfer transfer(url, limits);
    if (!caFile.empty()) transfer.trustOnly(caFile);
    return transfer.run(stop);
}

}  // namespace platform
