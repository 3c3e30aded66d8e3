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
// Each piece sets off a little after the one before it, and the last no later than this.
constexpr float kFlightStagger = 0.07f;
constexpr float kLastSetsOff = 0.2f;
constexpr float kLandedScale = 0.45f;

// The first three icons of a repeat clear land on one of these sets of slots, which lie well apart.
constexpr std::array<std::array<int, 3>, 3> kFirstSlots = {{{0, 8, 13}, {10, 11, 15}, {9, 7, 14}}};

void Tally(const std::vector<FinanceData>& entries) {
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  for (const auto& [item, amount] : entries) hub.Receive_Onlinereward(item, amount);

  hud::hooks::panels::Online_Rewards_Changed();
  POWERSAVE_MODE_POPUP_Script* power_save = InstanceOf<POWERSAVE_MODE_POPUP_Script>();
  if (power_save && hub.Powersavemode) power_save->Show_RewardList();
}

}  // namespace

void RepeatList_Script::Position_Init() {
  if (!origin_) origin_ = node()->local_position;
  node()->local_position = {};
  currentTime = 0;
  hopping_ = true;
}

void RepeatList_Script::OnUpdate() {
  constexpr float kHopSeconds = 0.55f;
  constexpr float kHopHeight = 220;
  if (!hopping_) return;
  currentTime += Clock::Delta();
  const float progress = std::min(currentTime / kHopSeconds, 1.f);
  node()->local_position = *origin_ * progress + Vec3{0, 4 * kHopHeight * progress * (1 - progress), 0};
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
  if (Breakthrough) {
    BreakTrough_Root->local_position = {};
    ShowRows(entries);
    ShowWords(false);
  } else {
    Root().SetScreenPoint(position);
    ShowIcons(entries);
  }
}

void BOSS_REWARD_UI_Panel_Script::ShowRows(const std::vector<FinanceData>& entries) {
  for (size_t i = 0; i < std::min(entries.size(), Breakthrough_List.size()); ++i) {
    REWARD_LIST_Script& row = *Breakthrough_List[i];
    row.Show(entries[i].ItemType, entries[i].Amount);
    pieces_.push_back({.node = row.node(), .item = entries[i].ItemType});
  }
  for (Piece& row : pieces_) {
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
    pieces_.push_back({.node = icon.node(), .item = entries[i].ItemType});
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
    ShowWords(timer >= kSpreadSeconds);
  }
}

void BOSS_REWARD_UI_Panel_Script::StartFlight() {
  continuous = true;
  for (RepeatList_Script* icon : Repeat_List) icon->StopHop();
  const TOP_UI_Script* bar = MAIN_R_UI_Script::Instance() ? MAIN_R_UI_Script::Instance()->Top_UI_Script.get() : nullptr;
  for (Piece& piece : pieces_) {
    piece.rest = piece.node->local_position;
    piece.from = piece.node->rect()->ScreenPoint();
    piece.to = bar ? bar->LandingFor(piece.item) : End_pos;
  }
  ShowWords(false);
}

// Rows are named and counted only while they stand apart.
void BOSS_REWARD_UI_Panel_Script::ShowWords(bool shown) const {
  for (const Piece& piece : pieces_) {
    if (auto* row = piece.node->Get<REWARD_LIST_Script>()) {
      if (row->Reward_Name) row->Reward_Name->SetActive(shown);
      row->Reward_Amount->SetActive(shown);
    }
  }
}

void BOSS_REWARD_UI_Panel_Script::Fly(float seconds) {
  const float duration = Breakthrough ? 0.65f : 0.5f;
  const float later = pieces_.size() > 1 ? std::min(kFlightStagger, kLastSetsOff / (pieces_.size() - 1)) : 0;
  if (seconds >= later * static_cast<float>(std::max<int>(std::ssize(pieces_) - 1, 0)) + duration) {
    return OnClick_Exit();
  }
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    const float own = std::clamp((seconds - later * static_cast<float>(i)) / duration, 0.f, 1.f);
    const float progress = Eased(Ease::OutQuad, own);
    const float scale = own >= 1 ? 0 : Lerp(1.f, kLandedScale, progress);
    piece.node->rect()->SetScreenPoint(Mix(piece.from, piece.to, progress));
    piece.node->local_scale = {scale, scale, 1};
  }
}

void BOSS_REWARD_UI_Panel_Script::KeepUnderCovers() {
  const MAIN_R_UI_Script* hud = MAIN_R_UI_Script::Instance();
  const bool covered = !UI_Manager_Script::NothingCoversMainScreen() || (hud && hud->MenuManager->Return_MenuStatus());
  Group& group = *node()->GetOrAdd<Group>();
  group.SetAlpha(covered ? 0 : 1);
  // Hidden pieces still move about under the menu, where they must not take the taps meant for it.
  group.blocks_taps = !covered;
}
