/*
 * Runs the guild boss page, with its ranking, season countdown, sweep and entry, and the popup
 * that pays the step rewards. Both read the boss record that GuildDataModel holds. The page
 * rebuilds its ranking when the model marks the boss data as updated. The popup builds its rows
 * once from the tables, fills in the progress each time it opens, and after a successful claim
 * redraws just the states. InitPage must come before the page is opened, as it finds the sweep
 * ticket and binds the ranking's action.
 */
#include "screens/guild/guild_dungeon_page.h"

#include "screens/guild/guild_places.h"
#include "screens/guild/shorthand.h"

#include <cmath>

#include "account/dungeon_model.h"
#include "account/guild/guild_content.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "openers/dungeons.h"
#include "rules/guild_content.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/ui_loader.h"

using namespace account;

REGISTER_COMPONENT(GuildBossRankSlot);
REGISTER_COMPONENT(GuildBossRankScroll);
REGISTER_COMPONENT(GuildDungeonPage);
REGISTER_COMPONENT(GuildDungeonRewardSlot);
REGISTER_COMPONENT(GuildDungeonRewardScroll);
REGISTER_COMPONENT(GuildDungeonStepRewardVC);
REGISTER_ACTIONS(&GuildDungeonPage::OnClickHelp, &GuildDungeonPage::OnClickDeck, &GuildDungeonPage::OpenReward,
                 &GuildDungeonPage::OnClickSweep, &GuildDungeonPage::OnClickEnter,
                 &GuildDungeonStepRewardVC::OnClickAll);

namespace {

constexpr auto kBoss = eKlvModeType::KMT_GuildBossDungeon;

// Text that does not parse counts as no damage.
BigInteger DamageOf(const std::string& text) { return BigInteger::Parse(text).value_or(BigInteger(0)); }

// Damage and targets are divided by the same constant, so their ratio holds. The double may lose
// digits, which a gauge can bear; tests for a change use the BigInteger.
double Scaled(const BigInteger& damage) { return damage.ToDouble() / static_cast<double>(GuildDataModel::POWER_DIVDE); }

template <class Deck>
bool IsEmpty(const std::vector<Deck>& decks) {
  // The first deck alone decides. It is empty when each of its slots is 0, and having no deck at
  // all counts as empty too.
  return decks.empty() || std::ranges::all_of(decks.front().Slot, [](auto slot) { return ToInt(slot) == 0; });
}

}  // namespace

void GuildBossRankSlot::InitUI() {
  key = data.accID;
  const bool medal = ShowPlaceMark(rankObj, data.rank);
  // A place that has a medal shows no number beside it.
  rank->SetText(medal ? "" : std::to_string(data.rank));
  portrait->Show(data.profile, data.frame);
  nickName->SetText(UserDataModel::ConvertName(data.nickName));
  level->SetText(Localize::Format("UI", ui_text::kLevelText, data.level));
  // Both marks are set each time, so that a slot drawn again for another member loses the former
  // mark. A slot with fewer than two marks shows none.
  if (mark.size() >= 2) {
    mark[0]->SetActive(data.grade == eGuildMemberRankType::GMRT_R1);
    mark[1]->SetActive(data.grade == eGuildMemberRankType::GMRT_R2);
  }
  step->SetText(Localize::Format("UI", ui_text::kStepText, data.maxStep));
  totalDamage->SetText(data.totalDamage);
}

void GuildDungeonPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  rankScroll->SetAction([this](uint64_t accID) { OpenUserInfo(accID); });
  if (const auto* row = DataTables::instance().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, kBoss)) {
    ticket = row->SweepTicket;
  }
}

void GuildDungeonPage::OpenPage() {
  GuildPage::OpenPage();
  UpdatePage();
  rankScroll->ScrollTop();
  // Any value above 1 makes the next OnUpdate write the countdown at once, not a second later.
  time = 10;
}

void GuildDungeonPage::UpdatePage() {
  GuildDataModel& model = Model();
  // The code below dereferences the boss record, so for a guild member it must be loaded before
  // this runs.
  if (!Server_Data_Info_Script::instance().isGuild) return;
  if (model.isUpdateBoss) {
    // BuildRanking numbers the records in the order in which it finds them, so the ranks are
    // worked out first.
    model.CalcBossRank();
    BuildRanking();
  }
  const GuildBossDungeon& boss = *model.bossDungeon;
  highestScore->SetText(BigInteger_Script::BigInteger_Text_1(DamageOf(boss.TotalDamage)));
  // The steps after the received one, up to the highest reached, wait to be claimed: with 3
  // received and 5 reached, these are 4 and 5.
  const bool reward = boss.ReceivedRewardStep < boss.MaxStep;
  const bool sweep = ItemDataModel::CompareItemAmount(ticket, 1) && boss.MaxStep > 0;
  rewardVovDot->SetActive(reward);
  sweepVovDot->SetActive(sweep);
  // The button needs a step reached but no ticket, unlike the badge. A press without a ticket thus
  // still goes on to the sweep.
  sweepButton->SetInteractable(boss.MaxStep > 0);
  if (vovDot) vovDot->SetActive(reward || sweep);
}

void GuildDungeonPage::BuildRanking() {
  const GuildDataModel& model = Model();
  std::vector<GuildBossRankData> rows;
  for (const auto& record : model.memberBoss) {
    const auto member = rules::FindBy(model.memberList, &ServerCore::GuildMember::AccId, record->AccId);
    // Records without a matching member are skipped before a rank is given, so the places close
    // up: if the second of three has left, the third is shown as 2.
    if (!member) continue;
    rows.push_back({.accID = record->AccId,
                    .rank = static_cast<int>(rows.size()) + 1,
                    .profile = member->ProfileImage,
                    .frame = member->ProfileFrame,
                    .nickName = member->NickName,
                    .level = member->Level,
                    .grade = member->MemberGrade,
                    .maxStep = record->MaxStep,
                    .totalDamage = BigInteger_Script::BigInteger_Text_1(DamageOf(record->TotalDamage))});
  }
  // Read before the rows are moved away on the next line.
  voidPanel->SetActive(rows.empty());
  rankScroll->InitData(std::move(rows));
}

void GuildDungeonPage::OnUpdate() {
  time += Clock::RealDelta();
  // Adds up real time and rewrites the text about once a second instead of at each frame.
  if (time <= 1) return;
  time = 0;
  TimeSpan left = Model().EndTime - ServerNow();
  // Once the season has ended the countdown stays at zero and does not turn negative. A time left
  // of 1 day, 2 hours, 3 minutes and 4 seconds fills in 1, 02, 03 and 04.
  if (left < TimeSpan{}) left = {};
  seasonTime->SetText(Localize::Format("UI", ui_text::kCountdownText, left.Days(), Format("{0:D2}", left.Hours()),
                                       Format("{0:D2}", left.Minutes()), Format("{0:D2}", left.Seconds())));
}

void GuildDungeonPage::OpenUserInfo(uint64_t accID) { UserDataModel::instance().GetUserInfo(accID, -1); }

void GuildDungeonPage::OnClickHelp() {
  if (!Busy()) PopupUIManager::OpenPopup(PopupEnum::Guild_Dungeon_Notice_Popup_UI);
}

void GuildDungeonPage::OnClickDeck() {
  if (!Busy()) OpenCompDeck();
}

void GuildDungeonPage::OpenReward() {
  if (!Busy() && !Model().CalcServer()) PopupUIManager::OpenPopup(PopupEnum::Guild_Dungeon_Reward_Popup_UI);
}

void GuildDungeonPage::OnClickSweep() {
  // The guild is checked before the boss record is dereferenced. With no step reached there is
  // nothing to sweep; otherwise the highest step reached is swept.
  if (Busy() || !Server_Data_Info_Script::instance().isGuild || Model().CalcServer() ||
      Model().bossDungeon->MaxStep < 1)
    return;
  openers::Dungeons.Sweep(kBoss, Model().bossDungeon->MaxStep);
}

void GuildDungeonPage::OpenCompDeck() { openers::Companions.OpenCompanionDeck(kBoss); }
void GuildDungeonPage::OpenSkillDeck() { openers::Companions.OpenSkillDeck(kBoss); }

void GuildDungeonPage::OnClickEnter() {
  if (Busy() || !Server_Data_Info_Script::instance().isGuild || Model().CalcServer()) return;
  // The boss can be entered from the main mode alone; from any other mode a notice is shown and
  // nothing else happens.
  if (Store().NowDungeonModeType != eKlvModeType::KMT_MainMode) {
    return PopupUIManager::Notice().Text(ui_text::kGuildBossFromMainStageText);
  }
  const auto decks = DungeonDataModel::GetDungeonData(kBoss);
  // One notice leads to one deck. If both are empty, the companion deck opens first, and the next
  // try to enter leads to the skill deck.
  const bool no_companions = IsEmpty(decks->CompanionDeck);
  if (no_companions || IsEmpty(decks->SkillDeck)) {
    NoticePopup& notice = PopupUIManager::OpenNotice();
    notice.InitContent(ui_text::kNoticeTitleText, ui_text::kDeckBodyText);
    notice.InitButton(ui_text::kDeckConfirmText);
    notice.ButtonMode(false);
    notice.InitAction({this, [this, no_companions] { no_companions ? OpenCompDeck() : OpenSkillDeck(); }});
    return;
  }
  // A member who has reached no step starts at step 1; one who has reached step 7 enters at 7.
  const int step = std::max(Model().bossDungeon->MaxStep, 1);
  UI_Manager_Script::instance().EnterDungeon(kBoss, step);
}

void GuildDungeonRewardSlot::InitUI() {
  const auto& held = GuildDataModel::instance().bossDungeon;
  // Without a boss record a default one stands in, so the slot can be drawn before the data has
  // come.
  const GuildBossDungeon boss = held ? *held : GuildBossDungeon{};
  key = data.data;
  step->SetText(Localize::Format("UI", ui_text::kRewardStepText, data.data));
  damage->SetText(Localize::Format("UI", ui_text::kTargetText, data.damage));
  damageGauge->SetFillAmount(data.percent);
  scroll->InitData(data.rewardData);
  // One of the three states shows. With 3 received and 5 reached, steps 1 to 3 are received, 4 and
  // 5 can be claimed, and 6 onwards are in progress.
  recvedButton->SetActive(data.data <= boss.ReceivedRewardStep);
  completeButton->SetActive(boss.ReceivedRewardStep < data.data && data.data <= boss.MaxStep);
  progressObj->SetActive(data.data > boss.MaxStep);
}

float GuildDungeonStepRewardVC::Percent(double damage, double target) {
  // Coming first, this also takes a target of 0, so the division below never has a zero divisor as
  // long as damage is not negative.
  if (damage >= target) return 1;
  if (damage == 0) return 0;
  const double ratio = damage / target;
  if (ratio <= static_cast<double>(0.01f)) return 0;
  // Rounds to whole hundredths: 0.126 gives 0.13. A ratio of 0.996 already gives 1, so a gauge can
  // look full just short of its target; the slot's state goes by the steps, not by the gauge.
  return std::nearbyint(static_cast<float>(ratio) * 100.0f) / 100.0f;
}

void GuildDungeonStepRewardVC::OnCreate() {
  const DataTables& tables = DataTables::instance();
  const auto& powers = tables.KlvDungeon_DataTable.GuildBossRecommendedPower;
  std::vector<GuildDungeonRewardData> rows;
  size_t i = 0;
  for (const cGuildBossDungeon& row : tables.KlvDungeon_DataTable.GuildBossDungeon) {
    GuildDungeonRewardData entry{.data = row.StepNumber};
    for (const FinanceData& reward : ItemDataModel::GetFixReward(row.StepReward)) {
      // A reward whose item is not in the table is left out of the row.
      if (const cItem* item = ItemDataModel::ItemTable(reward.ItemType)) {
        entry.rewardData.push_back({item->ItemImg, item->ItemBackGroundColorCode,
                                    ItemDataModel::GetItemAmountStr(reward.ItemType, reward.Amount), reward.ItemType});
      }
    }
    // Medals have a column of their own instead of an item type, so their entry is put together by
    // hand.
    if (row.GuildMedalPointReward > 0) {
      entry.rewardData.push_back({GuildDataModel::GUILD_MEDAL_IMAGE,
                                  UILoader::RarityString(eEquipmentRarity::ER_Normal),
                                  String_Script::Format(STRING_FORMAT::INTEGER_1, row.GuildMedalPointReward)});
    }
    // The power table is matched by position, not by step number, so both tables must keep the
    // same order. A row beyond its end keeps the default target and damage text.
    if (i < powers.size()) {
      const BigInteger target = powers[i].StepDamage_BigInteger();
      entry.targetDamage = Scaled(target);
      entry.damage = BigInteger_Script::BigInteger_Text_1(target);
    }
    ++i;
    rows.push_back(std::move(entry));
  }
  scroll->SetAction([this](int step) { DungeonReward(step); });
  scroll->InitData(std::move(rows));
}

void GuildDungeonStepRewardVC::OpenUI() {
  PopupUIBase::OpenUI();
  // The gauges and states are settled before the list scrolls to where the claims have got to.
  Recompute();
  SetAllState();
  if (GuildDataModel::instance().bossDungeon)
    scroll->ScrollIndex(GuildDataModel::instance().bossDungeon->ReceivedRewardStep);
}

void GuildDungeonStepRewardVC::Recompute() {
  const auto& boss = GuildDataModel::instance().bossDungeon;
  if (!boss) return;
  const BigInteger damage = DamageOf(boss->TotalDamage);
  // The gauges still hold for the same damage, but the slots are drawn again, as the received step
  // may have changed.
  if (damage == lastDamage) return scroll->InitView();
  lastDamage = damage;
  const double scaled = Scaled(damage);
  for (GuildDungeonRewardData& row : scroll->datas) {
    // A step already reached shows a full gauge, whatever the total damage says.
    row.percent = boss->MaxStep >= row.data ? 1.0f : Percent(scaled, row.targetDamage);
  }
  scroll->InitView();
}

void GuildDungeonStepRewardVC::SetAllState() {
  const auto& boss = GuildDataModel::instance().bossDungeon;
  // Without a boss record nothing can be claimed, and both the button and the dot are off.
  const bool claimable = boss && boss->ReceivedRewardStep < boss->MaxStep;
  allButton->SetInteractable(claimable);
  vovDot->SetActive(claimable);
}

void GuildDungeonStepRewardVC::OnClickAll() {
  const auto& boss = GuildDataModel::instance().bossDungeon;
  // A single request for the highest step reached covers the steps before it.
  if (boss && boss->ReceivedRewardStep < boss->MaxStep) DungeonReward(boss->MaxStep);
}

void GuildDungeonStepRewardVC::DungeonReward(int step) {
  if (serverDelay || !Server_Data_Info_Script::instance().isGuild) return;
  // Set before the request goes out, so that further presses are ignored until the reply.
  serverDelay = true;
  recvStep = step;
  AskGuildBossSteps(step, [popup = Ref(this)](ErrorCode verdict) {
    // The reply may come after the popup has gone, so its members are touched only past this test.
    if (!popup) return;
    popup->recvStep = 0;
    // Freed before the verdict is looked at; otherwise a refused claim would leave the popup deaf
    // to further presses.
    popup->serverDelay = false;
    if (verdict != ErrorCode::Success) return;
    popup->SetAllState();
    // A claim changes no damage, so the gauges stand and there is no need for Recompute.
    popup->scroll->InitView();
  });
}
