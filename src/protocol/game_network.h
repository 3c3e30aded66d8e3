#pragma once

#include "protocol/dispatcher.h"

// The one path to the game server. A request goes out only when the one before it has been answered.
//
//   NEW_GAME_NETWORK_Script::Instance().Send(ReqCharLvUp{.Count = 3}, this, [this](const RspCharLvUp& reply) {});
//
// Requests are encoded at once and queued whether or not the connection is up. Reconnecting drops them, and
// their handlers are then never called.
class NEW_GAME_NETWORK_Script : public protocol::Dispatcher {
 public:
  static NEW_GAME_NETWORK_Script& Instance();

  NEW_GAME_NETWORK_Script() : Dispatcher(SERVER_KIND::GAME) {}

  // `handler` gets the decoded reply, whatever its code, unless `owner` is gone by then.
  template <class Request, class Handler>
  void Send(const Request& request, Lifetime owner, Handler handler) {
    using Reply = typename Request::Reply;
    Send_Data(Request::kId, request,
              protocol::OnReply<Reply>([owner = std::move(owner), handler = std::move(handler)](const Reply& reply) {
                if (owner.alive()) handler(reply);
              }));
  }

  // For a handler that must run even if the asking screen has closed. It may hold no plain pointer to one.
  template <class Request, class Handler>
  void Send(const Request& request, Handler handler) {
    Send_Data(Request::kId, request, protocol::OnReply<typename Request::Reply>(std::move(handler)));
  }

  // For a change that is already made locally: a refusal opens the error notice.
  template <class Request>
  void Send(const Request& request) {
    Send(request, &protocol::ShowRefusal);
  }

  // Queues any message under any number; `callback` gets the raw frame and may be empty.
  template <class Message>
  void Send_Data(PacketId pid, const Message& message, Delegate_RecvPacket callback) {
    Queue(pid, ToMessagePack(message), std::move(callback));
  }

  TYPED_SENDER(Send_CheckMaintenance, PacketId::CheckMaintenance)
  TYPED_SENDER(Send_VersionCheck, PacketId::VersionCheck)
  TYPED_SENDER(Send_GameNotice, PacketId::GameNoti)
  TYPED_SENDER(Send_Ping, PacketId::Ping)
  TYPED_SENDER(Send_Login, PacketId::Login)
  TYPED_SENDER(Send_NickName, PacketId::MakeNickName)
  TYPED_SENDER(Send_ChangeNickName, PacketId::ChangeNickName)
  TYPED_SENDER(Send_EnterGame, PacketId::EnterGame)
  TYPED_SENDER(Send_OfflineReward, PacketId::OfflineReward)
  TYPED_SENDER(Send_UpdateDailyInfo, PacketId::UpdateDailyInfo)
  TYPED_SENDER(Send_GetAttendance, PacketId::GetAttendanceEventReward)
  TYPED_SENDER(Send_DungeonStart, PacketId::DungeonStart)
  TYPED_SENDER(Send_DungeonClear, PacketId::DungeonClear)
  TYPED_SENDER(Send_DungeonSweep, PacketId::DungeonSweep)
  TYPED_SENDER(Send_MainStageDailyReward, PacketId::MainStageDailyReward)
  TYPED_SENDER(Send_Android_Record, PacketId::AndroidKillRecord)
  TYPED_SENDER(Send_AndroidDailyReward, PacketId::AndroidDailyReward)
  TYPED_SENDER(Send_BreakThrough, PacketId::SetBreakThrough)
  TYPED_SENDER(Send_GuildDamageRecord, PacketId::GuildDamageRecord)
  TYPED_SENDER(Send_CharLvUp, PacketId::CharLvUp)
  TYPED_SENDER(Send_CharStatusUp, PacketId::CharStatusUp)
  TYPED_SENDER(Send_CharStatusReset, PacketId::CharStatusReset)
  TYPED_SENDER(Send_GrowthStatusUp, PacketId::GrowthStatusUp)
  TYPED_SENDER(Send_EquipmentMount, PacketId::EquipmentMount)
  TYPED_SENDER(Send_EquipmentLvUp, PacketId::EquipmentLvUp)
  TYPED_SENDER(Send_EquipmentSlotLvUp, PacketId::EquipmentSlotLvUp)
  TYPED_SENDER(Send_EquipmentOptionChange, PacketId::EquipmentOptionChange)
  TYPED_SENDER(Send_EquipmentOptionLock, PacketId::EquipmentOptionLock)
  TYPED_SENDER(Send_EquipmentMerge, PacketId::EquipmentMerge)
  TYPED_SENDER(Send_EquipmentMergeAll, PacketId::EquipmentMergeAll)
  TYPED_SENDER(Send_GetCompanion, PacketId::GetCompanion)
  TYPED_SENDER(Send_SetCompanionDeck, PacketId::SetCompanionDeck)
  TYPED_SENDER(Send_CompanionSwitchDeck, PacketId::SwitchCompanionDeck)
  TYPED_SENDER(Send_CompanionLevelUp, PacketId::CompanionLvUp)
  TYPED_SENDER(Send_CompanionGradeUp, PacketId::CompanionGradeUp)
  TYPED_SENDER(Send_CompanionSkillUp, PacketId::CompanionSkillLvUp)
  TYPED_SENDER(Send_CompanionOptionChange, PacketId::CompanionOptionChange)
  TYPED_SENDER(Send_CompanionOptionLock, PacketId::CompanionOptionLock)
  TYPED_SENDER(Send_GetCompanionProfileReward, PacketId::GetCompanionProfileReward)
  TYPED_SENDER(Send_GetSkill, PacketId::GetSkill)
  TYPED_SENDER(Send_SetSkillDeck, PacketId::SetSkillDeck)
  TYPED_SENDER(Send_SwitchSkillDeck, PacketId::SwitchSkillDeck)
  TYPED_SENDER(Send_SkillGradeUp, PacketId::SkillGradeUp)
  TYPED_SENDER(Send_RelicGradeUP, PacketId::RelicLvUp)
  TYPED_SENDER(Send_Vovcrystal_LvUp, PacketId::VurAvuriCrystalLvUp)
  TYPED_SENDER(Send_SummonItem, PacketId::SummonItem)
  TYPED_SENDER(Send_SummonReward, PacketId::GetSummonLvReward)
  TYPED_SENDER(Send_SummonRelic, PacketId::SummonRelic)
  TYPED_SENDER(Send_RingMount, PacketId::RingMount)
  TYPED_SENDER(Send_RingLvUp, PacketId::RingLvUp)
  TYPED_SENDER(Send_RingGradeUp, PacketId::RingGradeUp)
  TYPED_SENDER(Send_RingOptionChange, PacketId::RingOptionChange)
  TYPED_SENDER(Send_RingOptionLock, PacketId::RingOptionLock)
  TYPED_SENDER(Send_RingMerge, PacketId::RingMerge)
  TYPED_SENDER(Send_RingMergeAll, PacketId::RingMergeAll)
  TYPED_SENDER(Send_PetDeck, PacketId::SetPetDeck)
  TYPED_SENDER(Send_SwitchPetDeck, PacketId::SwitchPetDeck)
  TYPED_SENDER(Send_PetGradeUp, PacketId::PetGradeUp)
  TYPED_SENDER(Send_PetOptionChange, PacketId::PetOptionChange)
  TYPED_SENDER(Send_PetOptionLock, PacketId::PetOptionLock)
  TYPED_SENDER(Send_PetMerge, PacketId::PetPieceMerge)
  TYPED_SENDER(Send_PetMergeAll, PacketId::PetPieceMergeAll)
  TYPED_SENDER(Send_PetReward, PacketId::GetPetReward)
  TYPED_SENDER(Send_CostumeMount, PacketId::CostumeMount)
  TYPED_SENDER(Send_CostumeOptionChange, PacketId::CostumeOptionChange)
  TYPED_SENDER(Send_CostumeOptionLock, PacketId::CostumeOptionLock)
  TYPED_SENDER(Send_UpgradeItemMount, PacketId::UpgradeDungeonItemMount)
  TYPED_SENDER(Send_UpgradeItemChangeOption, PacketId::UpgradeDungeonItemOptionChange)
  TYPED_SENDER(Send_UpgradeItemOptionLock, PacketId::UpgradeDungeonItemOptionLock)
  TYPED_SENDER(Send_MountTitle, PacketId::ProfileTitleMount)
  TYPED_SENDER(Send_MountProfile, PacketId::ProfileImageMount)
  TYPED_SENDER(Send_MountFrame, PacketId::ProfileFrameMount)
  TYPED_SENDER(Send_ResearchOptionChange, PacketId::ResearchOptionChange)
  TYPED_SENDER(Send_ResearchOptionLock, PacketId::ResearchOptionLock)
  TYPED_SENDER(Send_TechResearchLvUp, PacketId::TechResearchLvUp)
  TYPED_SENDER(Send_AnquityRelicGradeUP, PacketId::AntiquityRelicLvUp)
  TYPED_SENDER(Send_GetMailList, PacketId::GetMailList)
  TYPED_SENDER(Send_GetMailReward, PacketId::GetMailReward)
  TYPED_SENDER(Send_QuestReward, PacketId::GetQuestReward)
  TYPED_SENDER(Send_AllQuestReward, PacketId::GetAllQuestReward)
  TYPED_SENDER(Send_AchievemnetReward, PacketId::GetAchievementReward)
  TYPED_SENDER(Send_MainRanking, PacketId::GetMainStageRanking)
  TYPED_SENDER(Send_UpdatePlayerInfo, PacketId::UpdatePlayerInfo)
  TYPED_SENDER(Send_GetPlayerInfo, PacketId::GetPlayerInfo)
  TYPED_SENDER(Send_Get_PVPData, PacketId::GetArenaPlayerInfo)
  TYPED_SENDER(Send_ArenaStart, PacketId::ArenaBattleStart)
  TYPED_SENDER(Send_ArenaResult, PacketId::ArenaBattleResult)
  TYPED_SENDER(Send_BuyGoods, PacketId::BuyGoods)
  TYPED_SENDER(Send_UseItem, PacketId::UseConsumeItem)
  TYPED_SENDER(Send_GetRouletteItem, PacketId::GetRouletteItem)
  TYPED_SENDER(Send_UseCoupon, PacketId::ConsumeCoupon)
  TYPED_SENDER(Send_SaveData, PacketId::SaveData)

 private:
  void OnCreate() override;
  void Init() override;
  void Receive_Queue_Operation() override;
  void Send_Queue_Operation() override;

  void Queue(PacketId pid, std::span<const uint8_t> body, Delegate_RecvPacket callback);
  void Receive_Packet(const RecvPacket& packet);
  void ReceivePushes(const std::vector<RecvPacket>& packets);
  void ActOnPush(NotiType kind, const std::string& message);

  // The number of the request that went out and waits for its reply.
  std::optional<int> awaiting_;
};
