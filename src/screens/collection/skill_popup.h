// "Skill_Popup_UI": every skill of the hero, active and passive, with the detail of the one selected, where skills
// are learnt and raised and from where they go into the decks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/ids.h"
#include "screens/collection/skill_slots.h"
#include "screens/widgets/reward_row.h"
#include "ui/popups/popup_base.h"

class SkillUIManager;

enum class UIManagerState { None = 0, Info = 1, Deck = 2, Passive = 3 };

// What the detail panel draws of a skill.
struct SkillInfoData {
  eSkillRarity rarity{};
  std::string iconID;
  int nameID = 0;
  int grade = 0;
  int explainID = 0;
  std::array<float, 6> curEFValue{};
  std::array<float, 6> nextEFValue{};
  eEffectType effectType{};  // the stat that the owned bonus raises
  float beforeEffect = 0;
  float afterEffect = 0;
  struct Material {
    eItemType item{};
    int64_t curAmount = 0;
    int64_t needAmout = 0;
  };
  std::vector<Material> materialSlotDatas;
  int acquireID = 0;
  int acquireLevel = 0;
  int acquireStage = 0;
};

// The detail of the selected skill, with its actions: learn, raise a grade, equip.
class SkillInfoUI : public Component {
 public:
  void Initialize(SkillUIManager* ui);
  void Open() const { contentObj->SetActive(true); }
  void Close() const { contentObj->SetActive(false); }
  // Draws the selected skill of the list of that kind.
  void OnClick(eSkillType type);
  void UpdateInfo(const SkillInfoData& data, eSkillType type);
  bool GetVovDot() const { return upgradeVovDotObj->active(); }

  void SkillEquip() const;
  void SkillAcquire();
  void SkillUpgrade();
  // A skill still closed says, when its locked button is tapped, what opens it.
  void SayWhatOpens() const;

  // The requests of the two buttons, applied to the store at once and sent; `view`, while it lives, hears of the
  // reply, and otherwise a refusal opens the error notice.
  static ErrorCode AskAcquire(eSkillType type, eSkillNumberIDX skill, Ref<SkillInfoUI> view);
  static ErrorCode AskUpgrade(eSkillNumberIDX skill, Ref<SkillInfoUI> view);

 private:
  void Button(bool equip, bool acquire, bool applied, bool lock, bool badge) const;
  void Settled(eSkillNumberIDX skill, ErrorCode verdict, bool acquired);

  SkillUIManager* uiManager = nullptr;
  WIDGET(Node, contentObj);
  WIDGET(Image, iconImage);
  WIDGET(Image, backImage);
  WIDGET(Text, nameText);
  WIDGET(Text, ratingText);
  WIDGET(Text, levelText);
  WIDGET(Image, rarityColorImage);
  WIDGET(Node, starList);
  WIDGET(Node, RedstarList);
  WIDGET(Text, beforeText);
  WIDGET(Text, afterText);
  WIDGET(Text, effectNameText);
  WIDGET(Text, beforeEffectText);
  WIDGET(Text, afterEffectText);
  WIDGET(Node, upgradeObj);
  WIDGET(Node, upgradeButton);
  WIDGET(Node, upgradeLackButton);
  WIDGET(Node, upgradeBlockObj);
  WIDGET(Text, upgradeCondiText);
  WIDGET(Node, acquireObj);
  WIDGET(Node, maxGradeObj);
  WIDGET(Node, equipButton);
  WIDGET(Node, acquireButton);
  WIDGET(Node, lockButotn);
  WIDGET(Node, applideButton);
  WIDGET(Node, acquireVovDotObj);
  WIDGET(Node, upgradeVovDotObj);
  WIDGET(Node, upgradeEffect);
  WIDGET(Node, acquireEffect);
  WIDGET_LIST(REWARD_LIST_Script, slotList);
};

class SkillUIManager : public PopupUIBase, public IEvent {
 public:
  struct SkillSlot {
    SkillSlotData data;
    int slotID = 0;
  };

  // Opens the popup on the active (0) or the passive (1) skills.
  static SkillUIManager* Open(int panel);

  void OpenUI() override;
  void CloseUI() override;
  void UpdateUI() override;
  void OnLanguage() override { UpdateUI(); }
  void OnEvent() override;

  void ChangePanel(int i);
  void ClickSlotUI(SkillSlotData data, int num);
  void ClickInfoUI(SkillSlotData data, int num);
  void UpdateSkillUI();
  void OpenDeckSetting() const;
  void ChangeUIState(UIManagerState state);
  bool CheckUIState(UIManagerState state) const { return state == curState; }

  // The acquire and grade-up buttons of the detail panel.
  void SkillAcquire() { infoUI->SkillAcquire(); }
  void SkillUpgrade() { infoUI->SkillUpgrade(); }
  void SkillEquip() const { infoUI->SkillEquip(); }
  void SayWhatOpens() const { infoUI->SayWhatOpens(); }

  std::optional<SkillSlot> curSlot;
  UIManagerState curState = UIManagerState::Info;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SlotInit();
  void UpdateVovDot() const;
  void UpdateTotalPower() const;
  std::vector<Ref<SkillSlotUI>>& Shown() {
    return curState == UIManagerState::Passive ? passiveSlotUIList : activeSlotUIList;
  }

  WIDGET(SkillInfoUI, infoUI);
  WIDGET(ScrollView, activeScroll);
  WIDGET(Node, activeSlotListObj);
  WIDGET(Node, passiveSlotListObj);
  WIDGET(Node, activeToggleImage);
  WIDGET(Node, passiveToggleImage);
  WIDGET(Node, activePanel);
  WIDGET(Node, passivePanel);
  WIDGET(Node, activeVovDot);
  WIDGET(Node, passiveVovDot);
  WIDGET(Text, totalEffectText);
  WIDGET(Node, nonSelectText);
  WIDGET(Text, goldText);
  WIDGET(Text, diaText);

  std::vector<Ref<SkillSlotUI>> activeSlotUIList, passiveSlotUIList;
};
