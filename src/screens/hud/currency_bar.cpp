/*
 * Shows account balances in counters and picks the counters that suit each screen. A counter reads
 * its balance in every update but rewrites its text only when the number has changed. Mode_Init
 * sets the counters for a screen type and hides the companion stone, so Companion_Stone_Support
 * has to be called after it.
 */
#include "screens/hud/currency_bar.h"

#include "engine/templates/attributes.h"
#include "openers/hud.h"
#include "screens/hud/shorthand.h"

using namespace hud;
using enum eItemType;

REGISTER_COMPONENT(CurrencyCounter);
REGISTER_COMPONENT(TOP_UI_Script);
REGISTER_ACTIONS(&CurrencyCounter::OnClick_Item, &TOP_UI_Script::OnClick_Resource);

void CurrencyCounter::Configure(const Attributes& attributes) { item_ = attributes.GetEnum("item", IT_None); }

void CurrencyCounter::Show(eItemType item) {
  item_ = item;
  // Forgets the last amount, so that Refresh writes the text even if the new item's amount equals
  // the old one's.
  shown_.reset();
  if (const cItem* row = rules::ItemRow(Tables(), item)) Icon_Img->SetSprite(row->ItemImg);
  // OnEnable calls Show with item_, so item_ has to hold the new item by now.
  SetActive(true);
  Refresh();
}

void CurrencyCounter::Refresh() {
  const int64_t amount = Store().Get_Currency(item_);
  if (shown_ == amount) return;
  shown_ = amount;
  Amount_Text->SetText(item_ == IT_Dia ? String_Script::Format(STRING_FORMAT::INTEGER_1, amount)
                                       : BigInteger_Script::BigInteger_Text_1(amount));
}

void CurrencyCounter::OnClick_Item() const { openers::Hud.ItemExplanation_Popup_Init(item_); }

void TOP_UI_Script::Mode_Init(UI_TYPE type) {
  Current_Type = type;
  const bool equipment = type == UI_TYPE::UT_EQUIPMENT;
  const bool companion = type == UI_TYPE::UT_COMPANION;
  const bool money = equipment || type == UI_TYPE::UT_NORMAL;
  Gold_Set->SetActive(money);
  Dia_Set->SetActive(money);
  Enchantstone_Set->SetActive(equipment);
  Conversionstone_Set->SetActive(equipment || companion);
  Growthstone_Set->SetActive(companion);
  CompanionStone_Set->SetActive(false);
}

void TOP_UI_Script::Companion_Stone_Support(int kind) const {
  // The range test relies on the six stones having consecutive enum values. A stone outside it
  // hides the counter.
  if (kind == 1 && IT_SkillGrowthstone01 <= SkillStone && SkillStone <= IT_SkillGrowthstone06) {
    CompanionStone_Set->Show(SkillStone);
  } else if (kind == 0 && IT_TierGrowthStone01 <= PromotionStone && PromotionStone <= IT_TierGrowthStone06) {
    CompanionStone_Set->Show(PromotionStone);
  } else {
    CompanionStone_Set->SetActive(false);
  }
}

void TOP_UI_Script::Gold_Deduct(const BigInteger& amount) {
  Gold_Deduct_Text[Gold_Deduct_num]->Text_Input(amount);
  // With three texts the index runs 0, 1, 2, 0, so the text reused is the one started longest ago.
  Gold_Deduct_num = (Gold_Deduct_num + 1) % Gold_Deduct_Text.size();
}

void TOP_UI_Script::OnClick_Resource() const { openers::Hud.Resource_Popup_Init({}); }
