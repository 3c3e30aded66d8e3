// An entry of the skill lists: the skill's picture, grade stars, lock and the badge that says it can be learnt or
// raised now, the mark of a skill in the main stage's deck and the check mark of the selection.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/localizer.h"
#include "foundation/tables/enums.h"
#include "ui/slots/button_slots.h"

struct SkillSlotData {
  enum class SlotType { None = 0, Slot = 1, Deck = 2 };

  eSkillNumberIDX skillIdx = eSkillNumberIDX::SN_None;
  eSkillType type = eSkillType::ST_None;
  bool isLocked = false;
  bool isOwned = false;
  bool isLevelLock = true;  // opened by a character level rather than by a main stage
  SlotType slotType = SlotType::None;
  bool isGradeUP = false;
};

class SkillSlotUI : public ButtonSlotUI<SkillSlotData> {
 public:
  // Recomputes the record's flags from the account, and draws them.
  void UpdateSlot();
  void UpdateUI() override { UpdateSlot(); }
  void SetVoid(bool value);
  void Checked(bool val) const { checkObj->SetActive(val); }
  bool GetIsLocked() const { return lockedObj->active(); }
  bool GetVovDot() const override { return vovDotObj->active(); }

 protected:
  void InitUI() override;

 private:
  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Node, vovDotObj);
  WIDGET(Node, starObjList);
  WIDGET(Node, RedstarObjList);
  WIDGET(Node, skillObj);
  WIDGET(Node, lockedObj);
  WIDGET(Localizer, explainText);  // follows a change of language
  WIDGET(Node, checkObj);
  WIDGET(Node, equipObj);
  int acquireLevel = 0;
  int acquireStage = 0;
};

// The grade stars of a skill or a pet: star i of the first tier for grade above i, of the second above i + 7.
void ShowGradeStars(const Node& first, const Node& second, int grade);
