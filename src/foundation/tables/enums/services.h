#pragma once

#include "base/named_enum.h"

inline namespace nDataTables {

// clang-format off
// The chat servers and channels: Korean, global, guild.
NAMED_ENUM(eChatServerType,
  CST_None = 0, CST_Korea = 1, CST_Global = 2, CST_Guild = 3)

// The kinds of system mail.
NAMED_ENUM(eSystemMailType,
  SMT_None = 0, SMT_Goods = 1, SMT_Coupon = 2, SMT_Push = 3, SMT_AllUserMail = 4, SMT_PersonalMail = 5)

// Why an account is blocked: refund or abnormal play.
NAMED_ENUM(eUserBlockType,
  UBT_None = 0, UBT_Refund = 1, UBT_AbnormalPlay = 2)

// Kinds of server notice: event or maintenance.
NAMED_ENUM(eSystemAlarmType,
  SAT_None = 0, SAT_Event = 1, SAT_Inspect = 2)

// The delay of a local notification: 12 or 24 hours.
NAMED_ENUM(ePushMessageType,
  PMT_None = 0, PMT_12H = 1, PMT_24H = 2)

// The languages of the texts.
NAMED_ENUM(eSupportLanguageType,
  SLT_None = 0, SLT_KR = 1, SLT_US = 2, SLT_JP = 3, SLT_CN = 4, SLT_TW = 5, SLT_DE = 6, SLT_PT = 7, SLT_RU = 8,
  SLT_ES = 9, SLT_TH = 10, SLT_ID = 11, SLT_VN = 12, SLT_IT = 13, SLT_FR = 14, SLT_TR = 15)

// The kinds of terms of use.
NAMED_ENUM(eTermsOfUseType,
  TOUT_None = 0, TOUT_GDPR = 1, TOUT_CCPA = 2)

// The options of the settings screen, in the order of the settings rows.
NAMED_ENUM(eKlvSettingSystemType,
  KSST_None = 0, KSST_Sound_BGM = 1, KSST_Sound_Effect = 2, KSST_Game_Effect = 3, KSST_Damage = 4, KSST_Vibration = 5,
  KSST_PushNotice = 6, KSST_Night_Time_Push_Setting = 7, KSST_Speech_Bubble = 8, KSST_Dungeon_Intro = 9)

// Whether a schedule is common to all players or per player.
NAMED_ENUM(eScheduleType,
  SCDT_None = 0, SCDT_Common = 1, SCDT_Player = 2)

// The seasonal events.
NAMED_ENUM(eKlvEventType,
  KET_None = 0, KET_BladeEvent = 1, KET_SakuraEvent = 2, KET_SummerEvent = 3)

// The kinds of event screen: shop, roulette, bingo.
NAMED_ENUM(eEventSystemType,
  EST_None = 0, EST_ShopEvent = 1, EST_RouletteEvent = 2, EST_BingoEvent = 3)

// The occasions of the speech-bubble lines: new chapter, stage failed, content opened, skill used, lack of accuracy,
// armour piercing, attack, hit points or defence, wave cleared, dungeon entered.
NAMED_ENUM(elinesConditions,
  LC_None = 0, LC_NewChapter = 1, LC_StageFailed = 2, LC_ContentOpen = 3, LC_SkillUse = 4, LC_ACLack = 5,
  LC_APLack = 6, LC_ATLack = 7, LC_HPLack = 8, LC_DFLack = 9, LC_WaveClear = 10, LC_EnterDungeon = 11)

// Who speaks a line.
NAMED_ENUM(eLineUnit,
  LC_None = 0, LU_Leader = 1, LU_Companion = 2)

// The guild marks.
NAMED_ENUM(eGuildMarkName,
  GMN_None = 0, GMN_01 = 1, GMN_02 = 2, GMN_03 = 3, GMN_04 = 4, GMN_05 = 5, GMN_06 = 6, GMN_07 = 7, GMN_08 = 8,
  GMN_09 = 9, GMN_10 = 10, GMN_11 = 11, GMN_12 = 12, GMN_13 = 13, GMN_14 = 14, GMN_15 = 15, GMN_16 = 16, GMN_17 = 17,
  GMN_18 = 18, GMN_19 = 19, GMN_20 = 20, GMN_21 = 21, GMN_22 = 22, GMN_23 = 23, GMN_24 = 24, GMN_25 = 25, GMN_26 = 26,
  GMN_27 = 27, GMN_28 = 28, GMN_29 = 29, GMN_30 = 30, GMN_31 = 31, GMN_32 = 32, GMN_33 = 33, GMN_34 = 34, GMN_35 = 35,
  GMN_36 = 36)

// Research systems.
NAMED_ENUM(eResearchSystemType,
  RST_None = 0, RST_GuildResearch = 1)

// A guild member's rank, GMRT_R1 to GMRT_R3.
NAMED_ENUM(eGuildMemberRankType,
  GMRT_None = 0, GMRT_R1 = 1, GMRT_R2 = 2, GMRT_R3 = 3)

// The language group a guild names.
NAMED_ENUM(eGuildUserLanguagetype,
  GULT_None = 0, GULT_Korea = 1, GULT_China = 2, GULT_Japan = 3, GULT_Global = 4)

// How a guild accepts members: freely, after approval, not at all.
NAMED_ENUM(eGuildJoinType,
  GJT_None = 0, GJT_JoinFreedom = 1, GJT_JoinApproval = 2, GJT_JoinCannot = 3)
// clang-format on

}  // namespace nDataTables
