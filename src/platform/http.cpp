/*
 * Runs blocking libcurl GETs on threads of their own and shows their state to the main thread.
 * `Get` hands out a shared Download at once; the thread works on a private result and changes the
 * shared one only through completions posted to the main queue, so readers need no lock. Progress
 * is posted as it grows and the whole result last. The client asks the threads to stop when it is
 * destroyed, and the progress callback is where a transfer notices.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <functional>

#include "base/shared_library.h"

namespace platform {
namespace {

// These are `long` because `curl_easy_setopt` is variadic and reads its numeric options as `long`.
constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;

// libcurl and the libraries behind it take long to load, and the first screen downloads nothing, so the first transfer
// opens it. It is the same for every run of the process.
struct Curl {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_perform) easy_perform;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;

  // Null, with the reason in `error`, when the library cannot be loaded.
  static const Curl* Load(std::string& error) {
    static SharedLibrary library("libcurl.so.4");
    // Initialising a local static is thread-safe, so transfers that start together bind the
    // functions and run `global_init` once, and the later ones wait for it.
    static const Curl curl = [] {
      Curl bound{};
#define KALVORAN_BIND(name) library.Bind(bound.name, "curl_" #name)
      KALVORAN_BIND(global_init);
      KALVORAN_BIND(easy_init);
      KALVORAN_BIND(easy_cleanup);
      KALVORAN_BIND(easy_setopt);
      KALVORAN_BIND(easy_perform);
      KALVORAN_BIND(easy_getinfo);
      KALVORAN_BIND(easy_strerror);
#undef KALVORAN_BIND
      if (library.loaded()) bound.global_init(CURL_GLOBAL_DEFAULT);
      return bound;
    }();
    if (library.loaded()) return &curl;
    error = library.error();
    return nullptr;
  }
};

// One blocking GET, made on a thread of its own.
class Transfer {
 public:
  Transfer(std::stop_token stop, size_t most_bytes, std::function<void(float)> report_progress)
      : stop_(std::move(stop)), most_bytes_(most_bytes), report_progress_(std::move(report_progress)) {}

  Download Run(const std::string& url) {
    // `done` can be set this early because the main thread sees this result only after `Run` has
    // returned.
    result_.done = true;
    const Curl* curl = Curl::Load(result_.error);
    if (!curl) return std::move(result_);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl->easy_init(), curl->easy_cleanup);
    Configure(*curl, handle.get(), url);
    const CURLcode code = curl->easy_perform(handle.get());
    long status = 0;
    curl->easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);

    result_.progress = 1;
    result_.status = static_cast<int>(status);
    // The limit is noticed in two places: libcurl reports an announced length with this code,
    // while `OnData` sets the flag itself and ends in a plain write error.
    result_.too_large |= code == CURLE_FILESIZE_EXCEEDED;
    result_.succeeded = code == CURLE_OK && status / 100 == 2;
    if (!result_.succeeded) {
      result_.error = result_.too_large  ? "the body is longer than " + std::to_string(most_bytes_) + " bytes"
                      : code == CURLE_OK ? "HTTP " + std::to_string(status)
                                         : curl->easy_strerror(code);
      // A failed download may hold part of a body or a server's error page, and neither is handed
      // out.
      result_.body.clear();
    }
    return std::move(result_);
  }

 private:
  void Configure(const Curl& curl, CURL* handle, const std::string& url) {
    // There is no limit on the total time: a transfer ends when connecting takes over 10 seconds
    // or when less than a byte a second arrives for 30. A request that starts on https may not be
    // redirected to http. NOSIGNAL is needed because libcurl's timeouts could otherwise raise
    // signals in a process with several threads.
    const auto set = curl.easy_setopt;
    set(handle, CURLOPT_URL, url.c_str());
    set(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    set(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    set(handle, CURLOPT_FOLLOWLOCATION, 1L);
    set(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    set(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    set(handle, CURLOPT_NOSIGNAL, 1L);
    set(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // A server that announces a longer body is refused before it is read; one that does not is cut off.
    set(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(most_bytes_));
    set(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    set(handle, CURLOPT_WRITEDATA, this);
    set(handle, CURLOPT_NOPROGRESS, 0L);
    set(handle, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    set(handle, CURLOPT_XFERINFODATA, this);
  }

  // Returning less than `size` makes libcurl abort. With a limit of 10 and 8 bytes held, a chunk
  // of 4 is refused whole, since 12 is over 10; a chunk of 2 still fits.
  static size_t OnData(char* data, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    std::string& body = self.result_.body;
    if (body.size() + size > self.most_bytes_) {
      self.result_.too_large = true;
      return 0;
    }
    body.append(data, size);
    return size;
  }

  // libcurl calls this even while no data moves, so a stop request is noticed on a stalled
  // transfer too; a non-zero return aborts it. `total` is 0 while the length is unknown, and then
  // nothing is reported. 50 bytes of 200 report 0.25, and a lower value later is not passed on.
  static int OnProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& self = *static_cast<Transfer*>(transfer);
    const float progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
    if (progress > self.result_.progress) {
      self.result_.progress = progress;
      self.report_progress_(progress);
    }
    return self.stop_.stop_requested() ? 1 : 0;
  }

  std::stop_token stop_;
  size_t most_bytes_;
  std::function<void(float)> report_progress_;
  Download result_;
};

}  // namespace

HttpClient::HttpClient(MainQueue& main_queue) : main_queue_(main_queue) {}

// The threads are joined when `transfers_` is destroyed. It is the last member, so `running_` is
// still there for them.
HttpClient::~HttpClient() {
  for (std::jthread& transfer : transfers_) transfer.request_stop();
}

std::shared_ptr<const Download> HttpClient::Get(const std::string& url, size_t most_bytes) {
  // Finished threads are collected here. Clearing joins them, which is brief as they have already
  // posted their results.
  if (!IsBusy()) transfers_.clear();

  auto download = std::make_shared<Download>();
  ++running_;
  transfers_.emplace_back([this, url, most_bytes, download](std::stop_token stop) {
    const auto report_progress = [&](float progress) {
      main_queue_.Post([download, progress] { download->progress = progress; });
    };
    Download result = Transfer(std::move(stop), most_bytes, report_progress).Run(url);
    main_queue_.Post([download, result = std::move(result)]() mutable { *download = std::move(result); });
    // Lowered after the post, so that once `IsBusy` is false the next drain delivers the result.
    --running_;
  });
  return download;
}

}  // namespace platform
