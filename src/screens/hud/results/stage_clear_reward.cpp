#include "screens/hud/results/stage_clear_reward.h"

#include <algorithm>
#include <numeric>

#include "account/item_model.h"
#include "screens/hud/hooks.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/power_save.h"
#include "screens/widgets/item_display.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(RepeatList_Script);
REGISTER_COMPONENT(BOSS_REWARD_UI_Panel_Script);

namespace {

constexpr float kSpreadSeconds = 0.5f;
constexpr float kFlightStart = 1;
constexpr float kLastExit = 3;
constexpr float kLandedScale = 0.5f;
// A first clear's rows stand a little below their frame until they fly.
constexpr float kRowsDrop = 25;

// The first three icons of a repeat clear land on one of these sets of slots, which lie well apart.
constexpr std::array<std::array<int, 3>, 3> kFirstSlots = {{{0, 8, 13}, {10, 11, 15}, {9, 7, 14}}};

void Tally(const std::vector<FinanceData>& entries) {
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  for (const auto& [item, amount] : entries) hub.Receive_Onlinereward(item, amount);

  hud::hooks::panels::Online_Rewards_Changed();
  POWERSAVE_MODE_POPUP_Script* power_save = InstanceOf<POWERSAVE_MODE_POPUP_Script>();
  if (power_save && hub.Powersavemode) power_save->Show_RewardList();
}

// Where a flight that began `seconds` ago and lasts `duration` has got to.
float FlightProgress(float seconds, float duration) { return Eased(Ease::OutQuad, std::min(seconds / duration, 1.f)); }

}  // namespace

void RepeatList_Script::Position_Init() {
  if (!origin_) origin_ = node()->local_position;
  node()->local_position = {};
  currentTime = 0;
  AccelX = origin_->x / 20;
  Operation_X = Operation_Y = true;
}

// The steps are a frame's, whatever its length: up for UpTime, then down until the icon has reached its place.
void RepeatList_Script::OnUpdate() {
  if (!Operation_X && !Operation_Y) return;
  currentTime += Clock::Delta();
  const Vec3 at = node()->local_position;
  if (Operation_Y) Operated_Y = currentTime < UpTime ? at.y + AccelY : at.y - Y_Deduct;
  if (Operation_X) Operated_X = at.x + AccelX;
  if (Operation_X && (origin_->x > 0 ? Operated_X >= origin_->x : Operated_X <= origin_->x)) {
    Operation_X = false;
    Operated_X = origin_->x;
  }
  bool write = Operation_X || Operation_Y;
  if (Operation_Y && currentTime > UpTime && Operated_Y < origin_->y) {
    Operation_Y = false;
    Operated_Y = origin_->y;
    write = Operation_X;
  }
  if (write) node()->local_position = {Operated_X, Operated_Y, 0};
}

void BOSS_REWARD_UI_Panel_Script::UI_Init(const RewardData& reward, Vec2 position, Vec2 TopUI_Position,
                                          bool BreakThrough) {
  const std::vector<FinanceData> entries = screens::MergedEntriesOf(reward);
  Tally(entries);

  timer = 0;
  continuous = false;
  Breakthrough = BreakThrough;
  End_pos = TopUI_Position;
  for (const Piece& piece : std::exchange(pieces_, {})) {
    piece.node->local_scale = {1, 1, 1};
    piece.node->SetActive(false);
  }
  BreakTrough_Root->SetActive(Breakthrough);
  Repeat_Root->SetActive(!Breakthrough);
  Breakthrough_Effect->SetActive(false);
  Breakthrough_Effect->SetActive(Breakthrough);
  if (Breakthrough) {
    BreakTrough_Root->local_position = {0, -kRowsDrop, 0};
    ShowRows(entries);
  } else {
    Root().SetScreenPoint(position);
    ShowIcons(entries);
  }
  Start_pos = Root().ScreenPoint();
}

void BOSS_REWARD_UI_Panel_Script::ShowRows(const std::vector<FinanceData>& entries) {
  for (size_t i = 0; i < std::min(entries.size(), Breakthrough_List.size()); ++i) {
    REWARD_LIST_Script& row = *Breakthrough_List[i];
    row.Show(entries[i].ItemType, entries[i].Amount);
    pieces_.push_back({.node = row.node()});
  }
  for (Piece& row : pieces_) {
    row.rest = {};
    row.node->rect()->SetScreenPoint(Root().ScreenPoint());
    row.gathered = row.node->local_position;
  }
}

void BOSS_REWARD_UI_Panel_Script::ShowIcons(const std::vector<FinanceData>& entries) {
  const std::array<int, 3>& first = random_.Pick(kFirstSlots);
  std::vector<int> slots(Repeat_List.size());
  std::iota(slots.begin(), slots.end(), 0);
  std::erase_if(slots, [&](int slot) { return std::ranges::count(first, slot) > 0; });
  random_.Shuffle(slots);
  slots.insert(slots.begin(), first.begin(), first.end());

  for (size_t i = 0; i < std::min(entries.size(), slots.size()); ++i) {
    const cItem* item = ItemDataModel::ItemTable(entries[i].ItemType);
    if (!item) continue;
    RepeatList_Script& icon = *Repeat_List[slots[i]];
    icon.SetActive(true);
    icon.Reward_Icon->SetSprite(item->ItemImg);
    icon.Position_Init();
    pieces_.push_back({.node = icon.node()});
  }
}

void BOSS_REWARD_UI_Panel_Script::OnUpdate() {
  KeepUnderCovers();
  timer += Clock::Delta();
  if (timer >= kFlightStart) {
    if (!continuous) StartFlight();
    Fly(timer - kFlightStart);
  } else if (Breakthrough) {
    const float spread = Eased(Ease::OutExpo, std::min(timer / kSpreadSeconds, 1.f));
    for (const Piece& row : pieces_) row.node->local_position = Mix(row.gathered, row.rest, spread);
  }
}

void BOSS_REWARD_UI_Panel_Script::StartFlight() {
  continuous = true;
  for (RepeatList_Script* icon : Repeat_List) icon->StopHop();
  for (Piece& piece : pieces_) piece.rest = piece.node->local_position;
}

// The root flies to the currency bar as one, while its pieces draw together on its middle and shrink.
void BOSS_REWARD_UI_Panel_Script::Fly(float seconds) {
  const float root_seconds = Breakthrough ? 0.8f : 0.5f;
  const float shrink_seconds = Breakthrough ? 1 : 0.5f;
  const float flown = FlightProgress(seconds, root_seconds);
  const float shrunk = FlightProgress(seconds, shrink_seconds);
  Root().SetScreenPoint(Mix(Start_pos, End_pos, flown));
  for (const Piece& piece : pieces_) {
    const Vec3 middle = Breakthrough ? piece.gathered : Vec3{};
    piece.node->local_position = Mix(piece.rest, middle, flown);
    const float scale = Lerp(1.f, kLandedScale, shrunk);
    piece.node->local_scale = {scale, scale, 1};
  }
  if (seconds >= root_seconds || timer >= kLastExit) OnClick_Exit();
}

// The panel lies first in the popups' layer, so every popup is drawn over it; the menu lies below that layer.
void BOSS_REWARD_UI_Panel_Script::KeepUnderCovers() {
  const MAIN_R_UI_Script* hud = MAIN_R_UI_Script::Instance();
  const bool covered = hud && hud->MenuManager->Return_MenuStatus();
  Group& group = *node()->GetOrAdd<Group>();
  group.SetAlpha(covered ? 0 : 1);
  // Hidden pieces still move about under the menu, where they must not take the taps meant for it.
  group.blocks_taps = !covered;
}
