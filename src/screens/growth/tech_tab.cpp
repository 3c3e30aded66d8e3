/*
 * Shows the research tree with the details of one research, and buys its levels. Current_Idx ties
 * the parts together: OnClick_Tech sets it, DrawTree marks its node, Init_Techinfo describes it
 * and OnClick_Upgrade raises it. UI_Init_Base has to run first, since it builds the tiers that
 * ScrollMove measures and makes the first selection. Refresh does not touch the tree's nodes, so a
 * change of level or selection needs DrawTree as well.
 */
#include "screens/growth/tech_tab.h"

#include <algorithm>

#include "account/ask.h"
#include "engine/templates/templates.h"
#include "foundation/text_keys/ui.h"
#include "rules/growth.h"
#include "screens/growth/shorthand.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/widgets/effect_text.h"
#include "stats/core/item_effects.h"
#include "stats/rebuilds.h"

REGISTER_COMPONENT(Upgrade_Tech_UI_Script);
REGISTER_ACTIONS(&Upgrade_Tech_UI_Script::OnClick_Upgrade, &Upgrade_Tech_UI_Script::OnClick_InfoPopup,
                 &Upgrade_Tech_UI_Script::OnClick_TechAchievement);

using namespace growth;

namespace {

const Table<cTechResearchBaseData>& TechTable() { return Tables().TechResearch_DataTable.TechResearchBaseData; }

const cTechResearchBaseData& Research(int idx) {
  return TechTable().FindOrDefault(&cTechResearchBaseData::ResearchIDX, idx);
}

int64_t Material() { return Store().Get_Currency(eItemType::IT_ResearchMaterial); }

bool CanBuy(int idx) {
  // The order matters: the row is dereferenced for its price only after the rules have allowed the
  // research.
  return rules::CanResearchTech(Tables(), Store(), idx) &&
         rules::TechPrice(*rules::TechRow(Tables(), idx), rules::TechLevel(Store(), idx)) <= Material();
}

int LastBegun() {
  const Records<TechResearchData>& records = Store().sTechResearchData;
  // The last record stands for the research begun last, so this leans on the order of the records.
  // An account without records starts at the table's first research.
  return records.empty() ? TechTable().First()->ResearchIDX : records.back()->Idx;
}

std::string ValueText(const cTechResearchAbilityData& ability, int level) {
  return screens::EffectValueText(ability.BaseResearchAbility,
                                  level == 0 ? 0 : stats::TechResearchValue(ability, level));
}

}  // namespace

void Upgrade_Tech_UI_Script::OnCreate() {
  // A claim may have paid research material, which changes the price text and the dots as well as
  // the list.
  Tech_Achieve->claimed.Bind(this, [this] { Refresh(); });
}

void Upgrade_Tech_UI_Script::UI_Init_Base() {
  const auto tier_of = [](int tier) { return TechTable().FindAll(&cTechResearchBaseData::ResearchTierIDX, tier); };
  // The last row's tier is taken as the highest, so the table must be sorted by tier. The last
  // tier gets an empty list as its next one and draws no lines.
  for (int tier = 1; tier <= TechTable().Last()->ResearchTierIDX; ++tier) {
    auto* row = Instantiate("TechTier", Tree->content()->node())->Get<Tech_List_Root_Script>();
    // Tiers are appended, so a second call would add the whole tree again.
    Tech_Root_Script.emplace_back(row);
    row->Build(tier_of(tier), tier_of(tier + 1));
    for (const Ref<TechResearch_List_Script>& widget : row->Tech_List) {
      widget->Tech_Button->clicked.Add(this, [this, idx = widget->TechIndex] { OnClick_Tech(idx); });
    }
  }
  // This selects and scrolls, and so needs the tiers built above.
  Init_Block();
}

void Upgrade_Tech_UI_Script::Init_Block() {
  OnClick_Tech(LastBegun());
  ScrollMove();
}

void Upgrade_Tech_UI_Script::Reconnect_Init() const {
  DrawTree();
  Tech_Achieve->Reconnect_Init();
}

void Upgrade_Tech_UI_Script::Refresh() const {
  const bool open = rules::IsTechOpen(Store());
  Block_OJ->SetActive(!open);
  if (!open) Block_Text->SetText(StageText("UI", ui_text::kTabLockedText, GameConst::RESEARCH_OPEN_STAGE));
  Init_Techinfo();
  // A hidden list is left as it is; OnClick_TechAchievement fills it when it opens.
  if (Tech_Achieve->node()->active()) Tech_Achieve->Init_List();
  New_Dot_Check_Tech_Upgrade();
}

void Upgrade_Tech_UI_Script::DrawTree() const {
  for (const Ref<Tech_List_Root_Script>& tier : Tech_Root_Script) {
    for (const Ref<TechResearch_List_Script>& widget : tier->Tech_List) {
      widget->UI_Init(widget->TechIndex == Current_Idx);
    }
  }
}

void Upgrade_Tech_UI_Script::ScrollMove() const {
  const float BoxHeight = Tech_Root_Script.front()->node()->rect()->height();
  // Movement still under way could carry the tree on from the offset set next.
  Tree->StopMovement();
  // All tiers are taken to be as high as the first. At a height of 200, a research of tier 3 gives
  // 2 x 200 = 400, the height of the two tiers above it.
  Tree->SetOffset({0, BoxHeight * static_cast<float>(Research(Current_Idx).ResearchTierIDX - 1)});
}

void Upgrade_Tech_UI_Script::Init_Techinfo() const {
  const cTechResearchBaseData& research = Research(Current_Idx);
  const cTechResearchAbilityData& ability = *rules::TechRow(Tables(), Current_Idx);
  const int level = rules::TechLevel(Store(), Current_Idx);
  const bool locked = rules::IsTechLocked(Tables(), Store(), Current_Idx);
  const bool complete = level >= ability.MaxLv;

  Selected_Img->SetSprite(research.ResearchIcon);
  Selected_Lock_OJ->SetActive(locked);
  Tech_Inform_Text->SetText(locked ? UiText(ui_text::kResearchLockedText)
                                   : UiText(ui_text::kTierText, research.ResearchTierIDX));
  Tech_Name_Text->SetText(Localize::Format("Name", research.ResearchName));
  Level_Text->SetText(UiText(ui_text::kLevelOfMostText, level, ability.MaxLv));

  Tech_EffectName_Text->SetText(screens::EffectName(ability.BaseResearchAbility));
  Current_Effect_Value->SetText(ValueText(ability, level));
  Next_Arrow_OJ->SetActive(!complete);
  // At the top level there is no next value to compute, so the text is emptied along with the
  // arrow.
  Next_Effect_Value->SetText(complete ? "" : ValueText(ability, level + 1));

  Finish_OJ->SetActive(complete);
  Tech_Upgrade_Button->SetActive(!complete);
  // The price is not compared here, so that a press without enough material can still reach
  // OnClick_Upgrade and its toast. The dot below does count the material.
  Tech_Upgrade_Button->SetInteractable(rules::CanResearchTech(Tables(), Store(), Current_Idx));
  Price_text->SetText(CostText(Material(), rules::TechPrice(ability, level)));
  Upgrade_Dot->SetActive(CanBuy(Current_Idx));
}

void Upgrade_Tech_UI_Script::New_Dot_Check_Tech_Upgrade() const {
  Quest_Dot->SetActive(rules::IsTechOpen(Store()) && Tech_Quest_Panel_Script::Dot_Check());
  // The projection hands CanBuy the index of each row, so the badge covers the whole tree and not
  // just the selected research.
  const bool Dot_Able = std::ranges::any_of(TechTable(), CanBuy, &cTechResearchBaseData::ResearchIDX);
  // Quest_Dot is read back here and must have been set first.
  badge_changed(Dot_Able || Quest_Dot->active());
}

void Upgrade_Tech_UI_Script::OnClick_Tech(int Tech_Idx) {
  Current_Idx = Tech_Idx;
  // An effect still playing belongs to the research selected before.
  upgrade_Effect->SetActive(false);
  DrawTree();
  Refresh();
}

ErrorCode Upgrade_Tech_UI_Script::AskUpgrade(int research) {
  return account::Ask(ReqTechResearchLvUp{.Idx = research});
}

void Upgrade_Tech_UI_Script::OnClick_Upgrade() {
  if (AskUpgrade(Current_Idx) != ErrorCode::Success) return ShowShortageToast();
  Replay(upgrade_Effect);
  // The account already holds the new level, so the hero's stats can follow it at once.
  stats::AfterTechResearch(Hero());
  DrawTree();
  Refresh();
}

void Upgrade_Tech_UI_Script::OnClick_Close() {
  Tech_Achieve->SetActive(false);
  // Drops the selection, so that the tab next opens at the research begun last.
  Init_Block();
}

void Upgrade_Tech_UI_Script::OnClick_InfoPopup() const {
  UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_TECHINFO);
}

void Upgrade_Tech_UI_Script::OnClick_TechAchievement() const {
  Tech_Achieve->SetActive(true);
  // Refresh skips the list while the panel is hidden, so it may be out of date by now.
  Tech_Achieve->Init_List();
}
