// The interfaces through which the data models tell open screens that something changed.
// A listener must also be Tracked, as every component is; it drops out when it is destroyed.
#pragma once

#include <cstdint>
#include <functional>

#include "base/ref.h"
#include "protocol/messages/records/items.h"

struct BlockData;

class IEvent {
 public:
  virtual ~IEvent() = default;
  virtual void OnEvent() = 0;
};

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void OnUpdate() = 0;
};

// Hears that rewards or items have changed, for a screen whose own `OnUpdate` is its step in every frame.
class RewardUpdates : public Tracked, public IUpdatable {
 public:
  explicit RewardUpdates(std::function<void()> heard) : heard_(std::move(heard)) {}
  void OnUpdate() override { heard_(); }

 private:
  std::function<void()> heard_;
};

class IBlockChat {
 public:
  virtual ~IBlockChat() = default;
  virtual void OnBlock(const BlockData& data) = 0;
  virtual void OnRelease(uint64_t id) = 0;
};

class IListVovDot {
 public:
  virtual ~IListVovDot() = default;
  virtual void OnVovDot(int idx, bool value) = 0;
};

class IEnable {
 public:
  virtual ~IEnable() = default;
  virtual void OnEnabled(bool enabled) = 0;
};

class IItemUpdate {
 public:
  virtual ~IItemUpdate() = default;
  virtual void OnAdd(const CommonItemData& item) = 0;
  virtual void OnRemove(const CommonItemData& item) = 0;
};

class IRewardable {
 public:
  virtual ~IRewardable() = default;
  // `reward` is null when nothing was granted.
  virtual void OnReward(const RewardData* reward) = 0;
};

class IArenaUI {
 public:
  virtual ~IArenaUI() = default;
  virtual void OnRankUpdate() = 0;
  virtual void OnPointUpdate() = 0;
};

class IRankUI {
 public:
  virtual ~IRankUI() = default;
  virtual void OnRankUpdate() = 0;
};

class IDataModel {
 public:
  virtual ~IDataModel() = default;
  virtual void OnDataUpdate() = 0;
};

class IQuestable {
 public:
  virtual ~IQuestable() = default;
  virtual void OnEvent() = 0;
  virtual void OnLock(bool locked) = 0;
};
