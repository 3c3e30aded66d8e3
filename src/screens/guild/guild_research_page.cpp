/*
 * Shows the guild's research level with its effects and option decks, and sends the level-up and
 * deck requests. InitPage reads from the tables the price item, the number of slots and the levels
 * that open them; UpdatePage redraws from the account and goes through OnClickTab to UpdateOption
 * for the rows. The requests are static, and their successful replies refresh the hero's stats
 * even when the page has gone. After a level-up, isEffect tells UpdateOption to play the effect of
 * a newly opened slot.
 */
#include "screens/guild/guild_research_page.h"

#include <utility>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/store.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/equipment.h"
#include "rules/research.h"
#include "screens/guild/shorthand.h"
#include "stats/hero.h"
#include "stats/rebuilds.h"
#include "ui/hub/ui_manager.h"

using namespace account;

REGISTER_COMPONENT(GuildEffectSlot);
REGISTER_COMPONENT(GuildResearchPage);
REGISTER_ACTIONS(&GuildResearchPage::OnClickTab, &GuildResearchPage::OnClickLevelUP, &GuildResearchPage::OnClickOption);

namespace {

constexpr auto kResearch = eResearchSystemType::RST_GuildResearch;
constexpr int kEffectRows = 6;
constexpr int kRowsWithoutScrolling = 7;

const cResearchSystemTable& Research() { return DataTables::instance().ResearchSystemTable; }

// Fractions are shown as percentages: 0.125 reads "12.50%", while a flat 30 reads "30.00".
std::string Percentage(float value, bool flat) {
  return flat ? Format("{0:0.00}", value) : Format("{0:0.00}", value * 100) + "%";
}

}  // namespace

void GuildEffectSlot::Effect(eEffectType effect) {
  node()->SetActive(effect != eEffectType::ET_None);
  nameText->SetText(Localize::Format("ET", UI_Manager_Script::ET_EffectNum(effect)));
  // Value reads this flag to choose its format, so Effect has to be called first.
  isType = UI_Manager_Script::Effect_EnumChecker(effect);
}

void GuildEffectSlot::Value(float cur, float next) {
  curValue->SetText(Percentage(cur, isType));
  // UpdatePage passes 0 when there is no next level; the current value is then repeated instead of
  // showing a drop to zero.
  nextValue->SetText(Percentage(next == 0 ? cur : next, isType));
}

void GuildResearchPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  if (const auto* row = Research().ResearchAttribute.Find(&cResearchAttribute::ResearchSystemType, kResearch)) {
    costItem = row->ResearchLevelItem;
    maxDeckSlot = row->ResearchDeckCount;
  }
  if (const cItem* item = ItemDataModel::ItemTable(costItem)) costImage->SetSprite(item->ItemImg);
  const auto& levels = Research().ResearchLevel;
  for (int i = 0; i < maxDeckSlot; ++i) {
    if (const auto* row = levels.Find(&cResearchLevel::OptionSlotCount, i + 1)) openDic[i + 1] = row->ResearchLevel;
  }
  for (int k = 0; k < maxDeckSlot; ++k) options.Show(k);
  options.HideFrom(maxDeckSlot);
  optionScroll->vertical = maxDeckSlot > kRowsWithoutScrolling;
  if (const auto* first = levels.Find(&cResearchLevel::OptionSlotCount, 1)) minLevel = first->ResearchLevel;
  int most = 0;
  for (const cResearchLevel& row : levels) {
    // Keeps the level at each rise in the slot count: counts 1, 1, 2, 2, 3 at levels 1 to 5 give
    // 1, 3, 5. The rows have to come in rising level order.
    if (row.ResearchSystemType != kResearch || row.OptionSlotCount <= most) continue;
    slotLevel.push_back(row.ResearchLevel);
    most = row.OptionSlotCount;
  }
  if (const cResearchLevel* first = levels.First()) {
    for (size_t k = 0; k < effects.size() && k < kEffectRows; ++k)
      effects[k]->Effect(first->ResearchLevelAbility[k].Type);
  }
}

void GuildResearchPage::OpenPage() {
  GuildPage::OpenPage();
  // Effects are switched off and isEffect cleared before the redraw, so a level-up from an earlier
  // visit isn't played again.
  for (int k = 0; k < options.size(); ++k) options[k].Effect->SetActive(false);
  effectObj->SetActive(false);
  isEffect = false;
  UpdatePage();
}

void GuildResearchPage::UpdatePage() {
  if (!Server_Data_Info_Script::instance().isGuild) return;
  const auto research = Server_Data_Info_Script::instance().GetResearch(kResearch);
  const cResearchLevel* cur = rules::ResearchLevelRow(DataTables::instance(), kResearch, research->Level);
  const cResearchLevel* next = rules::ResearchLevelRow(DataTables::instance(), kResearch, research->Level + 1);
  level->SetText(Localize::Format("UI", ui_text::kLevelText, research->Level));
  levelCost->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, cur ? cur->LevelCost : 0));
  for (size_t k = 0; k < effects.size() && k < kEffectRows; ++k) {
    effects[k]->Effect(cur ? cur->ResearchLevelAbility[k].Type : eEffectType::ET_None);
    effects[k]->Value(cur ? cur->ResearchLevelAbility[k].Value : 0, next ? next->ResearchLevelAbility[k].Value : 0);
  }
  OnClickTab(research->DeckIdx);
  // No row, or a row with price 0, counts as the top level. The level-up then stays disabled,
  // whatever the inventory holds.
  const bool top = !cur || cur->LevelCost == 0;
  if (top && !isOffMaxObj) {
    for (Node* each : maxLevelObj) each->SetActive(false);
    isOffMaxObj = true;
  }
  costAmount = cur ? cur->LevelCost : 0;
  const bool can = !top && ItemDataModel::CompareItemAmount(costItem, costAmount);
  levelButotn->SetInteractable(can);
  levelVovDot->SetActive(can);
  if (vovDot) vovDot->SetActive(can);
}

void GuildResearchPage::OnClickTab(int idx) {
  if (idx < 0 || idx >= static_cast<int>(deckTab.size())) return;
  // Off before on, so that choosing the tab already open leaves it lit.
  deckTab[prevTab]->SetActive(false);
  deckTab[idx]->SetActive(true);
  if (idx != prevTab) AskDeck(idx);
  prevTab = idx;
  UpdateOption(idx);
}

// The deck is chosen at once; its options count towards the hero once the server has taken the switch.
ErrorCode GuildResearchPage::AskDeck(int idx) {
  // The reply handler captures no page and lives on without one, since the stats need the switch
  // even if the popup closes first.
  return account::Ask(ReqSwitchResearchOptionDeck{kResearch, idx},
                      {Lifetime::Forever(), [](const RspSwitchResearchOptionDeck& reply) {
                         if (reply.Error == ErrorCode::Success) {
                           stats::AfterGuildResearchDeck(New_Attribute_Script::instance());
                         }
                         protocol::ShowRefusal(reply);
                       }});
}

void GuildResearchPage::UpdateOption(int idx) {
  const auto research = Server_Data_Info_Script::instance().GetResearch(kResearch);
  const std::vector<OptionEffect> empty;
  const auto& deck = idx < static_cast<int>(research->OptionDeck.size()) ? research->OptionDeck[idx] : empty;
  for (size_t k = 0; std::cmp_less(k, maxDeckSlot); ++k) {
    ENCHANT_LIST_Script& row = options[static_cast<int>(k)];
    // slotLevel[k] is the level that opens row k, as long as each rise adds one slot. Switching
    // the node off and on restarts its effect, and clearing isEffect keeps later redraws from
    // replaying it.
    if (isEffect && k < slotLevel.size() && research->Level == slotLevel[k]) {
      row.Effect->SetActive(false);
      row.Effect->SetActive(true);
      isEffect = false;
    }
    // Past the deck's end, the slot's opening level decides: with two options and slot 3 opening
    // at level 10, row 2 is locked at level 9 and open but empty at level 10.
    if (k < deck.size()) {
      row.Option = deck[k];
      row.Init_Listing();
    } else if (const auto opens = openDic.find(static_cast<int>(k) + 1); opens != openDic.end()) {
      if (research->Level < opens->second) {
        row.Init_No_Data(ui_text::kResearchSlotText, opens->second);
      } else {
        row.Option = {};
        row.Init_Listing();
      }
    } else {
      row.Init_No_Data(ui_text::kResearchSlotText, -1);
    }
  }
  optionButton->SetInteractable(research->Level >= minLevel);
}

void GuildResearchPage::OnClickLevelUP() {
  if (!Busy() && !Model().CalcServer()) AskLevelUp(this);
}

// A refused level-up changes nothing and says nothing.
ErrorCode GuildResearchPage::AskLevelUp(Ref<GuildResearchPage> page) {
  const auto settled = [page](ErrorCode verdict, const rules::Paid&) {
    if (verdict != ErrorCode::Success) return;
    // The level's price has left the inventory: the counters that show it read it again.
    DataModelManager::Instance().UpdateReward();
    stats::AfterGuildResearch(New_Attribute_Script::instance());
    // The counters and stats are refreshed by now, as the level counts whether or not the page is
    // still there.
    if (!page) return;
    page->effectObj->SetActive(false);
    page->effectObj->SetActive(true);
    // UpdatePage leads to UpdateOption, which reads this flag, so it has to be set first.
    page->isEffect = true;
    page->UpdatePage();
    Model().UpdateUI();
  };
  return account::AskThenApply(ReqResearchLvUp{kResearch}, settled, account::NoRefusal);
}

void GuildResearchPage::OnClickOption() {
  if (Busy() || Model().CalcServer()) return;
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  // Set before Conversion_Popup_Init, so that the hub already names this research and its current
  // deck when the screen opens.
  hub.OptionChange_Type = OPTION_CHANGE_TYPE::RESEARCH;
  hub.Selected_Research = kResearch;
  hub.Selected_ResearchIDX = Server_Data_Info_Script::instance().GetResearch(kResearch)->DeckIdx;
  // The re-roll screen stands among the scene's screens, below the guild, which steps aside until it closes.
  Node* guild = node()->GetAbove<GuildUI>() ? node()->GetAbove<GuildUI>()->node() : nullptr;
  if (guild) guild->SetActive(false);
  openers::Equipment.Conversion_Popup_Init({this, [this, guild = Ref(guild)] {
                                              // The guild comes back first, then the page redraws
                                              // from the options the account now holds. The Ref
                                              // covers a popup destroyed in the meantime.
                                              if (guild) guild->SetActive(true);
                                              UpdatePage();
                                            }});
}
