/*
 * Runs the guild popup as a set of pages, of which one is open at a time, each with an optional
 * tab button. OnCreate orders the pages by type, gives each its tab, and registers the popup with
 * the guild model and the reward counters until OnDestroy. Opening the popup, and each later
 * event, first sorts the pages by guild membership through CaculatePage and then makes sure an
 * offered page is open. prevPage holds the index of the open page and is shared by both OpenPage
 * overloads.
 */
#include "screens/guild/guild_popup.h"

#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/store.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "openers/hud.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(GuildUI);
REGISTER_ACTIONS(&GuildUI::OpenFinance);

void GuildPage::Configure(const Attributes& attributes) {
  // Its place in the popup's page order, and "NoGuild", "JoinGuild" or "DueType".
  type_ = static_cast<GuildPageType>(attributes.GetInt("page", static_cast<int>(type_)));
  // Any other text counts as DueType, which is offered with or without a guild.
  const std::string offered = attributes.GetString("offered", "DueType");
  pageType = offered == "NoGuild"     ? EnableType::NoGuild
             : offered == "JoinGuild" ? EnableType::JoinGuild
                                      : EnableType::DueType;
}

// A page may have no tab, and then all three pointers are null; that is why the other methods test
// them before use.
void GuildPage::SetTab(Node* tab_node) {
  tab = tab_node;
  tabOn = tab_node ? tab_node->Find("tabOn") : nullptr;
  vovDot = tab_node ? tab_node->Find("vovDot") : nullptr;
}

void GuildPage::InitPage(IPageable* itr) {
  page = itr;
  if (tabOn) tabOn->SetActive(false);
  node()->SetActive(false);
}

void GuildPage::OpenPage() {
  node()->SetActive(true);
  if (tabOn) tabOn->SetActive(true);
}

void GuildPage::ClosePage() {
  node()->SetActive(false);
  if (tabOn) tabOn->SetActive(false);
}

// Disabling hides the page along with its tab. Enabling only brings the tab back; opening the page
// is left to OpenPage.
void GuildPage::Enable(bool value) {
  if (!value) node()->SetActive(false);
  if (tab) tab->SetActive(value);
  enable_ = value;
}

void GuildPage::SetAction(std::function<void(int)> action, int idx) {
  pageIdx = idx;
  if (Button* button = tab ? tab->Get<Button>() : nullptr) {
    // The handler reads pageIdx at the click, not a copy taken here. Without a tab button nothing
    // is attached.
    button->clicked.Add(this, [this, action] { action(pageIdx); });
  }
}

GuildUI* GuildUI::Open() { return PopupUIManager::OpenUI<GuildUI>(PopupEnum::Guild_Popup_UI); }

void GuildUI::OnCreate() {
  // A page's type is its index; at() throws for a type outside the array.
  for (GuildPage* each : guildPage) pages.at(static_cast<size_t>(each->type())) = each;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i]) continue;
    // The tab has to be set first, because InitPage and SetAction both use it.
    pages[i]->SetTab(i < pageTab.size() ? pageTab[i].get() : nullptr);
    pages[i]->InitPage(this);
    pages[i]->SetAction([this](int page) { OpenPage(page); }, static_cast<int>(i));
  }
  GuildDataModel::instance().SetItr(this);
  counters.owner = this;
  DataModelManager::Instance().AddUpdateReward(&counters);
}

void GuildUI::OnDestroy() {
  GuildDataModel::instance().ClearItr();
  DataModelManager::Instance().RemoveUpdateReawrd(&counters);
}

void GuildUI::OpenPage(PageType page) {
  // The old page closes before the new one opens. This also lets the open page be reopened, as
  // OpenUI may need.
  if (GuildPage* open = pages[prevPage].get()) open->ClosePage();
  prevPage = static_cast<int>(page);
  if (GuildPage* next = pages[prevPage].get()) next->OpenPage();
}

void GuildUI::OpenPage(int page) {
  // A tab click on the page already open does nothing, unlike the overload above.
  if (page == prevPage || page < 0 || page >= static_cast<int>(pages.size())) return;
  OpenPage(static_cast<PageType>(page));
}

void GuildUI::OnDelay(bool value) {
  serverDelay = value;
  goldSlot->isStop = value;
  diaSlot->isStop = value;
}

void GuildUI::CaculatePage() {
  const bool in_guild = Server_Data_Info_Script::instance().isGuild;
  // Only the pages meant for the opposite membership are hidden: a guild member loses the NoGuild
  // pages, and DueType matches neither case.
  const GuildPage::EnableType hidden = in_guild ? GuildPage::EnableType::NoGuild : GuildPage::EnableType::JoinGuild;
  for (const Ref<GuildPage>& each : pages) {
    if (!each) continue;
    if (each->pageType == hidden) {
      each->Enable(false);
    } else {
      each->Enable(true);
      each->UpdatePage();
    }
  }
}

GuildUI::PageType GuildUI::Home() const {
  return GuildDataModel::instance().info ? PageType::InfoPage : PageType::RmdPage;
}

bool GuildUI::AnyDot(bool offered_only) const {
  for (const Ref<GuildPage>& each : pages) {
    // With offered_only, dots on disabled pages are passed over; CloseUI asks without it.
    if (each && (!offered_only || each->enable()) && each->HasDot()) return true;
  }
  return false;
}

void GuildUI::OpenUI() {
  CaculatePage();
  PopupUIBase::OpenUI();
  GuildDataModel::instance().Update();
  UpdateCounters();
  OpenPage(Home());
}

void GuildUI::OnEvent() {
  if (!node()->active_in_hierarchy()) return;
  CaculatePage();
  const GuildPage* open = pages[prevPage].get();
  // Joining or leaving a guild can hide the page that was open, so the popup then moves to the
  // home page.
  if (!open || !open->enable()) OpenPage(Home());
  for (const Ref<GuildPage>& each : pages) {
    if (each && each->enable()) each->UpdatePage();
  }
  account::hooks::badges::GuildVovDot(AnyDot(true));
}

void GuildUI::UpdateCounters() {
  if (!node()->active_in_hierarchy()) return;
  goldSlot->UpdateUI();
  diaSlot->UpdateUI();
  coinSlot->UpdateUI();
}

void GuildUI::OpenFinance() {
  // The resource popup stays shut while a server request is pending.
  if (!serverDelay) openers::Hud.Resource_Popup_Init({});
}

void GuildUI::CloseUI() {
  account::hooks::badges::GuildVovDot(AnyDot(false));
  PopupUIBase::CloseUI();
}

void GuildUI::OnLanguage() { OnEvent(); }

void GuildUI::InitUI() {
  serverDelay = false;
  OnEvent();
}
