/*
 * Runs the roulette popup, from choosing a wheel to showing the prize. Init_List fills the wheel
 * from the tables, and Init_Current_Button_Info picks the one button that fits the next draw. A
 * click goes through OnClick_Roulette to AskDraw, at once or after an advert; the reply is matched
 * to a segment, and SpinRoutine turns the wheel there. Two flags guard that path: Network while an
 * advert or a request is out, isSpinning while the wheel turns. Timer marks a cool-down being
 * counted down.
 */
#include "screens/quests/roulette.h"

#include <algorithm>

#include "account/ask.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/server_clock.h"
#include "account/shop/advert_gateway.h"
#include "account/shorthand.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/scene/curve.h"
#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "protocol/messages/shop.h"
#include "rules/calendar.h"
#include "rules/lookup.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/quests/advert_wait.h"
#include "screens/widgets/timed_reward_popup.h"
#include "ui/back_key.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(Roulette_List_Script);
REGISTER_COMPONENT(Roulette_Popup_UI_Script);
REGISTER_ACTIONS(&Roulette_Popup_UI_Script::Init_List, &Roulette_Popup_UI_Script::OnClick_Roulette);

namespace {

using enum eGoodsSaleType;

// Full turns for each second of spinDuration, so a spin of 3 seconds makes 6 turns before the
// prize's own angle is added.
constexpr float kTurns = 2;
// How a spin slows down; each reaches 1 at its end, so the wheel stops on the prize.
constexpr Ease kCurves[] = {Ease::OutCubic, Ease::OutQuad, Ease::OutSine, Ease::OutExpo};

// The wheel keeps the time of the UI's online-status clock, as the roulette badges of the main screen do.
DateTime WheelNow() { return UI_Manager_Script::instance().Online_Status_Timer; }

// Both the check before sending and the rule applied to the reply take their time from here, so
// they judge a cool-down by the clock that the buttons and the countdown show.
rules::Asking WheelAsking() {
  rules::Asking asking = account::Asking();
  asking.now = WheelNow();
  return asking;
}

// Null when the store holds no record with that Idx; callers test for it before reading the draw
// count.
std::shared_ptr<Roulette> RecordOf(int num) { return rules::FindBy(Store().sRoulettes, &Roulette::Idx, num); }

// Gives the notice for a currency the player lacks. Zero means there is none, and OnClick_Roulette
// then shows nothing.
int ShortOfText(eItemType item) {
  switch (item) {
    case eItemType::IT_Dia:
      return 399;
    case eItemType::IT_Gold:
      return 784;
    case eItemType::IT_Mileage:
      return 824;
    case eItemType::IT_FreeCoin:
      return 823;
    case eItemType::IT_KlvEventItem:
      return 820;
    default:
      return 0;
  }
}

// A time already past counts as zero rather than going negative. 125 seconds left gives 2 and 5.
std::string MinutesAndSeconds(TimeSpan left) {
  const int64_t seconds = std::max<int64_t>(0, left.ticks / TimeSpan::kTicksPerSecond);
  return Localize::Format("UI", ui_text::kNextSpinText, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Reads Itemtype and Amount, so both must be set before the call, as Init_List does. An item
// without a table row leaves the picture as it was.
void Roulette_List_Script::Init() {
  if (const cItem* item = ItemDataModel::ItemTable(Itemtype)) Item_Img->SetSprite(item->ItemImg);
  Amount_Text->SetText(Localize::Format("UI", ui_text::kCountText, Amount));
}

void Roulette_Popup_UI_Script::OnCreate() {
  BackKey::Listen(this, [this] {
    if (!Network) OnClick_Exit();
  });
}

void Roulette_Popup_UI_Script::Open(const PopupRequest&, bool) {
  // Eight segments give 45 degrees each. The lower bound of 1 keeps an empty list from dividing by
  // zero.
  pieceAngle = static_cast<float>(360 / std::max<int>(1, static_cast<int>(Roulette_List.size())));
  Tab_Names();
  Init_List(UI_Manager_Script::instance().Selected_RouletteNum);
  // Init_List can return early, for a locked wheel for example, without reaching the dots, so they
  // are refreshed here as well.
  Tab_Dots_Check();
}

void Roulette_Popup_UI_Script::OnLanguage() {
  Tab_Names();
  Init_List(Current_List_Num);
}

// Each tab is named by its row of the roulette table, in the table's order.
void Roulette_Popup_UI_Script::Tab_Names() {
  if (Network) return;
  const auto& rows = Tables().Roulette_DataTable.RoulettePublicData;
  for (size_t i = 0; i < rows.size() && i < Tab_ON_Text.size() && i < Tab_OFF_Text.size(); ++i) {
    const std::string name = Localize::Format("NAME", rows[i].RouletteName);
    Tab_ON_Text[i]->SetText(name);
    Tab_OFF_Text[i]->SetText(name);
  }
}

// Entering the game again drops a draw still on its way, whose reply never comes; the wheel is free again.
void Roulette_Popup_UI_Script::InitUI() {
  Network = false;
  Init_List(Current_List_Num);
}

// A spin dies with the hidden wheel when the popup is closed by force; its prize is already counted.
void Roulette_Popup_UI_Script::OnDisable() {
  if (!isSpinning) return;
  // Left up, the flag would make Init_List, OnClick_Roulette and OnClick_Exit refuse when the
  // popup is next opened.
  isSpinning = false;
  for (Node* effect : RouletteEffect_OJ) effect->SetActive(false);
}

void Roulette_Popup_UI_Script::On_Update() {
  if (!Network && !isSpinning) Init_Current_Button_Info();
}

void Roulette_Popup_UI_Script::Init_List(int num) {
  // The wheel must not change under a draw: the reply is matched against the segments now filled
  // in, and reward_Idx counts places among them.
  if (Network || isSpinning) return;
  const cRoulettePublicData* row = rules::RouletteRow(Tables(), num);
  if (!row) return;
  // Having cleared exactly the opening stage is enough. A locked wheel only brings up the notice;
  // the wheel shown before stays, along with its number.
  if (Store().MainStageData->MaxClearId < row->OpenStageIDX) {
    const cMainStage& stage =
        Tables().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, row->OpenStageIDX);
    PopupUIManager::Notice().Text("UI", ui_text::kStageLockText, stage.ChapterIDX, stage.ChapterStageIDX);
    return;
  }
  Current_List_Num = num;
  UI_Manager_Script::instance().Selected_RouletteNum = num;
  // Roulettes count from 1 and tabs from 0, so roulette 3 lights the tab at index 2.
  for (size_t i = 0; i < Tab_OJ.size(); ++i) Tab_OJ[i]->SetActive(static_cast<int>(i) == num - 1);
  Roulette_Title_Text->SetText(Localize::Format("NAME", row->RouletteName));
  Roulette_Explain_Text->SetText(Localize::Format("EXPLAIN", row->RouletteText, row->MaxDrawTime));
  const cRandomFixReward* wheel =
      Tables().Reward_DataTable.RandomFixReward.Find(&cRandomFixReward::RewardIDX, row->RewardIDX);
  for (size_t k = 0; k < Roulette_List.size(); ++k) {
    Roulette_List_Script& segment = *Roulette_List[k];
    // Segments beyond the end of the reward row are emptied, so that none keeps a prize of the
    // wheel shown before.
    segment.Itemtype = wheel && k < wheel->RewardItem.size() ? wheel->RewardItem[k].Item : eItemType::IT_None;
    segment.Amount = wheel && k < wheel->RewardItem.size() ? wheel->RewardItem[k].Count : 0;
    segment.Init();
  }
  Init_Current_Button_Info();
}

// Draw rows are numbered from 1: with 2 draws made, the row of draw 3 is looked up. Null means
// there is no record or no further draw.
const cRouletteDrawData* Roulette_Popup_UI_Script::NextDraw() const {
  const auto record = RecordOf(Current_List_Num);
  return record ? rules::RouletteDrawRow(Tables(), Current_List_Num, record->DrawCount + 1) : nullptr;
}

void Roulette_Popup_UI_Script::Init_Current_Button_Info() {
  if (Network) return;
  // Everything goes off first, so at most one button is lit below, and none when the record or the
  // row is missing.
  for (Node* button : Active_Button_OJ) button->SetActive(false);
  DeActive_Button_OJ->SetActive(false);
  const auto record = RecordOf(Current_List_Num);
  const cRoulettePublicData* row = rules::RouletteRow(Tables(), Current_List_Num);
  if (!record || !row) return;
  Remain_Text->SetText(Localize::Format("UI", ui_text::kSpinsLeftText, row->MaxDrawTime - record->DrawCount));
  const cRouletteDrawData* draw = NextDraw();
  if (!draw) {
    DeActive_Button_OJ->SetActive(true);
    Time_Text->SetText(Localize::Format("UI", ui_text::kNoDrawsText));
  } else if (draw->GoodsSaleType == GST_Item) {
    // A paid draw does not wait out the cool-down.
    Active_Button_OJ[2]->SetActive(true);
    if (const cItem* item = ItemDataModel::ItemTable(draw->ItemType)) Cost_Img->SetSprite(item->ItemImg);
    Cost_Text->SetText(std::to_string(draw->Price));
  } else {
    if (record->NextDrawTime > WheelNow()) Timer = true;
    if (Timer) {
      // A countdown still running waits for the next frame's tick to give the button back.
      DeActive_Button_OJ->SetActive(true);
      Time_Text->SetText(MinutesAndSeconds(record->NextDrawTime - WheelNow()));
    } else {
      // Index 1 is the advert button; a draw that is neither paid nor for an advert lights index
      // 0.
      Active_Button_OJ[draw->GoodsSaleType == GST_Ads ? 1 : 0]->SetActive(true);
    }
  }
  Tab_Dots_Check();
}

void Roulette_Popup_UI_Script::Tab_Dots_Check() {
  for (size_t i = 0; i < Tab_Dots.size(); ++i) {
    // Records are taken in list order, one for each tab; a tab without a record gets no dot.
    const auto record = i < Store().sRoulettes.size() ? Store().sRoulettes[i] : nullptr;
    Tab_Dots[i]->SetActive(record && rules::DueDraw(Tables(), Store(), *record, WheelNow()) != nullptr);
  }
}

void Roulette_Popup_UI_Script::OnUpdate() {
  if (Network || !Timer) return;
  const auto record = RecordOf(Current_List_Num);
  if (!record) return;
  if (WheelNow() > record->NextDrawTime) {
    // Timer has to fall before the refresh, which would otherwise take the countdown branch again
    // and keep the button off.
    Timer = false;
    Init_Current_Button_Info();
  } else {
    Time_Text->SetText(MinutesAndSeconds(record->NextDrawTime - WheelNow()));
  }
}

void Roulette_Popup_UI_Script::OnClick_Roulette() {
  if (Network || isSpinning) return;
  const auto record = RecordOf(Current_List_Num);
  const cRoulettePublicData* row = rules::RouletteRow(Tables(), Current_List_Num);
  const cRouletteDrawData* draw = NextDraw();
  if (!record || !row) return;
  // Either limit ends the draws: with a maximum of 5 and 5 made, 0 remain, and a missing draw row
  // counts the same.
  if (row->MaxDrawTime - record->DrawCount <= 0 || !draw) {
    PopupUIManager::Notice().Text(ui_text::kUsedUpText);
    return;
  }
  if (draw->GoodsSaleType == GST_Item) {
    if (Store().Get_Currency(draw->ItemType) >= draw->Price) return Send_GetRouletteItem();
    if (const int text = ShortOfText(draw->ItemType)) PopupUIManager::Notice().Text(text);
    return;
  }
  if (draw->GoodsSaleType != GST_Ads) return Send_GetRouletteItem();
  // Raised before the advert starts, so that no second draw, change of wheel or exit gets in while
  // it plays; the released callback lowers it.
  Network = true;
  ShowAdvertFor(this, {.kind = AD_RECEIVE::ROULETTE,
                       .paid = [this] { Send_GetRouletteItem(); },
                       .released = [this] { Network = false; },
                       .stop_music = true});
}

void Roulette_Popup_UI_Script::Send_GetRouletteItem() {
  // The wheel waits only if the request really went out; a refused check leaves Network down, and
  // the popup can be used at once.
  Network = AskDraw(Current_List_Num, this) == ErrorCode::Success;
}

// The rule counts the draw's price, count and cool-down and credits what the server drew, once it has agreed.
ErrorCode Roulette_Popup_UI_Script::AskDraw(int roulette, Ref<Roulette_Popup_UI_Script> view) {
  const ReqGetRouletteItem request{roulette};
  const auto draw = [request](const RspGetRouletteItem& reply, rules::Paid& paid) {
    return rules::Apply(WheelAsking(), Store(), request, reply, paid);
  };
  // The popup may be gone when the reply comes. A successful draw is then still reported to the
  // store, without a spin.
  const auto settled = [view](ErrorCode verdict, const rules::Paid& paid) {
    if (view) return view->Receive_GetRouletteItem(verdict, paid);
    if (verdict == ErrorCode::Success) Store().Show_Paid(paid, false);
  };
  return account::AskThenApplyBeside(request, rules::Check(WheelAsking(), Store(), request), draw, settled);
}

// The draw buttons keep their look through the spin, and show the draw's cool-down once the wheel stops.
void Roulette_Popup_UI_Script::Receive_GetRouletteItem(ErrorCode verdict, const rules::Paid& paid) {
  if (verdict != ErrorCode::Success) {
    Network = false;
    return;
  }
  Store().Show_Paid(paid, false);
  const RewardData& rewards = paid.reward;
  // Experience matches by type alone, whatever the amount; anything else must match in both type
  // and amount.
  const auto same = [](eItemType type, int64_t amount) {
    return [type, amount](const Roulette_List_Script* segment) {
      return segment->Itemtype == type && (type == eItemType::IT_Exp || segment->Amount == amount);
    };
  };
  // The first match wins when two segments hold the same prize; with no match the result is -1.
  const auto find = [&](eItemType type, int64_t amount) {
    const auto found = std::ranges::find_if(Roulette_List, same(type, amount));
    return found == Roulette_List.end() ? -1 : static_cast<int>(found - Roulette_List.begin());
  };
  // Only one prize decides where the wheel stops: experience first, then the first currency, then
  // the first item.
  if (rewards.ExpReward >= 1) {
    reward_Idx = find(eItemType::IT_Exp, 0);
  } else if (!rewards.FinanceRewards.empty()) {
    reward_Idx = find(rewards.FinanceRewards[0].ItemType, rewards.FinanceRewards[0].Amount);
  } else if (!rewards.ItemRewards.empty()) {
    reward_Idx = find(rewards.ItemRewards[0].ItemType, rewards.ItemRewards[0].Amount);
  }
  // Spin raises isSpinning before Network falls, so the guards that test both never see the wheel
  // as free in between.
  Spin(rewards);
  Network = false;
}

void Roulette_Popup_UI_Script::Spin(const RewardData& prize) {
  if (isSpinning) return;
  // Whole turns plus the segment's angle: for segment 3 at 45 degrees, 135 + 3 * 360 * 2 = 2295
  // degrees, which is six turns and 135 more.
  const float target = pieceAngle * static_cast<float>(reward_Idx) + spinDuration * 360 * kTurns;
  Debug::Log(Format("SelectedIndex:{0}, Angle:{1}", reward_Idx, pieceAngle * static_cast<float>(reward_Idx)));
  Debug::Log(Format("targetAngle:{0}", target));
  isSpinning = true;
  for (Node* effect : RouletteEffect_OJ) effect->SetActive(true);
  StartRoutine(SpinRoutine(target, prize));
}

// The prize is taken by value because the routine runs on over many frames, after the reply it
// came from has been handled.
Routine Roulette_Popup_UI_Script::SpinRoutine(float target, RewardData prize) {
  // The curve changes only how the wheel slows down; the target angle is settled before the
  // routine starts.
  const Ease curve = kCurves[GameRandom().Range(0, static_cast<int>(std::size(kCurves)))];
  SoundManager::i().Sound_SE_Play("Sound_Roulette");
  float elapsed = 0;
  float progress = 0;
  while (progress < TotalDuration) {
    elapsed += Clock::Delta();
    progress = elapsed / spinDuration;
    // The last frame usually overshoots, as 3.03 of 3 seconds gives 1.01; the clamp holds it at 1
    // so that the wheel stops exactly on the target.
    const float turned = target * Eased(curve, std::clamp(progress, 0.f, 1.f));
    spinningRoulette->local_rotation = Quat::FromAngles({0, 0, turned});
    co_await NextFrame();
  }
  isSpinning = false;
  for (Node* effect : RouletteEffect_OJ) effect->SetActive(false);
  Init_Current_Button_Info();
  REWARD_POPUP_UI_Script::ShowOne(prize);
}

void Roulette_Popup_UI_Script::OnClick_Exit() {
  // Leaving waits for the reply and the spin, since the prize popup comes only when the routine
  // ends.
  if (Network || isSpinning) return;
  ScenePopup::OnClick_Exit();
}
