#include <gtest/gtest.h>

#include <algorithm>

#include "account/item_model.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "rules/amounts.h"
#include "rules/pets.h"
#include "rules/random_options.h"
#include "rules/relics.h"
#include "screens/collection/pet_screen.h"
#include "screens/hud/main_ui.h"
#include "ui/popups/popup_manager.h"

namespace {

struct LateAccount : drive::Driver {
  LateAccount() : Driver({.account = "late"}) {
    drive::Enter(*this);
    CloseAll();
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
    Wait(0.3);
  }
  void CloseAll() {
    PopupUIManager::CloseForcePopup();
    Wait(0.5);
  }
};

// The seeded late account reaches the last branches by taps alone: an Antiquity weapon's option slot opens and is
// re-rolled, an antiquity relic rises on its own page, and a pet's grade-up opens its last option slot.
TEST(LateAccount, ReachesTheLastBranchesByTaps) {
  LateAccount game;
  // The weakest Antiquity weapon opens its first option slot and the best Ancient one its last; each re-rolls what
  // it has open and rises on past the level where the slot opened.
  for (const auto& [kind, open] :
       {std::pair{eItemType::IT_Weapon_Antiquity_4, 0}, {eItemType::IT_Weapon_Ancient_1, 3}}) {
    const auto piece = [kind] { return rules::FindItem(Store().sEquipmentData, kind); };
    ASSERT_TRUE(piece()) << EnumName(kind);
    ASSERT_EQ(piece()->SlotLevel, open) << EnumName(kind);
    const int level = piece()->Level;
    game.TapAndWait("Equipment_Button");
    game.TapAndWait("Main_List[" + std::to_string(ToInt(kind) - ToInt(eItemType::IT_Weapon_Normal_8)) + "]");
    game.TapAndWait("Material_Button");
    EXPECT_EQ(piece()->SlotLevel, open + 1) << EnumName(kind);
    game.TapAndWait("Upgrade_Button");
    EXPECT_EQ(piece()->Level, level + 1) << EnumName(kind);
    game.TapAndWait("Option_Tab");
    game.TapAndWait("Option_Page/Conversion_Button");
    game.TapAndWait("Change_Button");
    ASSERT_EQ(piece()->OptionEffect.size(), open + 1) << "every open slot of " << EnumName(kind) << " is re-rolled";
    for (const OptionEffect& option : piece()->OptionEffect) EXPECT_NE(option.EffectType, eEffectType::ET_None);
    game.TapAndWait("Reroll_Close");
    game.TapAndWait("UI_POPUPMANAGER/Close");
  }

  const cRelicDisplay& antiquity = *Tables().Relic_DataTable.AntiquityRelicDisplay.begin();
  const int64_t copies = ItemDataModel::GetItemAmount(antiquity.ItemType);
  if (!MAIN_R_UI_Script::Instance()->Upgrade_UI_Open_Check) game.Run("tap Open_button_OJ\nwait 0.6");
  game.Run("tap Growth_Tab_4\nwait 0.3\ntap antiquityTab\nwait 0.3");
  ASSERT_TRUE(game.Find("legendRelicPanel")) << "the antiquity page opens";
  game.TapAndWait("legendRelicPanel/upgradeButton");
  EXPECT_EQ(ItemDataModel::GetItemAmount(antiquity.ItemType), copies - 1) << "an attempt takes one copy";
  game.CloseAll();

  game.TapAndWait("Pet_Button");
  const eItemType pet = PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel)->curPet;
  const int grade = Store().FindPet(pet)->Grade;
  game.TapAndWait("upgradeButton");
  ASSERT_EQ(Store().FindPet(pet)->Grade, grade + 1);
  const cPetBase* now = rules::PetGradeRow(Tables(), pet, grade + 1);
  ASSERT_TRUE(now);
  EXPECT_FALSE(rules::PetGradeRow(Tables(), pet, grade + 2)) << "the pet is at its top grade";
  EXPECT_GT(now->OptionSlotCount, rules::PetGradeRow(Tables(), pet, grade)->OptionSlotCount)
      << "the grade opens the last option slot";

  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

}  // namespace
