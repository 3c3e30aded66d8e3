#include "screens/shop/ad_buffs.h"

#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "account/shop/advert_gateway.h"
#include "account/shorthand.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/hooks.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "protocol/game_network.h"
#include "rules/lookup.h"
#include "screens/hud/popups/scene_popups.h"
#include "ui/hub/ui_manager.h"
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

// The online clock, which the store, the HUD's buff bar and the hero's stats count the buffs by.
DateTime Now() { return UI_Manager_Script::instance().Online_Status_Timer; }

int64_t SecondsUntil(DateTime end) {
  const TimeSpan left = end - Now();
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
bool TrialRuns() { return !Store().Return_AD_Package() && TrialEnd() > Now(); }
bool Runs(eItemType buff) { return Store().Return_CurrentBuff(buff); }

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
      line.Advert_Icon->SetActive(true);
      line.New_Dot->SetActive(false);
    } else {
      const bool first = store.Return_NewBuff(item);
      if (runs) line.Buff_Duration->SetText(shop::RemainingText(SecondsUntil(store.Return_Bufftime(item))));
      line.Button_Text->SetText(Localize::Format("UI", first ? 838 : 58));
      // The first activation plays no advert, so its button shows none.
      line.Advert_Icon->SetActive(!first);
      line.Button_OJ->clicked.Add(this, [this, index, first] { first ? OnClick_FirstAD(index) : OnClick_AD(index); });
      line.Buff_Exp->SetText(level >= kTopLevel ? Localize::Format("UI", 646)
                                                : Localize::Format("UI", 234, exp, info->Exp));
      line.Buff_Gauge->SetFillAmount(info->Exp > 0 ? static_cast<float>(exp) / info->Exp : 1);
      line.Button_OJ->SetInteractable(!runs);
      line.New_Dot->SetActive(!runs);
    }
  }
  // The hero's buffs follow what the rows have just shown, so that a buff or a trial that has run out stops counting.
  account::RefreshBuffStats();
}

void AD_BUFF_UI_Script::OnClick_AD(int row) {
  if (!Choose(row)) return;
  foundation::hooks::ui_hub::TE_Event(TextsOf(Current_Type)->click_event);
  foundation::hooks::ui_hub::TE_Event("ad_click");
  const ClientBuildSetting& build = ClientBuildSetting::Instance();
  if (build.buildType == BuildType::Develop && !build.isAdTest) {
    AD_Result(AD_RECEIVE_RESULT::REWORD);
    AD_Result(AD_RECEIVE_RESULT::END);
    PopupUIManager::Notice().Text(Store().Return_AD_Package() ? "광고패키지 보유중 / AD_Package_Owned"
                                                              : "광고패키지 없음 / None_AD_Package");
    return;
  }
  // The panel says itself that no advert is ready, and the music makes way for the advert.
  if (!AD_MAX_Script::Network_Connect_Check() || !AD_MAX_Script::i().AD_IsLoad_Check(AD_KIND::REWARD)) {
    PopupUIManager::OpenNotice().InitContent(ui_text::kNoticeTitleText, ui_text::kNoAdvertText);
    Current_Type = IT_None;
    Current_Goods = eGoodsType::GT_None;
    return AD_List_Init();
  }
  SoundManager::i().Sound_BG_ALL_Stop();
  AD_MAX_Script::i().AD_Show(AD_KIND::REWARD, {this, [this](AD_RECEIVE_RESULT result) { AD_Result(result); }});
}

void AD_BUFF_UI_Script::OnClick_FirstAD(int row) {
  if (!Choose(row)) return;
  AD_Result(AD_RECEIVE_RESULT::REWORD);
  AD_Result(AD_RECEIVE_RESULT::END);
  SaveData_Script::End_AD_Tutorial();
}

bool AD_BUFF_UI_Script::Choose(int row) {
  const cShopGoods* goods = GoodsOf(AD_List[row]->Itemtype);
  if (serverDelay || !goods) return false;
  EnableButtons(false);
  Current_Type = AD_List[row]->Itemtype;
  Current_Goods = goods->GoodsType;
  return true;
}

// The reward leaves the purchase at the hub; the close starts the wait for sending it. An advert closed before its
// reward leaves nothing there, and the wait gives the buttons back.
void AD_BUFF_UI_Script::AD_Result(AD_RECEIVE_RESULT result) {
  switch (result) {
    case AD_RECEIVE_RESULT::REWORD:
      if (const cShopGoods* goods = GoodsOf(Current_Type)) {
        const int idx = goods->GoodsIDX;
        UI_Manager_Script::instance().AD_Receive(AD_RECEIVE::BUFF, {this, [this, idx] { Send_BuyGoods(idx); }});
      }
      return;
    case AD_RECEIVE_RESULT::END:
      ResumeMusic();
      connect = true;
      return;
    case AD_RECEIVE_RESULT::ERROR:
      Current_Type = IT_None;
      return;
  }
}

// Counted in game time from the close; the advert itself may have stood the game still.
void AD_BUFF_UI_Script::StepAdvertWait() {
  constexpr float kSendDelay = 0.5f;
  constexpr float kUnenteredRelease = 3;
  timer += Clock::Delta();
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  if (!hub.Entered) {
    // While the game is being entered again, the screen is given back, and the purchase waits at the hub.
    if (timer > kUnenteredRelease) {
      UI_POPUPMANAGER_Script::Block_UI(false);
      EnableButtons(true);
    }
    return;
  }
  if (timer <= kSendDelay) return;
  // With the connection down the purchase stays at the hub, which sends it after the next answer to a ping.
  if (!hub.AD_Waits(AD_RECEIVE::BUFF)) {
    EnableButtons(true);
  } else if (NEW_GAME_NETWORK_Script::Instance().IsConnect()) {
    hub.AD_Result_Check();
  }
  // Once the buttons are back the wait is over, so that a later advert's purchase waits its own moment and its
  // buttons stay off until its reply.
  connect = false;
  timer = 0;
}

// Refused before anything was sent, it leaves the panel as it was.
void AD_BUFF_UI_Script::Send_BuyGoods(int goods_idx) {
  was_new = Store().Return_NewBuff(Current_Type);
  ShopDataModel::instance().BuyItem(goods_idx, 1, this, true);
  if (serverDelay) return;
  Current_Type = IT_None;
  Current_Goods = eGoodsType::GT_None;
  AD_List_Init();
}

void AD_BUFF_UI_Script::OnLock(bool value) {
  serverDelay = value;
  EnableButtons(!value);
  if (!value) AD_List_Init();
}

void AD_BUFF_UI_Script::ResumeMusic() {
  if (Define_Script::Instance().OS != DEFINE_OS::iOS) {
    SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, "Sound_MainStage_BGM");
  }
}

// A purchase on its way keeps them off, though a later failed load repeats an advert's close.
void AD_BUFF_UI_Script::EnableButtons(bool value) {
  for (AD_List_Script* line : AD_List) {
    line->Button_OJ->SetInteractable(value && !serverDelay && !Runs(line->Itemtype));
  }
}

void AD_BUFF_UI_Script::OnRespon(bool bought, bool) {
  if (bought) Debug::Log("받음");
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

void AD_BUFF_UI_Script::OnUpdate() {
  if (connect) StepAdvertWait();
  Bufftime_Operation();
}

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
