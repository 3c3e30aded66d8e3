#pragma once

#include "foundation/tables/rows/columns.h"
#include "platform/device_language.h"

inline namespace nDataTables {

// A word that is starred out of chat lines.
struct cChatAbuseList {
  std::string ChatAbuse;

  FIELDS(ChatAbuse)
};

// A word that no nickname may contain.
struct cNameList {
  std::string NickNameUnusable;

  FIELDS(NickNameUnusable)
};

struct cAbuse_DataTable {
  Table<cChatAbuseList> ChatAbuseList;
  Table<cNameList> NameList;

  FIELDS(ChatAbuseList, NameList)
};

// The attribution token of a main-stage clear; stage 0 stands for buying the advert removal.
struct cAdjust {
  int32_t MainStageIDX{};
  std::string AdjustName;
  std::string KeyValue;

  FIELDS(MainStageIDX, AdjustName, KeyValue)
};

struct cAdjust_DataTable {
  Table<cAdjust> Adjust;

  FIELDS(Adjust)
};

// The colour of a range of stage ranks; Max is the better, smaller rank.
struct cChatStageRankColor {
  int32_t StageRankMax{};
  int32_t StageRankMin{};
  std::string ColorCode;

  FIELDS(StageRankMax, StageRankMin, ColorCode)
};

// The colour of a range of arena ranks; Max is the better, smaller rank.
struct cChatArenaRankColor {
  int32_t ArenaRankMax{};
  int32_t ArenaRankMin{};
  std::string ColorCode;

  FIELDS(ArenaRankMax, ArenaRankMin, ColorCode)
};

// The colours of one kind of floating number.
struct cDamagefontColor {
  eDamageFontType DamageFontType{};
  std::string MonsterColorCode;
  std::string PlayerColorCode;

  FIELDS(DamageFontType, MonsterColorCode, PlayerColorCode)
};

// The colour of a rarity.
struct cItemRarityColor {
  eEquipmentRarity EquipmentRarity{};
  std::string ItemRarityColorCode;

  FIELDS(EquipmentRarity, ItemRarityColorCode)
};

// The colour of a random option's rarity.
struct cAbilityColor {
  int32_t RandomOptionRarity{};
  std::string RarityColorCode;

  FIELDS(RandomOptionRarity, RarityColorCode)
};

// The colour of a quest's gauge.
struct cGaugeColor {
  int32_t QuestIDX{};
  std::string RarityColorCode;

  FIELDS(QuestIDX, RarityColorCode)
};

struct cColor_DataTable {
  Table<cChatStageRankColor> ChatStageRankColor;
  Table<cChatArenaRankColor> ChatArenaRankColor;
  Table<cDamagefontColor> DamagefontColor;
  Table<cItemRarityColor> ItemRarityColor;
  Table<cAbilityColor> AbilityColor;
  Table<cGaugeColor> GaugeColor;

  FIELDS(ChatStageRankColor, ChatArenaRankColor, DamagefontColor, ItemRarityColor, AbilityColor, GaugeColor)
};

// A game channel; GameChannelName is a GAMECHANNEL text key in decimal.
struct cGameChanne {
  int32_t GameChannelidx{};
  bool ChatChannelLanguage{};
  std::string GameChannelName;

  FIELDS(GameChannelidx, ChatChannelLanguage, GameChannelName)
};

struct cGameChanne_DataTable {
  Table<cGameChanne> GameChanne;

  FIELDS(GameChanne)
};

// A language that the player may choose.
struct cUsableLanguageList {
  DeviceLanguage UsableLanguage{};
  int32_t LanguageName{};

  FIELDS(UsableLanguage, LanguageName)
};

// The first-run value and the label of a setting, in eKlvSettingSystemType order.
struct cSettingInfoList {
  eKlvSettingSystemType SettingType{};
  float VolumeValue{};
  bool BoolValue{};
  int32_t StringKey{};

  FIELDS(SettingType, VolumeValue, BoolValue, StringKey)
};

// A language of the texts.
struct cLanguageInfoList {
  eSupportLanguageType SupportLanguageType{};
  int32_t NameCSV{};

  FIELDS(SupportLanguageType, NameCSV)
};

struct cGameOption_DataTable {
  Table<cUsableLanguageList> UsableLanguageList;
  Table<cSettingInfoList> SettingInfoList;
  Table<cLanguageInfoList> LanguageInfoList;

  FIELDS(UsableLanguageList, SettingInfoList, LanguageInfoList)
};

// A country whose players must accept terms of use.
struct cGDPR_NationList {
  std::string CountryCode;
  bool IsGDPR{};

  FIELDS(CountryCode, IsGDPR)
};

// The terms popup of one kind; PopupWindowTitle is a text key in decimal.
struct cTermsOfUse_Info {
  eTermsOfUseType TermsOfUseType{};
  std::string PopupWindowTitle;
  std::string ExternalLink;

  FIELDS(TermsOfUseType, PopupWindowTitle, ExternalLink)
};

struct cGDPR_DataTable {
  Table<cGDPR_NationList> GDPR_NationList;
  Table<cTermsOfUse_Info> TermsOfUse_Info;

  FIELDS(GDPR_NationList, TermsOfUse_Info)
};

// The text keys of a local notification.
struct cClientPush {
  ePushMessageType PushMessageType{};
  int32_t Title{};
  int32_t Description{};

  FIELDS(PushMessageType, Title, Description)
};

struct cClientPush_DataTable {
  Table<cClientPush> ClientPush;

  FIELDS(ClientPush)
};

}  // namespace nDataTables
