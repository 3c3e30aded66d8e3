// The hub's life, and the news it passes on.
#include "account/data_model_manager.h"

#include "account/ask.h"
#include "account/battle_events.h"
#include "account/chat/chat_server.h"
#include "account/dungeon_model.h"
#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "account/journal.h"
#include "account/notifications.h"
#include "account/server_clock.h"
#include "account/shop/shop_badges.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "engine/scene/engine.h"
#include "foundation/build_settings.h"
#include "foundation/local_debug.h"
#include "foundation/tables/game_const.h"
#include "protocol/hooks.h"
#include "protocol/messages/account.h"
#include "rules/calendar.h"

namespace hooks = account::hooks;

namespace {

constexpr int kArenaRankingLength = 200;

// Asks for the new day that the clock has found due during `entry`. A refusal opens no notice, for the clock asks again
// later; a reply from before an entry into the game changes nothing, for that entry has turned the day.
void AskForDay(int entry) {
  const ReqUpdateDailyInfo request;
  // The entry and the request are captured by value, because the reply comes after this function
  // has returned.
  const auto turn = [entry, request](rules::Paid&) {
    if (!UpdateInfo::IsPresentEntry(entry)) return ErrorCode::Expired;
    return rules::Apply(account::Asking(), Server_Data_Info_Script::instance(), request);
  };
  const auto settled = [entry](ErrorCode, const rules::Paid&, const RspUpdateDailyInfo& reply) {
    // The verdict passed in may be the Expired that `turn` gave. The clock gets the server's own
    // answer instead, together with the entry it belongs to.
    UpdateInfo::SettleDay(entry, reply.Error == ErrorCode::Success);
  };
  account::AskThenApplyBeside(request, ErrorCode::Success, turn, settled, account::NoRefusal);
}

}  // namespace

REGISTER_COMPONENT(DataModelManager);

DataModelManager& DataModelManager::Instance() { return *EnsureInstance<DataModelManager>("DataModelManager"); }

void DataModelManager::OnCreate() {
  // An object that fails to claim the instance binds nothing, so the hooks stay with the one that
  // holds it.
  if (!ClaimInstance(this)) return;
  namespace dispatcher = protocol::hooks::data_model;
  dispatcher::SendData.Bind(this, &DataModelManager::SendData);
  // Ends what SendData began: isSendGame is true from a send until the next receipt.
  dispatcher::RecvData.Bind(this, [this] { isSendGame = false; });
  dispatcher::ConnectionLost.Bind(
      this, [] { Server_Data_Info_Script::instance().isLoginState = ServerLoginState::Disconnected; });
  dispatcher::RepliesDropped.Bind(this, [] { account::Journal::instance().Dropped(); });
  dispatcher::Queued.Bind(this, [](int tid) { account::Journal::instance().Queued(tid); });
  dispatcher::Answered.Bind(this, &DataModelManager::Answered);
  dispatcher::Notice.Bind(this, &DataModelManager::Notice);
  dispatcher::RecvOfflineCheat.Bind(this, &DataModelManager::RecvOfflineCheat);
  protocol::hooks::user_model::MailNoti.Bind(&UserDataModel::instance(), &UserDataModel::MailNoti);
  protocol::hooks::guild_model::SendMyGuildData.Bind(&GuildDataModel::instance(), &GuildDataModel::SendMyGuildData);
  BindNotifications();
}

// Joins the account's notifications to the models, the chat and the screen events that act on
// them, so that whoever raises a notification need not know who listens. It runs once the instance
// is claimed.
void DataModelManager::BindNotifications() {
  namespace notify = account::notify;
  notify::ClockSet.Bind(this, [this] {
    GuildDataModel::instance().InitSeason();
    InitArenaSeason();
  });
  notify::DayDue.Bind(this, &AskForDay);
  notify::DayTurned.Bind(this, &DataModelManager::TurnDay);
  notify::RanksDue.Bind(this, [this] {
    UserDataModel::UpdateMyRank();
    UpdateMyArenaRank();
  });
  // A new guild brings two things that depend on membership: its research and the guild chat
  // login. Leaving the guild, bound below, logs the chat out again.
  notify::GuildAdopted.Bind(this, [this] {
    SendResearch(eResearchSystemType::RST_GuildResearch);
    ChatServer::Instance().SendGuildLogin();
  });
  notify::GuildLeft.Bind(this, [] { ChatServer::Instance().SendLogout(true); });
  notify::MembershipChanged.Bind(this, &DataModelManager::UpdateArenaUser);
  notify::GoodsRenewed.Bind(this, &DataModelManager::StageClear);
  notify::RewardsChanged.Bind(this, &DataModelManager::UpdateReward);
  notify::ItemGained.Bind(this, &DataModelManager::GetBagItem);
  notify::BreakThroughSwitched.Bind(this, [] { DelegateManager_Script::instance().Repeat_Set(); });
  // Decks that are put back must be announced like decks the player changed, or the screens would
  // go on showing the old ones. Only the companion event carries the mode.
  notify::DecksPutBack.Bind(this, [](eKlvModeType mode) {
    const DelegateManager_Script& events = DelegateManager_Script::instance();
    events.OnChange_SkillDeck();
    events.OnChange_CompanionDeck(mode);
    events.OnChange_PetDeck();
  });
  notify::GuildMedalsPaid.Bind(this, [](int64_t medals) { GuildDataModel::instance().AddMedal(medals); });
  // Only the picture and the frame concern the guild; an item mounted in another slot passes both
  // tests without effect.
  notify::ProfileMounted.Bind(this, [](eEquipmentSlotType slot, eItemType item) {
    if (slot == eEquipmentSlotType::EST_ProfileItem) GuildDataModel::instance().ChangeProfile(item);
    if (slot == eEquipmentSlotType::EST_ProfileFrameItem) GuildDataModel::instance().ChangeFrame(item);
  });
}

// Does the daily work that hangs on the day's turn. A day the server has not accepted still resets
// the goods history and the lotto data and asks for the events again; attendance alone depends on
// `accepted`.
void DataModelManager::TurnDay(bool accepted) {
  GuildDataModel& guild = GuildDataModel::instance();
  ShopDataModel::InitGoodsHistory();
  // The boards count a day only once the server has counted it.
  if (accepted) UpdateAttendance();
  guild.InitLottoData();
  if (Server_Data_Info_Script::instance().isGuild) guild.SendMyGuildData(false);
  SendJoinEvent();
  SendEventPackage();
}

// Forgets the listeners and the screens held here, so that later news is not sent to views that
// have gone. A screen that still wants news has to register again afterwards.
void DataModelManager::InitEvent() {
  stageClear.Clear();
  updateReward.Clear();
  blockChat.Clear();
  petUI = nullptr;
  attendUI = nullptr;
  newAttendUI = nullptr;
  bagUI = nullptr;
}

void DataModelManager::InitScene() {
  DungeonDataModel::instance().InitScene();
  GuildDataModel::instance().InitScene();
  UserDataModel::instance().InitScene();
  ShopDataModel::instance().InitScene();
}

void DataModelManager::InitEventData() { Server_Data_Info_Script::instance().eventData.clear(); }

// The scene is known by its name alone. If the scene were renamed without this string,
// RecvJoinEvent and RecvEventPackage would stop setting the badges.
bool DataModelManager::isGameScene() const { return Engine::Current().scene_name() == "1_GamePlay_Scene"; }

void DataModelManager::SendData(PacketId packet, int tid) {
  isSendGame = true;
  lastSent = packet;
  // There is room for one packet. If two go out before SendDelay runs, the second replaces the
  // first and only the second is logged.
  if (ClientBuildSetting::Instance().isRecordServerLog) logData = {UpdateInfo::ServerTime(), packet, tid};
}

void DataModelManager::Answered(PacketId packet, int tid, bool readable) {
  // The journal hears of each answer, readable or not, so this comes before the early returns.
  account::Journal::instance().Answered(tid, readable);
  if (readable) return;
  // The boot's own requests say what became of them on the title screen.
  using enum PacketId;
  if (packet == CheckMaintenance || packet == VersionCheck || packet == Login || packet == MakeNickName ||
      packet == EnterGame) {
    return;
  }
  protocol::hooks::popups::ErrorNotice(ErrorCode::ReplyUnreadable);
}

// Writes the noted packet once. The reset empties the note, so another call with nothing sent in
// between does nothing.
void DataModelManager::SendDelay() {
  if (!logData) return;
  LocalDebug::Log(
      {logData->time, Server_Data_Info_Script::instance().AccId, logData->tid, static_cast<int>(logData->packet)});
  logData.reset();
}

void DataModelManager::StageClear() {
  // Read before the listeners run, so that both uses below go by the same stage even if a listener
  // changes the record.
  const int best = Server_Data_Info_Script::instance().MainStageData->MaxClearId;
  hooks::badges::StageClear();
  ShopVovDotManager::instance().StageClear();
  UserDataModel::instance().CheckAdMail();
  stageClear.Notify(&IEvent::OnEvent);
  // This is a test for equality, not for having passed the stage: were the constant 100, a best of
  // 100 would fetch the arena's data and a best of 101 would not. StageClear also answers
  // GoodsRenewed, so the fetch can repeat while the best stays there.
  if (best == GameConst::ARENA_MODE_OPEN_STAGE_NUMBER) {
    UpdateArenaInfo();
    UpdateArenaRank(kArenaRankingLength);
  }
  hooks::screens::SpecailPackageCalc(best);
}

void DataModelManager::LevelUP() {
  ShopVovDotManager::instance().LevelUP();
  // The check reads the level from the store, so the new level must be stored before LevelUP is
  // called.
  CheckLevelPass();
}

void DataModelManager::GetBagItem(const CommonItemData& item) const {
  if (bagUI) bagUI->OnAdd(item);
}

void DataModelManager::UseBagItem(const CommonItemData& item) const {
  if (bagUI) bagUI->OnRemove(item);
}
