#pragma once

#include "base/named_enum.h"

// Popups that can be opened by value. A member's name is that of its template.
NAMED_ENUM(PopupEnum, AD_REMOVAL_SALE_POPUP_UI_Panel, ARENA_CONTENT_UI_Panel, ARENA_HELP_UI_Panel,
           ARENA_OPPONENT_SELECTION_UI_Panel, ARENA_POPUP_UI_Panel, ARENA_RESULT_UI_Panel, ATTENDANCE_UI_Panel,
           BAG_UI_Panel, BOX_USE_UI_Panel, BoxReward_Popup_UI, BuffPackage_Popup_UI, CDN_Popup_UI,
           CHANGE_GUILDNAME_UI_Panel, CHANGE_NICKNAME_UI_Panel, CHANGE_PROFILE_UI_Panel, Chating_Blocklist_Popup_UI,
           Chating_Popup_UI, Chating_UserChoose_Popup_UI, ConsumeBox, CostumeConfirmPurchase_Popup_UI,
           CostumeEffect_Popup_UI, COUPON_UI_Panel, DeckAll_Popup_UI, DeckMain_PopupUI, DeckMini_Popup_UI, Delay_UI,
           DELETE_ACCOUNT_UI_Panel, DisConnect_Popup_UI, DUNGEON_CONTENT_UI_Panel, Dungeon_Popup_UI,
           DungeonDailyReward_Popup_UI, DungeonInfo_Popup_UI, DungeonKillReward_Popup_UI, DungeonNotice_Popup_UI,
           DungeonSweap_Popup_UI, EVENT_SHOP_UI_Panel, EVENT_UI_Panel, Exchange_Popup_UI, Exit_Popup_UI,
           GameNotice_Popup_UI, GDPR_UI_Panel_R, GUILD_CONTENT_INTRODUCE_UI_Panel, Guild_Dungeon_Notice_Popup_UI,
           Guild_Dungeon_Reward_Popup_UI, Guild_DungeonSweap_Popup_UI, Guild_Popup_UI, GuildAwaitingApproval_Popup_UI,
           GuildDelegation_Popup_UI, GuildDiaPaybackNotice_Popup_UI, GuildInformation_Popup_UI,
           GuildLevelEffect_Popup_UI, GuildLevelUp_Popup_UI, GuildManagement_Popup_UI, GuildMemberRank_Popup_UI,
           GuildMemeberDeportation_Popup_UI, INSPECTION_NOTICE_UI_Panel, INSPECTION_POPUP_UI_Panel,
           LANGUAGE_SETTING_UI_Panel, LeaveGuild_Popup_UI, Loading_UI, LOGIN_POPUP_UI_Panel, MAIL_INFO_UI_Panel,
           MAIL_UI_Panel, MERGE_PET_POPUP_UI_Panel, MonthlyPackageShop_Popup_UI, NEW_USER_ATTENDANCE_UI_Panel,
           NickNameTitle_Popup_UI, NOTICE_MESSAGE_UI_Panel, Notice_Popup_UI, OfflineReward_Popup_UI,
           ONE_REWARD_POPUP_UI_Panel, PackageGoods_Popup_UI, PASS_UI_Panel, PET_POPUP_UI_Panel, PetSetReward_Popup_UI,
           PVP_STATS_UI_Panel, RANK_UI_Panel, RelicInfo_Popup_UI, Reward_Popup_UI, SeasonRewardInfo_Popup_UI,
           ServiceEnd_Popup_UI, SETTING_UI_Panel, Shop_Popup_UI, Skill_Popup_UI, StageClearGoods_Popup_UI,
           SummonRate_Popup_UI, SummonResult_Popup_UI, SummonWeapon_Popup_UI, TimeLimitPackage_Popup_UI,
           USER_INFO_UI_Panel, UserBlock_Popup_UI, VERSION_UPDATE_POPUP_Panel)
