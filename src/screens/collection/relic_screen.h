// The Relics tab of the growth panel: relics and antiquity relics, levelled one attempt at a time on the server's
// roll, and their surplus copies sold once a relic is at its top.
#pragma once

#include <set>
#include <vector>

#include "account/listeners.h"
#include "account/shop/shop_model.h"
#include "engine/widgets/widgets.h"
#include "rules/relics.h"
#include "ui/popups/popup_base.h"
#include "ui/widgets/hold_button.h"

class RelicUIManager;

// One relic of a list: what it gives now and next, its copies and chance, and its level-up and sell buttons.
class RelicSlot : public Component {
 public:
  void Bind(RelicUIManager& screen, const rules::RelicFamily& family, eEffectType relic, int index);
  void UpdateUI();
  // Locks the sell button while its sale awaits the shop's answer.
  void SellButton(bool locked) const;
  void UpgradeResult(bool promoted) const;
  void OnClickSell() const;
  eEffectType relic() const { return relic_; }
  bool can_rise() const { return isUpgrade; }
  // The screen's mark: the copies its level's row asks for are held, also at the top, where they can be sold.
  bool marked() const { return marked_; }

 private:
  // A hidden row drops its result effects, so that they do not play again when it shows.
  void OnDisable() override;
  const cRelicDisplay* Display() const;
  // One step of a tap or a hold of the level-up button.
  bool Step();

  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Text, nameText);
  WIDGET(Text, effectText);
  WIDGET(Text, levelText);
  WIDGET(Text, curValue);
  WIDGET(Text, nextValue);
  WIDGET(Text, relicAmountText);
  WIDGET(Text, upgradePercentText);
  WIDGET(Text, sellPriceText);
  WIDGET(Node, maxPanel);
  WIDGET(Node, upgradeButton);
  WIDGET(Node, upgradeVovDot);
  WIDGET(Button, sellButton);
  WIDGET(Node, successedEffect);
  WIDGET(Node, failedEffect);

  Ref<RelicUIManager> screen_;
  const rules::RelicFamily* family_ = nullptr;
  eEffectType relic_{};
  int index_ = 0;
  bool isUpgrade = false;
  bool isSell = false;
  bool marked_ = false;
  bool sent_in_press_ = false;  // an attempt has been sent since the button was pressed
};

// One result of an attempt, in two stages: the card springs up with its success or failure, stays `time` seconds,
// then swells and fades away.
class RelicResultVC : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void Result(bool promoted);
  void Off();

 private:
  void OnUpdate() override;
  void Show(float scale, float alpha) const;

  WIDGET(Node, success);
  WIDGET(Node, fail);
  float time = 0.6f;
  float elapsed_ = 0;
};

class RelicUIManager : public BasicUIBase, public IBuyable, public IEvent {
 public:
  void OnClickTap(bool antiquity);
  void OnClickRelicInfo();
  void UpdateUI(bool first) override;
  void InitUI() override;

  // The rows' actions. A relic whose attempt awaits its reply takes no other.
  bool UpgradeRelic(const rules::RelicFamily& family, eEffectType relic, int index);
  // A sale runs, or the relic's attempt awaits its reply: a held button waits.
  bool Busy(const rules::RelicFamily& family, eEffectType relic) const;
  // An attempt of the family's list has gone out, and no reply of the list has come since.
  bool Waiting(const rules::RelicFamily& family) const;
  void SellRelic(const rules::RelicFamily& family, eEffectType relic, int index);

  void OnLock(bool locked) override;
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;
  void OnEvent() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void BuildList(const rules::RelicFamily& family, Node& rows, std::vector<Ref<RelicSlot>>& slots);
  void Settled(const rules::RelicFamily& family, eEffectType relic, int index, ErrorCode verdict, bool promoted);
  void RelicResult(bool promoted) const;
  std::vector<Ref<RelicSlot>>& SlotsOf(const rules::RelicFamily& family);
  const std::set<eEffectType>& PendingOf(const rules::RelicFamily& family) const;
  std::set<eEffectType>& PendingOf(const rules::RelicFamily& family);
  bool& WaitingOf(const rules::RelicFamily& family);
  bool AnyCanRise(const std::vector<Ref<RelicSlot>>& slots) const;

  WIDGET(Node, ancientRelicPanel);
  WIDGET(Node, legendRelicPanel);
  WIDGET(Node, ancientRows);
  WIDGET(Node, legendRows);
  WIDGET(Node, ancientLockPanel);
  WIDGET(Node, legendLockPanel);
  WIDGET(Node, ancientOnImage);
  WIDGET(Node, legenOnImage);
  WIDGET(Node, ancientvovDotObj);
  WIDGET(Node, legendvovDotObj);
  WIDGET_LIST(RelicResultVC, resultList);

  bool ShowingRelic = false;
  bool legendAvailable = false;
  std::vector<Ref<RelicSlot>> slots_;
  std::vector<Ref<RelicSlot>> antique_slots_;
  // The relics of each family whose attempt awaits its reply.
  std::set<eEffectType> pending_;
  std::set<eEffectType> antique_pending_;
  // Each family's held buttons stand still from an attempt's sending to the next reply of that family.
  bool waiting_ = false;
  bool antique_waiting_ = false;
  // The row of the sale in progress.
  Ref<RelicSlot> selling_;
  size_t resultIdx = 0;
};
