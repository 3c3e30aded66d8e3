#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "platform/main_queue.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  DateTime fire_time;
  int repeat_hours = 0;
  std::string large_icon;
};

// Stands in for the system's local notifications: the schedule is recorded and never shown.
class Notifications {
 public:
  explicit Notifications(MainQueue& main_queue) : main_queue_(main_queue) {}

  // The player's answer is `permitted`, and a yes is kept.
  void RequestPermission(std::function<void(bool granted)> answered) {
    main_queue_.Post([this, answered = std::move(answered)] {
      granted = granted || permitted;
      answered(permitted);
    });
  }
  void AddChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
  void Schedule(Notification notification) { scheduled_.push_back(std::move(notification)); }
  void CancelAll() { scheduled_.clear(); }

  const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
  const std::vector<Notification>& scheduled() const { return scheduled_; }

  bool granted = false;   // the permission has been given
  bool permitted = true;  // the answer the player gives when asked

 private:
  MainQueue& main_queue_;
  std::map<std::string, NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
};

struct PushMessage {
  bool notification = true;  // it has a notification part, made of these three
  std::string title;
  std::string body;
  std::string channel;
  std::string sender;
  std::string link;
};

// Stands in for the push-messaging service. Nothing arrives unless a test calls `on_message`.
class PushMessaging {
 public:
  explicit PushMessaging(MainQueue& main_queue) : main_queue_(main_queue) {}

  void CheckAvailable(std::function<void(bool available)> answered) {
    main_queue_.Post([this, answered = std::move(answered)] { answered(available); });
  }

  void DeleteToken() { token.clear(); }

  bool available = true;
  bool registers_token = true;     // a token is asked for when the service starts
  std::string token = "stand-in";  // the current registration; pushes are sent to it
  std::set<std::string> topics;
  std::map<std::string, std::string> user_properties;
  std::function<void(const PushMessage&)> on_message;

 private:
  MainQueue& main_queue_;
};

}  // namespace platform
