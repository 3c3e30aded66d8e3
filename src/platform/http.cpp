#include "platform/http.h"

#include <curl/curl.h>

#include <functional>
#include <mutex>

namespace platform {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = size_t{256} << 20;

// One blocking GET, made on a thread of its own.
class Transfer {
 public:
  Transfer(std::stop_token stop, std::function<void(float)> report_progress)
      : stop_(std::move(stop)), report_progress_(std::move(report_progress)) {}

  Download Run(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    Configure(handle.get(), url);
    const CURLcode code = curl_easy_perform(handle.get());
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);

    result_.done = true;
    result_.progress = 1;
    result_.status = static_cast<int>(status);
    result_.succeeded = code == CURLE_OK && status / 100 == 2;
    if (!result_.succeeded) {
      result_.error = code == CURLE_OK ? "HTTP " + std::to_string(status) : curl_easy_strerror(code);
      result_.body.clear();
    }
    return std::move(result_);
  }

 private:
  void Configure(CURL* handle, const std::string& url) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
  }

  static size_t OnData(char* data, size_t, size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->result_.body;
    if (body.size() + size > kMaxBodyBytes) return 0;
    body.append(data, size);
    return size;
  }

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
  std::function<void(float)> report_progress_;
  Download result_;
};

}  // namespace

HttpClient::HttpClient(MainQueue& main_queue) : main_queue_(main_queue) {}

HttpClient::~HttpClient() {
  for (std::jthread& transfer : transfers_) transfer.request_stop();
}

std::shared_ptr<const Download> HttpClient::Get(const std::string& url) {
  static std::once_flag library_started;
  std::call_once(library_started, curl_global_init, CURL_GLOBAL_DEFAULT);
  if (!IsBusy()) transfers_.clear();

  auto download = std::make_shared<Download>();
  ++running_;
  transfers_.emplace_back([this, url, download](std::stop_token stop) {
    const auto report_progress = [&](float progress) {
      main_queue_.Post([download, progress] { download->progress = progress; });
    };
    Download result = Transfer(std::move(stop), report_progress).Run(url);
    main_queue_.Post([download, result = std::move(result)]() mutable { *download = std::move(result); });
    --running_;
  });
  return download;
}

}  // namespace platform
