// "GuildManagement_Popup_UI": the officers' settings of their guild, its mark, how it is joined, the level it asks
// for, its notice and its introduction. They are kept as the popup closes.
#pragma once

#include "protocol/messages/guild.h"
#include "screens/guild/guild_find_pages.h"
#include "ui/popups/popup_base.h"

class GuildManagementVC : public PopupUIBase {
 public:
  void OpenUI() override;
  // Saves what was changed, then closes.
  void CloseUI() override;
  void OnClickJoinType(int left);
  void OnClickLevel(int left);
  void IpnutNoti(const std::string& text);
  void InputIntro(const std::string& text);
  void InputLevel(const std::string& text);

 private:
  void OnCreate() override;
  void SelectMark(eGuildMarkName mark, int idx);
  void CheckJoinType();
  void CheckLevel();
  // True when a setting differs from the guild's own.
  bool CalcData() const;
  void SendGuildData();

  WIDGET(Image, guildMark);
  WIDGET(GuildMarkScroll, scroll);
  WIDGET(Text, joinType);
  WIDGET(Text, reqLevel);
  WIDGET(TextInput, noti);
  WIDGET(TextInput, introduce);
  WIDGET(TextInput, inputLevel);
  WIDGET(Text, notiLen);
  WIDGET(Text, introLen);
  GuildInfoData info;  // the settings being edited
  int levelIdx = 0;
  int maxLevel = 0;
};
