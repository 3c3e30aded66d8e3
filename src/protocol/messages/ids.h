// The numbers that name messages and their results.
#pragma once

#include "base/named_enum.h"

// Fixes the numbers that client and servers must agree on, so an existing value cannot change on
// one side alone. Values are written out and have gaps: a new member needs a free number, not just
// the next place in the list. Game messages end at 20001 and chat messages start at 100000, so the
// two ranges never meet. Other enumerations reuse words: `Expired` is 8 as an `ErrorCode` but 0 as
// a `NotiType`. Zero is a real value in each, so a zeroed `ErrorCode` reads as `Success` and a
// zeroed `PacketId` as `CheckMaintenance`.
inline namespace ServerCore {

// Message numbers of the game server. `Req<Name>` and `Rsp<Name>` share the member `<Name>`.
NAMED_ENUM(PacketId, CheckMaintenance = 0, VersionCheck = 1, GameNoti = 2, Ping = 3, Login = 5, MakeNickName = 6,
           ChangeNickName = 7, AccountUnlink = 8, EnterGame = 10, OfflineReward = 11, UpdateDailyInfo = 12,
           GetAttendanceEventReward = 13, JoinGameEvent = 14, DungeonStart = 20, DungeonClear = 21, DungeonSweep = 22,
           MainStageDailyReward = 23, AndroidKillRecord = 24, AndroidDailyReward = 25, SetBreakThrough = 26,
           GuildDamageRecord = 27, CharLvUp = 30, CharStatusUp = 31, CharStatusReset = 32, GrowthStatusUp = 40,
           EquipmentMount = 50, EquipmentLvUp = 51, EquipmentSlotLvUp = 52, EquipmentOptionChange = 53,
           EquipmentOptionLock = 54, EquipmentMerge = 55, EquipmentMergeAll = 56, GetCompanion = 60,
           SetCompanionDeck = 61, SwitchCompanionDeck = 62, CompanionLvUp = 63, CompanionGradeUp = 64,
           CompanionSkillLvUp = 65, CompanionOptionChange = 66, CompanionOptionLock = 67,
           GetCompanionProfileReward = 68, GetSkill = 70, SetSkillDeck = 71, SwitchSkillDeck = 72, SkillGradeUp = 73,
           RelicLvUp = 80, VurAvuriCrystalLvUp = 90, SummonItem = 100, GetSummonLvReward = 101, SummonRelic = 102,
           RingMount = 110, RingLvUp = 111, RingGradeUp = 112, RingOptionChange = 113, RingOptionLock = 114,
           RingMerge = 115, RingMergeAll = 116, SetPetDeck = 120, SwitchPetDeck = 121, PetGradeUp = 122,
           PetOptionChange = 123, PetOptionLock = 124, PetPieceMerge = 125, PetPieceMergeAll = 126, GetPetReward = 127,
           CostumeMount = 130, CostumeOptionChange = 131, CostumeOptionLock = 132, UpgradeDungeonItemMount = 140,
           UpgradeDungeonItemOptionChange = 141, UpgradeDungeonItemOptionLock = 142, ProfileTitleMount = 150,
           ProfileImageMount = 151, ProfileFrameMount = 152, GetResearch = 160, ResearchLvUp = 161,
           SwitchResearchOptionDeck = 162, ResearchOptionChange = 163, ResearchOptionLock = 164, TechResearchLvUp = 170,
           AntiquityRelicLvUp = 180, GetMailList = 400, GetMailReward = 401, GetQuestReward = 500,
           GetAllQuestReward = 501, GetAchievementReward = 502, GetNewQuest = 503, GetMainStageRanking = 600,
           GetMyMainStageRanking = 601, UpdatePlayerInfo = 700, GetPlayerInfo = 701, UpdateArenaPlayerInfo = 702,
           GetArenaPlayerInfo = 703, GetArenaInfo = 800, GetArenaMatchingInfo = 801, ArenaBattleStart = 802,
           ArenaBattleResult = 803, GetPrevArenaTierReward = 804, GetArenaBattlePointReward = 805,
           GetArenaRanking = 806, GetMyArenaRanking = 807, GetMyGuildInfo = 900, GetGuildMemberRanking = 901,
           GetGuildInfo = 902, CreateGuild = 903, GuildLvUp = 904, UpdateGuildName = 905, UpdateGuildInfo = 906,
           GuildMemberPromotion = 907, GuildMemberRelegation = 908, ChangeGuildMaster = 909, GuildJoinRequest = 910,
           LeaveGuild = 911, GetGuildJoinRequestList = 912, AcceptGuildJoinRequest = 913, DeleteGuildJoinRequest = 914,
           BanishGuildMember = 915, UpdateGuildMemberComment = 916, GuildAttendance = 917, GetRecommendGuildList = 918,
           SearchGuild = 919, GetGuildRanking = 920, GetPrevGuildRanking = 921, GetGuildMedalReward = 922,
           GetGuildMemberMedalReward = 923, GetGuildMemberDiaReward = 924, GetGuildBossDungeonReward = 925,
           BuyGoods = 1000, UseConsumeItem = 2000, GetEventPackageSchedule = 4000, GetRouletteItem = 5000,
           ConsumeCoupon = 9000, SaveData = 10000, CheatReport = 20000, NoticeMessage = 20001)

// Message numbers of the chat server.
NAMED_ENUM(ChatPacketId, ChatLogin = 100000, ChatLogout = 100001, ChatPing = 100002, ChatSend = 100003,
           ChatRecv = 100004, GetRecentChat = 100005, MoveChannel = 100006, ChatReport = 100007)

// The result that starts every reply. `ReplyUnreadable` is never sent: it is the client's own word for a reply that
// it could not read, or that no sound server could have sent.
NAMED_ENUM(ErrorCode, Success = 0, IsMaintenance = 1, InvalidVersion = 2, NeedLogin = 3, NeedNickName = 4,
           NeedEnterGame = 5, Deleted = 6, Blocked = 7, Expired = 8, FatalError = 9, TableError = 10,
           FailedDeserialize = 11, InvalidRequest = 12, NotEnoughResource = 13, Restriction = 14,
           DuplicatedOrFatal = 15, NotFound = 16, NotPrepared = 17, ExpiredCoupon = 20, ConsumedCoupon = 21,
           FailedEnterChannel = 22, FailedSendChat = 23, ReplyUnreadable = 1000)

// What a push of the game server is about.
NAMED_ENUM(NotiType, Expired = 0, GameNoti = 1, NewMail = 2, ChangeGuildInfo = 3, OfflineRewardCheat = 4)

// The store that a build comes from.
NAMED_ENUM(eMarketType, PlayStore = 0, AppStore = 1, OneStore = 2)

}  // namespace ServerCore
