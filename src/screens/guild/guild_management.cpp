/*
 * Lets the officers edit their guild's settings on a private copy and saves them when the popup
 * closes. OpenUI fills info from the model, and the buttons and text fields change info alone, so
 * the model stays untouched while editing. CloseUI compares the two through CalcData and sends the
 * settings if one differs. The required level comes from two sources, the stepped choices and a
 * typed number, and levelIdx tells which is in use.
 */
#include "screens/guild/guild_management.h"

#include <algorithm>

#include "account/guild/guild_model.h"
#include "engine/widgets/actions.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/error.h"
#include "screens/guild/guild_setting_choices.h"
#include "screens/guild/shorthand.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(GuildManagementVC);
REGISTER_ACTIONS(&GuildManagementVC::OnClickJoinType, &GuildManagementVC::OnClickLevel, &GuildManagementVC::IpnutNoti,
                 &GuildManagementVC::InputIntro, &GuildManagementVC::InputLevel);

void GuildManagementVC::OnCreate() {
  const auto& system = DataTables::instance().GuildSystemTable;
  std::vector<eGuildMarkName> marks;
  for (const cGuild_Mark& row : system.Guild_Mark) marks.push_back(row.GuildMarkName);
  scroll->InitData(std::move(marks));
  scroll->SetAction([this](eGuildMarkName mark, int idx) { SelectMark(mark, idx); });
  // The row count doubles as an index one past the table's choices: with 5 rows, a levelIdx of 5
  // stands for a level typed by hand.
  maxLevel = static_cast<int>(system.Guild_PlayerLevelSetting.size());
}

void GuildManagementVC::OpenUI() {
  PopupUIBase::OpenUI();
  const GuildInfoData guild = Model().InfoDeepCopy();
  // The old edits are wiped first. The mark is not copied along with the rest, because SelectMark
  // returns at once for a mark info already holds and would then draw nothing.
  info = {};
  info.JoinType = guild.JoinType;
  info.RequiredLevel = guild.RequiredLevel;
  info.Notice = guild.Notice;
  info.Introduce = guild.Introduce;
  noti->SetText(info.Notice);
  introduce->SetText(info.Introduce);
  levelIdx = LevelChoiceOf(info.RequiredLevel, maxLevel);
  // The field is filled only for a typed level; for a level among the choices it is emptied, so no
  // number from an earlier opening remains.
  inputLevel->SetText(levelIdx == maxLevel ? std::to_string(info.RequiredLevel) : "");
  const auto mark = std::ranges::find(scroll->datas, guild.Mark);
  // A mark missing from the table scrolls the list to its start; the guild's mark itself is still
  // selected as it is.
  const int mark_idx = mark == scroll->datas.end() ? 0 : static_cast<int>(mark - scroll->datas.begin());
  SelectMark(guild.Mark, mark_idx);
  scroll->ScrollIndex(mark_idx);
  CheckJoinType();
  CheckLevel();
  notiLen->SetText(Counted(info.Notice, GameConst::GUILD_NOTIFICATION_MAX_TEXT_COUNT));
  introLen->SetText(Counted(info.Introduce, GameConst::GUILD_INTRODUCTION_MAX_TEXT_COUNT));
}

void GuildManagementVC::CloseUI() {
  // The popup refuses to close while a request is pending.
  if (serverDelay) return;
  // The comparison keeps a popup opened just for a look from sending anything.
  if (CalcData()) SendGuildData();
  PopupUIBase::CloseUI();
}

void GuildManagementVC::SelectMark(eGuildMarkName mark, int idx) {
  // Pressing the mark already chosen changes nothing, so the sprite and the highlighted slot are
  // left as they are.
  if (mark == info.Mark) return;
  info.Mark = mark;
  guildMark->SetSprite(GuildDataModel::GuildMark(mark));
  scroll->SlotActive(mark, idx);
}

void GuildManagementVC::OnClickJoinType(int left) {
  info.JoinType = StepJoinType(info.JoinType, left != 0);
  CheckJoinType();
}

void GuildManagementVC::OnClickLevel(int left) {
  // The step works on the index, not on the level; CheckLevel then turns the index into a level.
  levelIdx = StepLevelChoice(levelIdx, maxLevel, left != 0);
  CheckLevel();
}

void GuildManagementVC::CheckJoinType() { joinType->SetText(GuildDataModel::GuildJoinType(info.JoinType)); }

void GuildManagementVC::CheckLevel() {
  // The choice may yield no level, in which case the one set before stays in info.
  if (const auto level = ShowLevelChoice(levelIdx, maxLevel, *reqLevel, *inputLevel)) info.RequiredLevel = *level;
}

// Only a whole number is taken; other text stays as typed and leaves the level as it was.
void GuildManagementVC::InputLevel(const std::string& text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return;
  // The number typed may still yield no level, and then the old one is kept here too.
  if (const auto level = ReadTypedLevel(text, *inputLevel)) info.RequiredLevel = *level;
}

void GuildManagementVC::IpnutNoti(const std::string& text) {
  notiLen->SetText(Counted(text, GameConst::GUILD_NOTIFICATION_MAX_TEXT_COUNT));
  // Stored at each call, since CloseUI reads info and not the text field.
  info.Notice = text;
}

void GuildManagementVC::InputIntro(const std::string& text) {
  introLen->SetText(Counted(text, GameConst::GUILD_INTRODUCTION_MAX_TEXT_COUNT));
  info.Introduce = text;
}

// Without a guild there is nothing to compare with, so the answer is false and nothing is sent.
bool GuildManagementVC::CalcData() const {
  const auto& guild = Model().info;
  return guild &&
         (guild->Mark != info.Mark || guild->JoinType != info.JoinType || guild->RequiredLevel != info.RequiredLevel ||
          guild->Introduce != info.Introduce || guild->Notice != info.Notice);
}

// The reply arrives after the popup has closed: the model takes the record, and a notice tells the player.
void GuildManagementVC::SendGuildData() {
  // Starts from the model's record as it is now and replaces the five edited settings, so the
  // other fields go out with their current values and not with the empty ones in info.
  GuildInfoData sendData = Model().InfoDeepCopy();
  sendData.Mark = info.Mark;
  sendData.JoinType = info.JoinType;
  sendData.RequiredLevel = info.RequiredLevel;
  sendData.Notice = info.Notice;
  sendData.Introduce = info.Introduce;
  // The callback captures nothing of the popup, so it needs no test of whether the popup still
  // exists.
  Model().SendGuildSettings(sendData, [](ErrorCode error) {
    if (error != ErrorCode::Success) return PopupUIManager::ErrorNotice(error);
    PopupUIManager::Notice().Text("ERROR", error_text::kSavedText);
  });
}
