// The widgets of the research tree.
#pragma once

#include <span>

#include "engine/widgets/widgets.h"

inline namespace nDataTables {
struct cTechResearchBaseData;
}

// The line from a node to one that it unlocks in the tier below.
class TechLine : public Component {
 public:
  enum class Look { Idle, InProgress, Complete };

  void Configure(const Attributes& attributes) override;
  // Leads it so many slots to the right, or to the left.
  void Lead(int slots) const;
  void SetLook(Look look) const;

 private:
  WIDGET(Node, Across);
  WIDGET(Node, Arrival);

  float slot_width_ = 0;
};

// One research.
class TechResearch_List_Script : public Component {
 public:
  void Assign(const cTechResearchBaseData& research);
  void AddLine(int slots);
  // Draws it as the account has it.
  void UI_Init(bool selected) const;

  WIDGET(Button, Tech_Button);
  int TechIndex = 0;

 private:
  WIDGET(Image, Tech_Img);
  WIDGET(Text, TechLevel_Text);
  WIDGET(Node, Lock_OJ);
  WIDGET(Node, Selected_Surface);
  WIDGET(Node, MaxLevel_Surface);
  WIDGET(Node, Lines);

  std::vector<Ref<TechLine>> lines_;
};

// One tier: five slots, of which up to three hold a research.
class Tech_List_Root_Script : public Component {
 public:
  static constexpr size_t kMostResearches = 3;
  using Researches = std::span<const cTechResearchBaseData* const>;

  // Fills the slots, and draws the lines to the researches of the next tier.
  void Build(Researches researches, Researches next_tier);

  std::vector<Ref<TechResearch_List_Script>> Tech_List;

 private:
  WIDGET_LIST(Node, Slot);
};
