#include "screens/hud/results/stage_clear_reward.h"

#include <algorithm>
#include <numeric>

#include "account/item_model.h"
#include "screens/hud/popups/online_rewards.h"
#include "screens/hud/popups/power_save.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/widgets/item_display.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(RepeatList_Script);
REGISTER_COMPONENT(BOSS_REWARD_UI_Panel_Script);

namespace {

constexpr float kSpreadSeconds = 0.5f;
constexpr float kFlightStart = 1;

// The first three icons of a repeat clear land on one of these sets of slots, which lie well apart.
constexpr std::array<std::array<int, 3>, 3> kFirstSlots = {{{0, 8, 13}, {10, 11, 15}, {9, 7, 14}}};

void Tally(const std::vector<FinanceData>& entries) {
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  for (const auto& [item, amount] : entries) hub.Receive_Onlinereward(item, amount);

  const UI_POPUPMANAGER_Script* popups = UI_POPUPMANAGER_Script::Instance();
  auto* online = popups ? dynamic_cast<ONLINE_REWARD_UI_Script*>(popups->Find(POPUP_ENUM::PE_ONLINEREWARD)) : nullptr;
  if (online && online->running()) online->Reward_List_Operation();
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
  } else {
    Root().SetScreenPoint(position);
    ShowIcons(entries);
  }
}

void BOSS_REWARD_UI_Panel_Script::ShowRows(const std::vector<FinanceData>& entries) {
  for (size_t i = 0; i < std::min(entries.size(), Breakthrough_List.size()); ++i) {
    Breakthrough_List[i]->Show(entries[i].ItemType, entries[i].Amount);
    pieces_.push_back({Breakthrough_List[i]->node(), {}, {}});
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
    pieces_.push_back({icon.node(), {}, {}});
  }
}

void BOSS_REWARD_UI_Panel_Script::OnUpdate() {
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
  Start_pos = Root().ScreenPoint();
  for (RepeatList_Script* icon : Repeat_List) icon->StopHop();
  for (Piece& piece : pieces_) piece.rest = piece.node->local_position;
}

void BOSS_REWARD_UI_Panel_Script::Fly(float seconds) {
  const float duration = Breakthrough ? 0.8f : 0.5f;
  if (seconds >= duration) return OnClick_Exit();
  const float progress = Eased(Ease::OutQuad, seconds / duration);
  const float scale = Lerp(1.f, 0.5f, progress);
  Root().SetScreenPoint(Mix(Start_pos, End_pos, progress));
  for (const Piece& piece : pieces_) {
    piece.node->local_position = Mix(piece.rest, piece.gathered, progress);
    piece.node->local_scale = {scale, scale, 1};
  }
}
