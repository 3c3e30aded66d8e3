#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "base/date_time.h"

namespace server {

// So many events a second for each key, after a first burst, on the server's clock.
class RateLimit {
 public:
  RateLimit(double per_second, double burst) : per_second_(per_second), burst_(burst) {}

  // Counts the event and returns true, or returns false when the key has used up its allowance.
  bool Take(const std::string& key, DateTime now) {
    if (buckets_.size() > kForgetAbove) Forget(now);
    Bucket& bucket = buckets_.try_emplace(key, Bucket{burst_, now}).first->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.filled = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
  }

 private:
  static constexpr size_t kForgetAbove = 4096;

  struct Bucket {
    double tokens;
    DateTime filled;
  };

  double Refilled(const Bucket& bucket, DateTime now) const {
    const double seconds = std::max(0.0, (now - bucket.filled).TotalSeconds());
    return std::min(burst_, bucket.tokens + seconds * per_second_);
  }

  // A full bucket is the same as none.
  void Forget(DateTime now) {
    std::erase_if(buckets_, [&](const auto& entry) { return Refilled(entry.second, now) >= burst_; });
  }

  double per_second_;
  double burst_;
  std::map<std::string, Bucket> buckets_;
};

// What one address or one player may do in a while.
struct Limits {
  RateLimit new_accounts{0.1, 30};  // by address
  RateLimit chat_lines{2, 5};       // by account
};

}  // namespace server
