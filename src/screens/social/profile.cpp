/*
 * Builds the three pages of portraits, frames and titles from the item, quest and reward tables,
 * and lets the player select, claim and equip their entries. The page number indexes kPageKinds,
 * cur, prev and questList alike, so their order must agree. A tap goes through SelectIcon or
 * SelectTitle, which store the choice, to SelectItem, which sets the condition text and the
 * buttons. CalcQuest gathers the claimable quests that CheckAllButotn reads, so it has to run
 * first. While serverDelay is set, page changes, selections and requests are ignored.
 */
#include "screens/social/profile.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/shorthand.h"
#include "account/user/user_model.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(ProfileSlot);
REGISTER_COMPONENT(ProfileScroll);
REGISTER_COMPONENT(ProfileVC);
REGISTER_ACTIONS(&ProfileVC::OnClickPanel, &ProfileVC::OnClickEquip, &ProfileVC::OnClickGetReward,
                 &ProfileVC::OnClickAllReward);

namespace {

using enum eQuestStatusType;

constexpr int kTitlePage = 2;

// What sets one page apart: where its starting item and quests come from, the equipment slot it
// fills, the item taken as chosen when that slot is empty, and the member of DataModelManager that
// holds its quests.
struct Page {
  eItemGroupType group;
  eQuestGroupType quests;
  eEquipmentSlotType slot;
  eItemType fallback;
  OrderedMap<int, const cQuestBase*> DataModelManager::*dictionary;
};

// Indexed by page number: portraits 0, frames 1, titles 2 (kTitlePage).
constexpr Page kPageKinds[] = {
    {eItemGroupType::IGT_ProfileItem, eQuestGroupType::QGT_ProfileImageQuest, eEquipmentSlotType::EST_ProfileItem,
     static_cast<eItemType>(5001), &DataModelManager::profileQuestDic},
    {eItemGroupType::IGT_ProfileFrameItem, eQuestGroupType::QGT_ProfileFrameQuest,
     eEquipmentSlotType::EST_ProfileFrameItem, static_cast<eItemType>(4501), &DataModelManager::frameQuestDic},
    {eItemGroupType::IGT_TitleItem, eQuestGroupType::QGT_TitleQuest, eEquipmentSlotType::EST_TitleItem,
     static_cast<eItemType>(4001), &DataModelManager::titleQuestDic},
};

eQuestStatusType StateOf(int quest) { return Server_Data_Info_Script::instance().GetQuestData(quest)->State; }

// An item without a table row still gives an entry, with its images empty and its name key 0.
// `divide` records the portrait page, because portraits and frames share one scroll and SelectIcon
// must tell them apart.
ProfileEntry EntryOf(eItemType item, int quest, int page) {
  ProfileEntry entry{.data = item, .questIdx = quest, .divide = page == 0};
  if (const cItem* row = ItemDataModel::ItemTable(item)) {
    entry.icon = row->ItemImg;
    entry.rarity = row->ItemBackGroundColorCode;
    if (page == kTitlePage) entry.str = row->ItemName;
  }
  return entry;
}

// Lists the starting item first, with quest -1, then the items earned by quests in OrderID order.
// The sort is stable, so quests of equal OrderID keep their table order.
std::vector<ProfileEntry> PageEntries(int page) {
  const Page& kind = kPageKinds[page];
  std::vector<ProfileEntry> entries;
  for (const cInit_Item& start : Tables().Init_DataTable.Init_Item) {
    if (start.ItemGroupType == kind.group && ItemDataModel::ItemTable(start.ItemType)) {
      entries.push_back(EntryOf(start.ItemType, -1, page));
      // One starting item is enough: the first of the group that has an item row.
      break;
    }
  }
  std::vector<const cQuestBase*> quests;
  for (const cQuestBase& quest : Tables().Quest_DataTable.QuestBase) {
    if (quest.QuestGroupType == kind.quests) quests.push_back(&quest);
  }
  std::ranges::stable_sort(quests, {}, &cQuestBase::OrderID);
  for (const cQuestBase* quest : quests) {
    const cFixReward* reward = Tables().Reward_DataTable.FixReward.Find(&cFixReward::RewardIDX, quest->RewardIDX);
    if (!reward) continue;
    // The first reward is the item that the entry stands for; the second is an extra, shown only
    // when its item row exists.
    ProfileEntry entry = EntryOf(reward->RewardItem[0].Item, quest->QuestIDX, page);
    if (const cItem* second = ItemDataModel::ItemTable(reward->RewardItem[1].Item)) {
      entry.rewardIcon = second->ItemImg;
      entry.rewardAmount = reward->RewardItem[1].Count;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Gives the first match or -1; ShowPage turns -1 into the first entry.
int IndexOf(const std::vector<ProfileEntry>& entries, eItemType item) {
  const auto found = std::ranges::find(entries, item, &ProfileEntry::data);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

void ProfileSlot::InitUI() {
  if (iconImage) {
    iconImage->SetSprite(data.icon);
    if (lockImage) lockImage->SetSprite(data.icon);
    rarityImage->SetSprite(data.rarity);
  }
  if (nameText) nameText->SetLocalize("ITEM", data.str);
  UpdateUI();
}

void ProfileSlot::UpdateUI() {
  if (data.data == eItemType::IT_None) return;
  // A starting item has no quest behind it, so it is open from the beginning and has nothing to
  // claim.
  if (data.questIdx < 1) {
    SetLock(false);
    SetVovDot(false);
  } else {
    const eQuestStatusType state = StateOf(data.questIdx);
    // A quest achieved but not yet claimed already shows its item unlocked; the dot tells it from
    // a claimed one.
    if (state == QST_Questcomplete || state == QST_ActiveQuestAchieve) {
      SetLock(false);
      SetVovDot(state == QST_ActiveQuestAchieve);
    } else if (state == QST_ActiveQuest) {
      SetLock(true);
      SetVovDot(false);
    }
  }
  const auto& equipped = Server_Data_Info_Script::instance().sEquipSlotData;
  // Looks through all equipment slots, as a slot does not know its page; empty ones are skipped.
  SetEquip(std::ranges::any_of(equipped, [this](const auto& slot) { return slot && slot->ItemType == data.data; }));
}

void ProfileScroll::SlotActive(eItemType data, int /*idx*/) {
  prevItem = data;
  InitView();
}

void ProfileScroll::UpdateSlotIdx(ScrollSlot<ProfileEntry>& slot, int idx) {
  mirel::InfiniteGridScroll<ProfileEntry>::UpdateSlotIdx(slot, idx);
  // The mark follows the item and not the index, so a slot that is given another entry is marked
  // by what it now holds.
  slot.SetActive(slot.data.data != eItemType::IT_None && slot.data.data == prevItem);
}

ProfileVC* ProfileVC::Open() { return PopupUIManager::OpenUI<ProfileVC>(PopupEnum::CHANGE_PROFILE_UI_Panel); }

void ProfileVC::OnCreate() {
  PopupUIBase::OnCreate();
  Initialize();
  UserDataModel::instance().SetProfileUI(this);
}

void ProfileVC::Initialize() {
  profileData = PageEntries(0);
  frameData = PageEntries(1);
  titleData = PageEntries(kTitlePage);
  iconScroll->WireSlots<ProfileSlot>([this](ProfileSlot& slot) {
    slot.SetAction(ProfileSlot::Action([this](ProfileEntry entry, int idx) { SelectIcon(entry, idx); }));
  });
  textScroll->WireSlots<ProfileSlot>([this](ProfileSlot& slot) {
    slot.SetAction(ProfileSlot::Action([this](ProfileEntry entry, int idx) { SelectTitle(entry, idx); }));
  });
  // Titles have a scroll of their own and are loaded once; iconScroll is refilled by ShowPage
  // because two pages take turns in it.
  textScroll->InitData(titleData);
}

void ProfileVC::OpenUI() {
  PopupUIBase::OpenUI();
  // Minus one recounts all the pages, so that every tab's dot is right before the first page is
  // shown.
  CalcQuest(-1);
  const std::vector<ProfileEntry>* lists[] = {&profileData, &frameData, &titleData};
  for (int page = 0; page < kPages; ++page) {
    const eItemType equipped = Server_Data_Info_Script::instance().Equipped(kPageKinds[page].slot);
    // With nothing equipped, the page's fallback item counts as the choice. The index beside it
    // becomes -1 if the page does not list the item.
    cur[page] = equipped == eItemType::IT_None ? kPageKinds[page].fallback : equipped;
    prev[page] = IndexOf(*lists[page], cur[page]);
  }
  OnClickPanel(0);
  CheckAllButotn();
}

void ProfileVC::OnLanguage() {
  textScroll->InitView();
  // Selecting again rewrites the condition text in the new language, while false leaves the scroll
  // position alone.
  ShowPage(false);
}

void ProfileVC::OnClickPanel(int page) {
  if (serverDelay || page < 0 || page >= kPages) return;
  conditionText->SetText("");
  panelObj[0]->SetActive(page != kTitlePage);
  panelObj[1]->SetActive(page == kTitlePage);
  // The old tab goes off before the new one comes on. OpenUI may ask for the page already shown,
  // and the reverse order would then leave its tab dark.
  tabObj[curPage]->SetActive(false);
  tabObj[page]->SetActive(true);
  curPage = page;
  ShowPage(true);
}

// Selects the page's chosen entry again, or its first.
void ProfileVC::ShowPage(bool scroll) {
  const std::vector<ProfileEntry>& entries = curPage == 0 ? profileData : (curPage == 1 ? frameData : titleData);
  ProfileScroll& list = curPage == kTitlePage ? *textScroll : *iconScroll;
  // A stored index of -1 scrolls to 0, the same entry that is selected below.
  if (curPage != kTitlePage && scroll) list.InitData(entries, std::max(prev[curPage], 0));
  if (curPage == kTitlePage && scroll) list.ScrollIndex(std::max(prev[curPage], 0));
  if (!entries.empty()) {
    const bool in_range = prev[curPage] >= 0 && prev[curPage] < static_cast<int>(entries.size());
    const int idx = in_range ? prev[curPage] : 0;
    const ProfileEntry& entry = entries[idx];
    if (curPage == kTitlePage) {
      SelectTitle(entry, idx);
    } else {
      SelectIcon(entry, idx);
    }
  }
  CheckAllButotn();
}

void ProfileVC::SelectIcon(const ProfileEntry& data, int idx) {
  if (serverDelay) return;
  const int page = data.divide ? 0 : 1;
  cur[page] = data.data;
  prev[page] = idx;
  iconScroll->SlotActive(data.data, idx);
  SelectItem(data, idx);
}

void ProfileVC::SelectTitle(const ProfileEntry& data, int idx) {
  if (serverDelay) return;
  cur[kTitlePage] = data.data;
  textScroll->SlotActive(data.data, idx);
  prev[kTitlePage] = idx;
  SelectItem(data, idx);
}

void ProfileVC::SelectItem(const ProfileEntry& data, int idx) {
  const cQuestBase* quest = nullptr;
  if (data.questIdx >= 1) {
    // The entry does not say which page it belongs to, so the quest is sought in all three
    // dictionaries.
    for (const Page& page : kPageKinds) {
      if (const auto* found = (DataModelManager::Instance().*page.dictionary).Find(data.questIdx)) {
        quest = *found;
        break;
      }
    }
  }
  if (data.questIdx < 1) {
    const cItem* item = ItemDataModel::ItemTable(data.data);
    conditionText->SetText(item ? Localize::Format("EXPLAIN", item->ItemExplain) : "");
  } else {
    conditionText->SetText(quest ? Localize::Format("QUEST", quest->QuestExplain, quest->PurposeCount) : "");
  }
  // A starting item is treated as a finished quest, which makes it owned.
  const eQuestStatusType state = data.questIdx < 1 ? QST_Questcomplete : StateOf(data.questIdx);
  // An achieved quest is not owned until claimed: it shows an enabled reward button with a dot and
  // no equip button. An active one shows the reward button disabled, and a completed one the equip
  // button instead.
  const bool owned = data.questIdx < 1 || state == QST_Questcomplete;
  rewardButton->node()->SetActive(!owned);
  rewardButton->SetInteractable(state == QST_ActiveQuestAchieve);
  rewardVovDot->SetActive(!owned && state == QST_ActiveQuestAchieve);
  // Index 0 is where PageEntries puts the starting item, which was never claimed and so gets no
  // mark.
  rewardRecved->SetActive(owned && idx != 0);
  equipButton->node()->SetActive(owned);
  equipButton->SetInteractable(Server_Data_Info_Script::instance().Equipped(kPageKinds[curPage].slot) != data.data);
  rewardPanel->SetActive(!data.rewardIcon.empty());
  if (!data.rewardIcon.empty()) {
    rewardImage->SetSprite(data.rewardIcon);
    amountText->SetText(std::to_string(data.rewardAmount));
  }
  // Kept for OnClickGetReward, which does nothing for the -1 of a starting item.
  curQuestIdx = data.questIdx;
}

void ProfileVC::OnClickEquip() {
  if (serverDelay) return;
  UserDataModel& model = UserDataModel::instance();
  if (Server_Data_Info_Script::instance().Equipped(kPageKinds[curPage].slot) == cur[curPage]) return;
  switch (curPage) {
    case 0:
      return model.SendMountProfile(cur[0]);
    case 1:
      return model.SendMountFrame(cur[1]);
    default:
      return model.SendMountTitle(cur[kTitlePage]);
  }
}

void ProfileVC::OnClickGetReward() {
  if (serverDelay || curQuestIdx < 1) return;
  DataModelManager::Instance().SendQuestReward(curQuestIdx, this);
}

// Claims the achieved quests of the current page only; those of other pages wait for their own
// tab.
void ProfileVC::OnClickAllReward() {
  if (serverDelay || questList[curPage].empty()) return;
  DataModelManager::Instance().SendQuestReward(questList[curPage], this);
}

void ProfileVC::OnEvent() {
  // The recount comes before ShowPage, whose last step sets the claim-all button from this list.
  CalcQuest(curPage);
  (curPage == kTitlePage ? *textScroll : *iconScroll).UpdateSlot();
  ShowPage(false);
}

void ProfileVC::OnEnabled(bool value) {
  if (value) account::ShowToast({"UI", ui_text::kMountedText});
}

// Recounts one page, or all of them for -1, and sets the tab's dot by whether anything can be
// claimed.
void ProfileVC::CalcQuest(int idx) {
  for (int page = 0; page < kPages; ++page) {
    if (idx != -1 && idx != page) continue;
    questList[page].clear();
    for (const auto& [quest, row] : DataModelManager::Instance().*kPageKinds[page].dictionary) {
      if (StateOf(quest) == QST_ActiveQuestAchieve) questList[page].push_back(quest);
    }
    vovDotObj[page]->SetActive(!questList[page].empty());
  }
}

void ProfileVC::CheckAllButotn() {
  const bool any = !questList[curPage].empty();
  allButton->SetInteractable(any);
  allVovDot->SetActive(any);
}
