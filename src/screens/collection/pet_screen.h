// "PET_POPUP_UI_Panel": every pet of the game in a grid, the detail of the one chosen with its grade-up, and the
// pet deck with its presets and the recommended pets.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/ids.h"
#include "rules/request.h"
#include "screens/collection/pet_merge.h"
#include "screens/collection/pet_sets.h"
#include "screens/widgets/effect_rows.h"
#include "screens/widgets/item_slots.h"
#include "screens/widgets/option_rows.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"
#include "ui/slots/priv_slot_ui.h"

class PetUIManager;

// One pet of the grid.
struct PetEntry {
  eItemType data = eItemType::IT_None;
  eItemType piece = eItemType::IT_None;
  std::string icon;
  std::string rarity;
};

class PetSlotUI : public ButtonSlotUI<PetEntry> {
 public:
  void UpdateUI() override;

 protected:
  void InitUI() override;

 private:
  WIDGET(Image, iconImage);
  WIDGET(Image, backImage);
  WIDGET(Node, lockImage);
  WIDGET(Text, countText);
  WIDGET(Node, starObjs);
  WIDGET(Node, RedstarObjs);
  WIDGET(Node, equipObj);
};

// One pet of the deck panel.
class PetDeckSlotUI : public Component {
 public:
  void Draw(eItemType pet);

 private:
  WIDGET(Image, iconImage);
  WIDGET(Image, colorImage);
  WIDGET(Node, startParent);
};

// The active preset of the pet deck, its tabs and the recommended deck.
class PetDeckUI : public Component {
 public:
  void Init(PetUIManager* screen) { ui = screen; }
  void UpdateDeckList();
  void SwitchPetIdx(int idx);
  void UpdateRecommand();
  void UpdateVovDot() const;
  void RecommandDeck();

  // The pet presets that the recommendation makes, applied to the store at once and sent; `view`, while it lives,
  // hears of the reply, and otherwise a refusal opens the error notice.
  static ErrorCode AskPresets(std::vector<PetDeck> presets, Ref<PetDeckUI> view);

 private:
  void Settled(ErrorCode verdict);

  PetUIManager* ui = nullptr;
  WIDGET_LIST(Node, deckIdx);
  WIDGET_LIST(PetDeckSlotUI, deckSlot);
  int prevIdx = -1;
  std::optional<std::vector<eItemType>> recommandDeck;
};

// The label of one of a pet's option slots: the grade that opens it, or that it is open.
class PetOptionSlotUI : public PrivSlotUI<EquipItemData> {
 public:
  void Initialize(EquipItemData value, int num) override;

 private:
  WIDGET(Text, curText);
};

// The detail of the chosen pet and its grade-up.
class PetInfoUI : public Component {
 public:
  // The grade abilities of a pet's row.
  static constexpr int EFFECT = 3;

  // A request that waits for its reply: a grade-up (the pet, its piece and the pieces it costs) or a merge (the
  // piece in `pet`, the pieces taken and the merges asked for).
  struct Pet {
    eItemType pet = eItemType::IT_None;
    eItemType piece = eItemType::IT_None;
    int64_t consume = 0;
    int merges = 0;
  };

  void Initialize(PetUIManager* screen) { ui = screen; }
  void UpdateData(bool reset);
  void SetContent(bool value) const;
  void OnClickUpgrade();
  void EquipPet() const;
  // The grade-up page (0) or the piece merge (1); a pet not owned has only the first.
  void ToggleData(int page);
  void MergeCount(int minus);
  void OnClickMerge();
  // The re-roll of the shown pet's random options, which calls back to redraw them.
  void OpenOptionPopup();
  // The game has been entered again: the replies still to come find nothing to pair with.
  void QueueInit();

  void RecvPetUpgrade(ErrorCode error);
  void Receive_PetMerge(ErrorCode error);

  // The grade-up of the button, once the server agrees; `settled` hears of it.
  static ErrorCode AskGradeUp(eItemType pet, std::function<void(ErrorCode, const rules::Paid&)> settled = {});
  // Merges of a pet's pieces, whose yield the server draws; `info` shows it while it is there.
  static ErrorCode AskMerge(eItemType piece, int merges, Ref<PetInfoUI> info);

 private:
  void InitData();
  void UpgradeInit();
  void MergeInit();
  void OptionInit();
  void Result_PetMerge(bool success);
  // The options that the pet's grade opens, those not rolled yet as empty ones, without adding them to the account.
  std::vector<OptionEffect> OptionsToShow() const;
  void ShowOptions(const std::vector<OptionEffect>& options);
  void ShowStarEffect(int grade);

  PetUIManager* ui = nullptr;
  WIDGET(Node, content);
  WIDGET(Image, iconImage);
  WIDGET(Image, colorImage);
  WIDGET(Image, rarityImage);
  WIDGET(Text, countText);
  WIDGET(Text, nameText);
  WIDGET(Text, rarityText);
  WIDGET(Text, lockText);
  WIDGET(Node, starList);
  WIDGET(Node, redstarList);
  WIDGET_LIST(Node, startEffectList);
  WIDGET_LIST(Node, redstartEffectList);
  WIDGET(Node, lockObj);
  WIDGET(Node, maxGradeUPObj);
  WIDGET(Node, upgrade);
  WIDGET_LIST(EFFECT_LIST_Script, effectList);
  WIDGET(Image, materialImage);
  WIDGET(Image, materialColorImage);
  WIDGET(Text, materialCountText);
  WIDGET(Button, upgradeButton);
  WIDGET(Button, equipButton);
  WIDGET(Node, upgradeVovDot);
  WIDGET(Node, upgradeEffect);
  WIDGET(Node, merge);
  WIDGET_LIST(Node, enableImage);
  WIDGET_LIST(Node, buttonVovDots);
  WIDGET(Image, mergeIconImage);
  WIDGET(Text, mergeOwnText);
  WIDGET(Text, getCountText);
  WIDGET(Text, mergeConsumeText);
  WIDGET(Button, mergeButton);
  WIDGET(Node, mergeVovDot);
  WIDGET(Node, mergeEffect);
  WIDGET(Node, option);
  WIDGET_LIST(ENCHANT_LIST_Script, optionList);
  WIDGET_LIST(PetOptionSlotUI, optionSlots);
  WIDGET(Button, optionButton);
  WIDGET(Node, optionVovDot);
  int consume = 0;
  int curPage = 0;
  eItemType mergePet = eItemType::IT_None;
  bool firstShowMerge = true;
  std::deque<Pet> upgradeQueue;
  std::deque<Pet> mergeQueue;
};

class PetUIManager : public PopupUIBase, public IListVovDot {
 public:
  static PetUIManager* Open();

  void OpenUI() override;
  void CloseUI() override;
  void UpdateUI() override;
  void OnLanguage() override { UpdateUI(); }
  void InitUI() override;

  void ShowPetInfo(eItemType pet);
  void ScrollUpdate() const;
  void Equip() const;
  void AutoEquip() { deckUI->RecommandDeck(); }
  void Recommand() { deckUI->UpdateRecommand(); }
  void SwitchPetIdx(int idx) { deckUI->SwitchPetIdx(idx); }
  void OnClickUpgrade() { infoUI->OnClickUpgrade(); }
  void EquipPet() const { infoUI->EquipPet(); }
  void MergeAll() const;
  void ShowPage(int page) { infoUI->ToggleData(page); }
  void MergeCount(int minus) { infoUI->MergeCount(minus); }
  void OnClickMerge() { infoUI->OnClickMerge(); }
  void OpenOptionPopup() { infoUI->OpenOptionPopup(); }
  void OpenDungeonUI() const;
  // The currency popup, which waits while a grade-up or a merge is asked.
  void OpenFinance() const;
  void AutoVovDot(bool value) const { autoDeckVovDot->SetActive(value); }
  // The pet tab (1) or the collection sets (0).
  void ToggleData(int pet);
  // A set's reward has been claimed: the rows and badges are drawn again.
  void OnVovDot(int idx, bool value) override;

  // The pet shown in the detail panel, by its key: the account's records are replaced on entering the game again.
  eItemType curPet = eItemType::IT_None;

 private:
  void OnCreate() override;
  void Initialize();

  WIDGET(PetInfoUI, infoUI);
  WIDGET(PetDeckUI, deckUI);
  WIDGET(ScrollView, petScroll);
  WIDGET(Node, petGrid);
  WIDGET(Node, petVovDot);
  WIDGET(Node, autoDeckVovDot);
  WIDGET(Node, mergeVovDot);
  WIDGET(Button, petDungeonButton);
  WIDGET(ResourceSlot, goldText);
  WIDGET(ResourceSlot, diaText);
  WIDGET(Node, petPanel);
  WIDGET(Node, setPanel);
  WIDGET(Node, petButton);
  WIDGET(Node, setButton);
  WIDGET(Node, setVovDot);
  WIDGET(Node, setList);
  WIDGET(ScrollView, setScroll);
  WIDGET(PetSetEffectCalc, effectUI);
  std::vector<Ref<PetSetSlotUI>> sets_;

  std::vector<Ref<PetSlotUI>> slots_;
  PetPieceCaculate pieceCaculate;
  bool firstInit = false;
};
