/*
 * Builds and runs two pages of the guild popup: the quest list with its reset countdown, and the
 * goods list. Each InitPage turns static table rows into scroll rows, while progress and purchase
 * counts are read afresh when a row is drawn or UpdatePage runs. Claims go out through
 * DataModelManager and purchases through ShopDataModel or the consume box, with the page handing
 * itself over as listener. OnEvent and OnRespon then redraw the rows and dots and finish by
 * refreshing the guild model's UI. CalcClearQuest fills clearList, which OnClickClearAll sends, so
 * it has to run after a quest state changes.
 */
#include "screens/guild/guild_mission_shop_pages.h"

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "screens/guild/shorthand.h"
#include "screens/widgets/purchase_popups.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

using namespace account;

REGISTER_COMPONENT(GuildMissionSlot);
REGISTER_COMPONENT(GuildMissionScroll);
REGISTER_COMPONENT(GuildMissionPage);
REGISTER_COMPONENT(GuildShopPage);
REGISTER_ACTIONS(&GuildMissionPage::OnClickClearAll);

namespace {

constexpr char kNoGaugeColour[] = "#00ff00";

// The shortage toast of a price item.
int ShortOf(eItemType item) {
  // The result is the text key passed to the toast. An item without its own text, including the
  // IT_None used when the goods row is not found, gets 601.
  switch (item) {
    case eItemType::IT_Dia:
      return 399;
    case eItemType::IT_Mileage:
      return 824;
    case eItemType::IT_GuildCoin:
      return 883;
    case eItemType::IT_FreeCoin:
      return 823;
    default:
      return 601;
  }
}

}  // namespace

void GuildMissionSlot::InitUI() {
  const auto quest = Server_Data_Info_Script::instance().GetQuestData(data.data);
  step->SetText(std::to_string(data.step));
  condition->SetText(Localize::Format("QUEST", data.strIdx, data.targetValue));
  // The gauge and the step image share one tint, looked up by quest. A quest without a colour row
  // falls back to kNoGaugeColour.
  const auto* colour = Tables().Color_DataTable.GaugeColor.Find(&cGaugeColor::QuestIDX, data.data);
  const Color tint = UI_Manager_Script::Image_Color_Parsing(colour ? colour->RarityColorCode : kNoGaugeColour);
  progressBar->SetColor(tint);
  stepImage->SetColor(tint);
  scroll->InitData(data.reward);
  using enum eQuestStatusType;
  const eQuestStatusType state = quest->State;
  // A finished quest shows its target instead of the stored count: with a target of 5 it reads 5
  // of 5 whatever Count holds.
  const bool done = state == QST_ActiveQuestAchieve || state == QST_AdsActiveQuestAchieve || state == QST_Questcomplete;
  // The claim button belongs to one state only. The other two finished states show the completed
  // mark instead.
  confirm->SetActive(state == QST_ActiveQuestAchieve);
  complete->SetActive(state == QST_AdsActiveQuestAchieve || state == QST_Questcomplete);
  const int count = done ? data.targetValue : static_cast<int>(quest->Count);
  progress->SetText(Localize::Format("UI", ui_text::kFractionText, count, data.targetValue));
  // The cast keeps the division fractional, so 3 of 5 fills 0.6 and not 0. A count of 7 against 5
  // is capped at a full bar, and a target of 0 gives a full bar instead of a division by zero.
  progressBar->SetFillAmount(data.targetValue > 0 ? std::min(1.0f, static_cast<float>(count) / data.targetValue) : 1);
}

void GuildMissionPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  scroll->SetAction(GuildMissionScroll::Action([this](GuildMissionData row, int) { SendQuest(row.data); }));
  // The reset is the next midnight of the server's clock, not the device's.
  endTime = ServerNow().Date().AddDays(1);
  std::vector<GuildMissionData> rows;
  for (const cQuestBase& quest : Tables().Quest_DataTable.QuestBase) {
    if (quest.QuestGroupType != eQuestGroupType::QGT_GuildQuest) continue;
    // The step counts the rows collected so far, so quests of other groups leave no gaps: the
    // first guild quest is step 1 wherever it stands in the table.
    GuildMissionData row{.data = quest.QuestIDX,
                         .step = static_cast<int>(rows.size()) + 1,
                         .strIdx = quest.QuestExplain,
                         .targetValue = quest.RepeatCount};
    // Medals come from the quest's own column and are put ahead of the rewards found through
    // RewardIDX. A quest that pays none gets no medal entry.
    if (quest.GuildMedalPointReward > 0) {
      row.reward.push_back({GuildDataModel::GUILD_MEDAL_IMAGE, ItemDataModel::NORMAL_RARITY(),
                            String_Script::Grouped(quest.GuildMedalPointReward)});
    }
    for (const FinanceData& entry : ItemDataModel::GetFixReward(quest.RewardIDX)) {
      const cItem* item = ItemDataModel::ItemTable(entry.ItemType);
      // The picture and background colour come from the item row, so a reward without one is left
      // out.
      if (!item) continue;
      const bool plain = entry.ItemType == eItemType::IT_Dia || entry.ItemType == eItemType::IT_FreeCoin;
      row.reward.push_back(
          {item->ItemImg, item->ItemBackGroundColorCode,
           plain ? String_Script::Grouped(entry.Amount) : BigInteger_Script::BigInteger_Text_1(entry.Amount),
           entry.ItemType});
    }
    rows.push_back(std::move(row));
  }
  scroll->InitData(std::move(rows));
}

void GuildMissionPage::OpenPage() {
  GuildPage::OpenPage();
  UpdatePage();
  updateTime = 0;
  // Any value above 1 makes the next OnUpdate write the countdown at once, instead of leaving the
  // old text up for a second.
  time = 10;
}

void GuildMissionPage::UpdatePage() {
  if (!Server_Data_Info_Script::instance().isGuild) return;
  CalcClearQuest();
  scroll->InitView();
}

void GuildMissionPage::CalcClearQuest() {
  clearList.clear();
  for (const mirel::QuestData& quest : Model().guildQuestList) {
    // This is the same state that shows a row's claim button, so the claim-all button and the rows
    // agree on what can be claimed.
    if (Server_Data_Info_Script::instance().GetQuestData(quest.questIdx)->State ==
        eQuestStatusType::QST_ActiveQuestAchieve) {
      clearList.push_back(quest.questIdx);
    }
  }
  const bool any = !clearList.empty();
  allButton->SetInteractable(any);
  buttonVovDot->SetActive(any);
  // The tab's dot is optional, since a page may have no tab; the button's own dot is not.
  if (vovDot) vovDot->SetActive(any);
}

std::string GuildMissionPage::Countdown(TimeSpan left) {
  const auto two = [](int value) { return Format("{0:D2}", value); };
  // Five hours, seven minutes and nine seconds read 05:07:09. From one full day on, the localized
  // text takes over with the days unpadded.
  if (left.Days() < 1) return two(left.Hours()) + ":" + two(left.Minutes()) + ":" + two(left.Seconds());
  return Localize::Format("UI", ui_text::kCountdownText, left.Days(), two(left.Hours()), two(left.Minutes()),
                          two(left.Seconds()));
}

void GuildMissionPage::OnUpdate() {
  // The countdown runs on real time, while the periodic refresh below runs on Clock::Delta.
  time += Clock::RealDelta();
  updateTime += Clock::Delta();
  if (time > 1) {
    TimeSpan left = endTime - ServerNow();
    // Once the reset has passed, the target moves to the following midnight, so the text never
    // shows a negative time. Exactly zero still counts as the old day.
    if (left < TimeSpan{}) {
      endTime = ServerNow().Date().AddDays(1);
      left = endTime - ServerNow();
    }
    seasonTime->SetText(Countdown(left));
    time = 0;
  }
  if (updateTime > 60) {
    updateTime = 0;
    UpdatePage();
  }
}

void GuildMissionPage::SendQuest(int idx) {
  if (Busy() || Model().CalcServer()) return;
  DataModelManager::Instance().SendQuestReward(idx, this);
}

void GuildMissionPage::OnClickClearAll() {
  // The list dates from the last CalcClearQuest; an empty one sends no request.
  if (Busy() || Model().CalcServer() || clearList.empty()) return;
  DataModelManager::Instance().SendQuestReward(clearList, this);
}

void GuildMissionPage::OnEvent() {
  // The list is rebuilt before the redraw so that quests no longer claimable drop out of the next
  // claim-all.
  CalcClearQuest();
  scroll->InitView();
  Model().UpdateUI();
}

void GuildShopPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  scroll->SetAction([this](ShopGoodsSale sale) { SelectGoods(sale); });
  std::vector<ShopGoodsData> goods;
  for (const cShopGoods* row :
       Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, eShopType::ST_GuildShop)) {
    ShopGoodsData data = shop::MakeGoodsData(*row);
    data.questIdx = 0;
    data.sortId = 0;
    goods.push_back(std::move(data));
    // Only goods that cost no item feed the tab's dot. Their stage and limit are copied here so
    // that UpdatePage needs no table search.
    if (row->GoodsSaleType == eGoodsSaleType::GST_Free || row->GoodsSaleType == eGoodsSaleType::GST_Ads) {
      freeList.push_back({row->GoodsIDX, row->StageOpenNumber, row->BuyLimitCount});
    }
  }
  scroll->AddData(std::move(goods));
}

void GuildShopPage::OpenPage() {
  GuildPage::OpenPage();
  scroll->ScrollTop();
  UpdatePage();
}

void GuildShopPage::UpdatePage() {
  if (!Server_Data_Info_Script::instance().isGuild) return;
  // The dot needs one product that is both below its limit and unlocked: 2 bought of 3 with stage
  // 50 required and stage 50 reached lights it, 3 of 3 does not.
  const bool gift = std::ranges::any_of(freeList, [](const Data& each) {
    return ShopDataModel::GetGoods(each.goodsIdx).BuyCount < each.maxCount && each.stage <= BestMainStage();
  });
  if (vovDot) vovDot->SetActive(gift);
}

void GuildShopPage::SelectGoods(ShopGoodsSale data) {
  if (Busy()) return;
  switch (data.saleType) {
    case eGoodsSaleType::GST_Item: {
      const cShopGoods* row = Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsIDX, data.goodsIdx);
      // The price is checked before the consume box opens; a shortage, or a product missing from
      // the table, ends in a toast.
      if (row && ItemDataModel::CompareItemAmount(row->ItemType, row->Price)) {
        ConsumeBoxVC::Open(data.goodsIdx, false, this);
      } else {
        PopupUIManager::Notice().Text(ShortOf(row ? row->ItemType : eItemType::IT_None));
      }
      break;
    }
    case eGoodsSaleType::GST_Free:
    case eGoodsSaleType::GST_Ads:
      // Nothing is paid in items here, so the purchase of one piece starts without the price check
      // or the consume box.
      ShopDataModel::instance().BuyItem(data.goodsIdx, 1, this);
      break;
    default:
      break;
  }
}

// Both flags are ignored: the rows and the dot are redrawn whatever the outcome.
void GuildShopPage::OnRespon(bool, bool) {
  scroll->InitView();
  UpdatePage();
  Model().UpdateUI();
}
