/*
 * Builds the research tree tier by tier and draws its nodes from the account's levels. Build
 * places a tier's nodes and gives each one its lines to the researches it unlocks; UI_Init can
 * then run any number of times, changing looks but no structure. SlotOf places the nodes and also
 * measures the lines, so the two agree.
 */
#include "screens/growth/tech_tree.h"

#include <algorithm>

#include "engine/templates/attributes.h"
#include "engine/templates/templates.h"
#include "foundation/text_keys/ui.h"
#include "rules/growth.h"
#include "screens/growth/shorthand.h"

REGISTER_COMPONENT(TechLine);
REGISTER_COMPONENT(TechResearch_List_Script);
REGISTER_COMPONENT(Tech_List_Root_Script);

using namespace growth;

namespace {

// A tier's researches stand in every other slot, round the middle one.
int SlotOf(size_t position, size_t count) {
  // With 3 as the most, one research takes slot 2, two take 1 and 3, and three take 0, 2 and 4. A
  // count above 3 would start below slot 0.
  return static_cast<int>(Tech_List_Root_Script::kMostResearches - count + 2 * position);
}

bool Unlocks(int research, int later) {
  // The table is keyed by the later research and lists its conditions, so the link is looked up
  // from that end.
  const auto& links = Tables().TechResearch_DataTable.TechResearchTierConnectionData.FindOrDefault(
      &cTechResearchTierConnectionData::ResearchIDX, later);
  return std::ranges::count(links.ConditionResearchIDX, research) > 0;
}

}  // namespace

void TechLine::Configure(const Attributes& attributes) { slot_width_ = attributes.GetFloat("slot-width", 0); }

void TechLine::Lead(int slots) const {
  const float shift = slot_width_ * static_cast<float>(slots);
  // At a slot width of 100 and a thickness of 4, two slots to the left give a shift of -200: the
  // bar is 204 wide, centred at -100, and the arrival stands at -200. The extra thickness lets the
  // bar cover both corners.
  Across->rect()->SetWidth(std::abs(shift) + Across->rect()->height());
  Across->local_position.x = shift / 2;
  Arrival->local_position.x = shift;
}

void TechLine::SetLook(Look look) const {
  // Indexed by Look, so the order must match the enum. Every child of the node needs an Image.
  constexpr std::string_view kStyles[] = {"link", "link-begun", "link-complete"};
  for (Node* stretch : node()->children()) stretch->Get<Image>()->SetStyle(kStyles[static_cast<int>(look)]);
}

void TechResearch_List_Script::Assign(const cTechResearchBaseData& research) {
  TechIndex = research.ResearchIDX;
  node()->SetName("Tech_" + std::to_string(TechIndex));
  Tech_Img->SetSprite(research.ResearchIcon);
}

void TechResearch_List_Script::AddLine(int slots) {
  lines_.emplace_back(Instantiate("TechLine", Lines)->Get<TechLine>())->Lead(slots);
}

void TechResearch_List_Script::UI_Init(bool selected) const {
  const int level = rules::TechLevel(Store(), TechIndex);
  const int MaxLv = rules::TechRow(Tables(), TechIndex)->MaxLv;
  TechLevel_Text->SetText(UiText(ui_text::kFractionText, level, MaxLv));
  Lock_OJ->SetActive(rules::IsTechLocked(Tables(), Store(), TechIndex));
  Selected_Surface->SetActive(selected);
  MaxLevel_Surface->SetActive(level >= MaxLv);

  using enum TechLine::Look;
  // The lines follow the level of the node they leave, not of the one they reach: at most 5,
  // levels 1 to 4 are in progress and 5 is complete.
  const TechLine::Look begun = level < MaxLv ? InProgress : Complete;
  for (const Ref<TechLine>& line : lines_) line->SetLook(level == 0 ? Idle : begun);
}

void Tech_List_Root_Script::Build(Researches researches, Researches next_tier) {
  // A larger tier would not fit the slots and stays empty.
  if (researches.size() > kMostResearches) return;
  for (size_t position = 0; position < researches.size(); ++position) {
    const int slot = SlotOf(position, researches.size());
    auto* widget = Instantiate("TechNode", Slot[slot])->Get<TechResearch_List_Script>();
    widget->Assign(*researches[position]);
    Tech_List.emplace_back(widget);
    for (size_t below = 0; below < next_tier.size(); ++below) {
      if (Unlocks(widget->TechIndex, next_tier[below]->ResearchIDX)) {
        // The difference of the slots gives the direction: from slot 1, a research in slot 2 is +1
        // and one in slot 0 is -1.
        widget->AddLine(SlotOf(below, next_tier.size()) - slot);
      }
    }
  }
}
