// "Guild_Popup_UI": the guild, one page at a time, with a tab for each page that fits the player's state.
#pragma once

#include <array>

#include "account/guild/guild_model.h"
#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "screens/widgets/item_slots.h"
#include "ui/popups/popup_base.h"

// The popup as its pages see it.
class IPageable {
 public:
  virtual ~IPageable() = default;
  // The page's own request starts (true) or its reply has been handled (false).
  virtual void OnDelay(bool value) = 0;
  // True while the popup is locked.
  virtual bool OnCheck() = 0;
};

// One page of the guild popup. Its node is the page; `tab`, `tabOn` and `vovDot` are its tab and badge.
class GuildPage : public Component {
 public:
  // When the page is offered.
  enum class EnableType { NoGuild, JoinGuild, DueType };

  void Configure(const Attributes& attributes) override;

  // The page's place among the popup's pages.
  GuildPageType type() const { return type_; }
  // `tab` holds the selected look "tabOn" and the badge "vovDot".
  void SetTab(Node* tab_node);

  virtual void InitPage(IPageable* itr);
  virtual void OpenPage();
  // Redraws from the guild model and sets the badge; sends nothing.
  virtual void UpdatePage() {}
  virtual void ClosePage();
  virtual void Enable(bool value);
  void SetAction(std::function<void(int)> action, int idx);

  bool enable() const { return enable_; }
  EnableType pageType = EnableType::DueType;
  bool HasDot() const { return vovDot && vovDot->active(); }

 protected:
  // Busy: a request of the popup or of a page is under way.
  bool Busy() const { return page && page->OnCheck(); }
  // Marks the page's own request.
  void Delay(bool value) const {
    if (page) page->OnDelay(value);
  }

  IPageable* page = nullptr;
  Ref<Node> tab;
  Ref<Node> tabOn;
  Ref<Node> vovDot;
  int pageIdx = 0;

 private:
  bool enable_ = false;
  GuildPageType type_{};
};

class GuildUI : public PopupUIBase, public IPageable, public IQuestable {
 public:
  using PageType = GuildPageType;

  // Opens the popup on the page that suits the player. Null when it cannot be opened.
  static GuildUI* Open();

  void OpenPage(PageType page);
  // The tabs' target: nothing when that page is open.
  void OpenPage(int page);

  void OnDelay(bool value) override;
  bool OnCheck() override { return serverDelay; }
  void OnLock(bool value) override { OnDelay(value); }
  void OnEvent() override;
  // Refreshes the counters.
  void UpdateCounters();
  void OpenFinance();

  void OpenUI() override;
  void CloseUI() override;
  void OnLanguage() override;
  void InitUI() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void CaculatePage();
  PageType Home() const;
  bool AnyDot(bool offered_only) const;

  // Tells the popup of a change of the inventory.
  struct Counters : Tracked, IUpdatable {
    GuildUI* owner = nullptr;
    void OnUpdate() override { owner->UpdateCounters(); }
  };

  WIDGET(ResourceSlot, goldSlot);
  WIDGET(ResourceSlot, diaSlot);
  WIDGET(ResourceSlot, coinSlot);
  WIDGET_LIST(Node, pageTab);  // in page order
  WIDGET_LIST(GuildPage, guildPage);
  WIDGET(Node, pageRoot);
  std::array<Ref<GuildPage>, 10> pages{};  // by page; empty where this build has no such page
  int prevPage = 0;
  Counters counters;
};
