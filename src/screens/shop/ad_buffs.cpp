#include "screens/shop/ad_buffs.h"

#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "account/server_clock.h"
#include "account/shop/advert_gateway.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/build_settings.h"
#include "foundation/hooks.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/lookup.h"
#include "screens/hud/popups/scene_popups.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(AD_List_Script);
REGISTER_COMPONENT(AD_BUFF_UI_Script);
REGISTER_ACTIONS(&AD_BUFF_UI_Script::OnClick_Package);

namespace {

using enum eItemType;

constexpr int kTopLevel = 10;

struct BuffTexts {
  eItemType item;
  int name;
  int description;
  const char* click_event;
  const char* bought_event;
};
constexpr BuffTexts kBuffs[] = {
    {IT_AdBuff01_EXP, 50, 54, "AdBuff_Exp", "Klv_AdBuff01_EXP"},
    {IT_AdBuff02_Gold, 49, 53, "AdBuff_Gold", "Klv_AdBuff02_Gold"},
    {IT_AdBuff03_ATKSpeed, 52, 55, "AdBuff_A_Speed", "Klv_AdBuff03_ATKSpeed"},
    {IT_AdBuff04_ATKPower, 51, 56, "AdBuff_Power", "Klv_AdBuff04_ATKPower"},
};

const BuffTexts* TextsOf(eItemType item) {
  for (const BuffTexts& texts : kBuffs) {
    if (texts.item == item) return &texts;
  }
  return nullptr;
}

using account::ServerNow;

int64_t SecondsUntil(DateTime end) {
  const TimeSpan left = end - ServerNow();
  return left.ticks > 0 ? left.ticks / TimeSpan::kTicksPerSecond : 0;
}

std::string UiText(int key, int64_t value) { return Localize::Format("UI", key, value); }

const cBuffInfo* InfoAt(eEffectType effect, int level) {
  return Tables().Buff_DataTable.BuffInfo.Find(&cBuffInfo::EffectType, effect, &cBuffInfo::Level, level);
}

DateTime TrialEnd() {
  const auto trial = Server_Data_Info_Script::instance().GetBuffItem(IT_ADRemovalBuff);
  return trial ? trial->EndTime : DateTime{};
}
bool TrialRuns() { return !Store().Return_AD_Package() && TrialEnd() > ServerNow(); }
bool Runs(eItemType buff) { return !Store().Return_NewBuff(buff) && Store().Return_Bufftime(buff) > ServerNow(); }

const cShopGoods* GoodsOf(eItemType buff) {
  Server_Data_Info_Script& store = Store();
  const cGoodsItemMapping* const* mapping = store.AD_Item_Data.Find(buff);
  if (!mapping) return nullptr;
  const cShopGoods* const* goods = store.AD_Goods_Data.Find((*mapping)->GoodsType);
  return goods ? *goods : nullptr;
}

}  // namespace

namespace shop {

std::string RemainingText(int64_t seconds) {
  const int64_t hours = seconds / 3600;
  const int64_t minutes = seconds / 60 % 60;
  // A day or more reads as the hours in all, with their fraction, beside the minutes of the last hour.
  if (hours >= 24) return Localize::Format("UI", 104, seconds / 3600.0) + " " + UiText(57, minutes);
  if (hours > 0) return UiText(104, hours) + " " + UiText(57, minutes);
  if (minutes > 0) return UiText(57, minutes) + " " + UiText(46, seconds % 60);
  return UiText(46, seconds);
}

}  // namespace shop

void AD_BUFF_UI_Script::Open(const PopupRequest& request, bool) { UI_Init(request.close, request.newcomer); }

void AD_BUFF_UI_Script::UI_Init(Delegate_Void callback, bool newbie) {
  Del_Void = std::move(callback);
  Tutorial_OJ->SetActive(newbie);
  ADInfo_Init();
  AD_List_Init();
}

void AD_BUFF_UI_Script::ADInfo_Init() {
  size_t row = 0;
  for (const auto& [item, buff] : Store().AD_Buff_Data) {
    const cItem* entry = rules::ItemRow(Tables(), item);
    const BuffTexts* texts = TextsOf(item);
    if (!entry || !texts || row == AD_List.size()) continue;
    AD_List_Script& line = *AD_List[row++];
    line.CurrentBuff_Duration->SetText(UiText(57, buff->DurationTime / 60));
    line.Buff_Img->SetSprite(entry->ItemImg);
    line.Buff_Name->SetText(Localize::Format("UI", texts->name));
  }
}

void AD_BUFF_UI_Script::AD_List_Init() {
  Server_Data_Info_Script& store = Store();
  const bool package = store.Return_AD_Package();
  const bool trial = TrialRuns();
  for (AD_List_Script* line : AD_List) line->node()->SetActive(false);
  AD_Package_Button->SetActive(!package);
  size_t row = 0;
  for (const auto& [item, buff] : store.AD_Buff_Data) {
    if (row == AD_List.size()) break;
    AD_List_Script& line = *AD_List[row];
    const int index = static_cast<int>(row++);
    const BuffTexts* texts = TextsOf(item);
    const cShopGoods* goods = GoodsOf(item);
    if (!texts || !goods) continue;
    const int level = trial ? kTopLevel : store.Return_BuffLevel(item);
    const cBuffInfo* info = InfoAt(buff->EffectType, level);
    if (!info) continue;
    const int exp = store.Return_BuffExp(item);
    const bool runs = Runs(item);
    line.node()->SetActive(true);
    line.Itemtype = item;
    line.AD_Package_OJ->SetActive(package);
    line.Button_OJ->node()->SetActive(!package);
    line.Buff_Level->SetText(UiText(27, level));
    line.Buff_Description->SetText(Localize::Format("UI", texts->description, info->Incress * 100));
    line.Buff_Duration_OJ->SetActive(!package && (trial || runs));
    line.Button_OJ->clicked.Remove(lifetime());
    if (package) {
      line.Buff_Exp->SetText(Localize::Format("UI", 646));
      line.Buff_Gauge->SetFillAmount(info->Exp > 0 ? static_cast<float>(exp) / info->Exp : 1);
      line.New_Dot->SetActive(false);
    } else if (trial) {
      line.Buff_Duration->SetText(shop::RemainingText(SecondsUntil(TrialEnd())));
      line.Buff_Exp->SetText("");
      line.Buff_Gauge->SetFillAmount(1);
      line.Button_OJ->SetInteractable(false);
      line.Button_Text->SetText(Localize::Format("UI", 58));
      line.New_Dot->SetActive(false);
    } else {
      const bool first = store.Return_NewBuff(item);
      if (runs) line.Buff_Duration->SetText(shop::RemainingText(SecondsUntil(store.Return_Bufftime(item))));
      line.Button_Text->SetText(Localize::Format("UI", first ? 838 : 58));
      line.Button_OJ->clicked.Add(this, [this, index, first] { first ? OnClick_FirstAD(index) : OnClick_AD(index); });
      line.Buff_Exp->SetText(level >= kTopLevel ? Localize::Format("UI", 646)
                                                : Localize::Format("UI", 234, exp, info->Exp));
      line.Buff_Gauge->SetFillAmount(info->Exp > 0 ? static_cast<float>(exp) / info->Exp : 1);
      line.Button_OJ->SetInteractable(!runs);
      line.New_Dot->SetActive(!runs);
    }
  }
}

void AD_BUFF_UI_Script::OnClick_AD(int row) {
  foundation::hooks::ui_hub::TE_Event(TextsOf(AD_List[row]->Itemtype)->click_event);
  foundation::hooks::ui_hub::TE_Event("ad_click");
  if (AdvertReady()) Buy(row, false);
}

// Where the build shows adverts, the panel says itself that none is ready, and the music makes way for the advert.
bool AD_BUFF_UI_Script::AdvertReady() {
  const ClientBuildSetting& build = ClientBuildSetting::Instance();
  if (build.buildType == BuildType::Develop && !build.isAdTest) return true;
  if (!AD_MAX_Script::Network_Connect_Check() || !AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD)) {
    PopupUIManager::OpenNotice().InitContent(ui_text::kNoticeTitleText, ui_text::kNoAdvertText);
    AD_List_Init();
    return false;
  }
  SoundManager::i().Sound_BG_ALL_Stop();
  music_stopped = true;
  return true;
}

void AD_BUFF_UI_Script::OnClick_FirstAD(int row) {
  Buy(row, true);
  SaveData_Script::End_AD_Tutorial();
}

// Only a purchase that the shop model holds stands in the way; an advert closed early leaves nothing behind.
void AD_BUFF_UI_Script::Buy(int row, bool first) {
  if (serverDelay) return;
  const eItemType item = AD_List[row]->Itemtype;
  const cShopGoods* goods = GoodsOf(item);
  if (!goods) return;
  Current_Type = item;
  Current_Goods = goods->GoodsType;
  was_new = Store().Return_NewBuff(item);
  ShopDataModel::instance().BuyItem(goods->GoodsIDX, 1, this, first);
  // Refused before anything was sent.
  if (!serverDelay) Current_Type = IT_None;
}

void AD_BUFF_UI_Script::OnLock(bool value) {
  serverDelay = value;
  EnableButtons(!value);
  if (value) return;
  ResumeMusic();
  AD_List_Init();
}

void AD_BUFF_UI_Script::ResumeMusic() {
  if (std::exchange(music_stopped, false) && Define_Script::Instance().OS != DEFINE_OS::iOS) {
    SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, "Sound_MainStage_BGM");
  }
}

void AD_BUFF_UI_Script::EnableButtons(bool value) {
  for (AD_List_Script* line : AD_List) line->Button_OJ->SetInteractable(value && !Runs(line->Itemtype));
}

void AD_BUFF_UI_Script::OnRespon(bool bought, bool) {
  if (bought && was_new) Tutorial_OJ->SetActive(false);
  const BuffTexts* texts = TextsOf(Current_Type);
  if (bought && texts && ClientBuildSetting::Instance().buildType != BuildType::Develop) {
    foundation::hooks::analytics::Firebase_LogEvent(texts->bought_event);
  }
  if (Del_Void) Del_Void();
  Current_Type = IT_None;
  Current_Goods = eGoodsType::GT_None;
  AD_List_Init();
}

void AD_BUFF_UI_Script::OnClick_Package() { openers::Hud.Navigation_Move(eNaviPositionType::QGT_Shop); }

void AD_BUFF_UI_Script::OnUpdate() { Bufftime_Operation(); }

void AD_BUFF_UI_Script::Bufftime_Operation() {
  const bool trial = TrialRuns();
  for (AD_List_Script* line : AD_List) {
    if (!line->node()->active() || !line->Buff_Duration_OJ->active()) continue;
    const DateTime end = trial ? TrialEnd() : Store().Return_Bufftime(line->Itemtype);
    const int64_t left = SecondsUntil(end);
    if (left < 1) return AD_List_Init();
    line->Buff_Duration->SetText(shop::RemainingText(left));
  }
}
