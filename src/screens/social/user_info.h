// Another player's public snapshot: rank, portrait, progress, decks and relics.
#pragma once

#include <vector>

#include "base/named_enum.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/records.h"
#include "screens/widgets/player_portrait.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"
#include "ui/slots/slot_ui.h"

NAMED_ENUM(EquipmentType, Item = 0, Skill = 1, Companion = 2, Relic = 3)

// What one slot of a deck shows.
struct EquipmentSlotData {
  EquipmentType type = EquipmentType::Item;
  eItemType item{};
  eSkillNumberIDX skill{};
  eCompanionType companion{};
  eEffectType relic{};
  int grade = 0;
  int level = 0;
};

// An item, skill, companion or relic of a deck, with its stars; empty slots hide their panel.
class EquipmentSlot : public ImageSlotUI<EquipmentSlotData> {
 public:
  void InitUI() override;

 private:
  void ShowStars(int stars, int red_stars) const;

  WIDGET(Node, panel);
  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Text, levelText);
  WIDGET_LIST(Node, star);
  WIDGET_LIST(Node, Redstar);
  WIDGET(Text, basicGrade);
  WIDGET(Text, compGrade);
};

// One relic of the relic rows: its pictures by name and the level the player holds, 0 for none.
struct EquipmentHorizonScrollData {
  eEffectType relic{};
  std::string icon;
  std::string rarity;
  int level = 0;
};

class EquipmentScrollSlot : public ScrollSlot<EquipmentHorizonScrollData> {
 public:
  void InitUI() override;

 private:
  WIDGET(Image, iconImage);
  WIDGET(Image, lockImage);
  WIDGET(Image, rarityImage);
  WIDGET(Text, level);
};

class EquipmentHorizonScroll : public mirel::InfiniteHorizontalScroll<EquipmentHorizonScrollData> {
 public:
  using Data = EquipmentHorizonScrollData;
};

// "USER_INFO_UI_Panel", filled from a player's or an arena opponent's snapshot.
class UserInfoVC : public PopupUIBase {
 public:
  static constexpr size_t EQUIP_LENGTH = 4;
  static constexpr size_t DECK_LENGTH = 5;

  // Opens the popup on the snapshot. Null when it cannot be opened.
  static UserInfoVC* Open(const PlayerInfoData& data, int rank, bool arena);

  void Initialize(const PlayerInfoData& data, int rank, bool arena);

  void EquipmentDeck(std::vector<std::shared_ptr<EquipItemData>> items);
  void SkillDeck(std::vector<std::shared_ptr<SkillData>> skills);
  void CompanionDeck(std::vector<std::shared_ptr<CompanionData>> companions);
  void PetDeck(std::vector<std::shared_ptr<EquipItemData>> pets);
  void RingDeck(std::vector<std::shared_ptr<EquipItemData>> rings);
  void RelicDeck(const OrderedMap<eEffectType, int>& levels);
  void AntiquityRelicDeck(const OrderedMap<eEffectType, int>& levels);

 private:
  void InitRelics();
  void ShowRank(int rank, bool arena);

  WIDGET(Text, rankingText);
  WIDGET(Image, rankImage);
  WIDGET(PlayerPortrait, portrait);
  WIDGET(Text, titleText);
  WIDGET(Text, nickNameText);
  WIDGET(Text, levelText);
  WIDGET(Image, guildImage);
  WIDGET(Text, guildText);
  WIDGET(Text, powerText);
  WIDGET(Text, stageText);
  WIDGET(ScrollView, scrollRect);
  WIDGET_LIST(EquipmentSlot, equipList);
  WIDGET_LIST(EquipmentSlot, skillList);
  WIDGET_LIST(EquipmentSlot, compList);
  WIDGET_LIST(EquipmentSlot, petList);
  WIDGET_LIST(EquipmentSlot, ringList);
  WIDGET(EquipmentHorizonScroll, relicScroll);
  WIDGET(EquipmentHorizonScroll, Antiquity_relicScroll);
  WIDGET(Node, ringPanel);

  std::vector<EquipmentHorizonScrollData> relics;
  std::vector<EquipmentHorizonScrollData> antiquities;
  bool isInit = false;
};
