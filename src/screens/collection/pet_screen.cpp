/*
 * Runs the pet screen: a grid of pets, the deck panel, the detail panel with its upgrade, merge
 * and option pages, and the tab of pet sets. Selecting a pet sets curPet on the screen, and the
 * detail panel reads that pet's record and grade row from the account and the tables whenever it
 * redraws. Upgrades and merges raise the screen's serverDelay and queue an entry; the reply takes
 * the entry off, lowers the flag and redraws the screen through UpdateUI. Deck changes are drawn
 * without waiting, and their verdict refreshes the stats. UpdateUI does nothing until Initialize
 * has built the slots.
 */
#include "screens/collection/pet_screen.h"

#include <algorithm>

#include "account/ask.h"
#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "openers/dungeons.h"
#include "openers/equipment.h"
#include "openers/hud.h"
#include "openers/rewards.h"
#include "protocol/messages/companions.h"
#include "rules/amounts.h"
#include "rules/decks.h"
#include "rules/pets.h"
#include "screens/collection/pet_sets.h"
#include "screens/hooks.h"
#include "screens/hud/badges.h"
#include "screens/widgets/item_display.h"
#include "stats/hero.h"
#include "stats/rebuilds.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(PetSlotUI);
REGISTER_COMPONENT(PetDeckSlotUI);
REGISTER_COMPONENT(PetDeckUI);
REGISTER_COMPONENT(PetOptionSlotUI);
REGISTER_COMPONENT(PetInfoUI);
REGISTER_COMPONENT(PetUIManager);
REGISTER_ACTIONS(&PetUIManager::ToggleData, &PetUIManager::ShowPage, &PetUIManager::MergeCount,
                 &PetUIManager::OnClickMerge, &PetUIManager::OpenOptionPopup, &PetUIManager::MergeAll,
                 &PetUIManager::Equip, &PetUIManager::AutoEquip, &PetUIManager::SwitchPetIdx,
                 &PetUIManager::OnClickUpgrade, &PetUIManager::EquipPet, &PetUIManager::OpenDungeonUI,
                 &PetUIManager::OpenFinance);

namespace {

constexpr std::string_view kSlotTemplate = "PetSlot";
constexpr std::string_view kEmptyFrame = "item_back_Normal";
constexpr int kUpperStarsFrom = 6;

namespace tutorial = screens::hooks::tutorial;

// The pet tutorial: a pet on show, then the equip of one that is owned.
constexpr int kPetTutorial = 19;
bool PetTutorialRuns() { return tutorial::Running() == kPetTutorial; }

// The detail leads the tutorial only while the pet screen is the one popup up.
void PetTutorialStep(int step) {
  if (PetTutorialRuns() && PopupUIManager::GetPopupCount() == 1) tutorial::Move_Tutorial(step);
}

// Six stars, then six upper ones.
void ShowPetStars(const Node& stars, const Node& upper, int grade) {
  // Grade 8 lights the six lower stars and the first two upper ones, as places 0 and 1 plus 6 are
  // still below 8.
  for (int i = 0; i < stars.child_count(); ++i) stars.child(i)->SetActive(i < grade);
  for (int i = 0; i < upper.child_count(); ++i) upper.child(i)->SetActive(i + kUpperStarsFrom < grade);
}

int64_t Pieces(eItemType piece) { return rules::ItemAmount(Store(), piece); }

// A read that adds nothing: a pet the account lacks is a blank record.
std::shared_ptr<EquipItemData> PetRecord(eItemType pet) {
  if (auto owned = Store().FindPet(pet)) return owned;
  auto blank = std::make_shared<EquipItemData>();
  blank->ItemType = pet;
  return blank;
}

const std::vector<eItemType>& ActivePreset() {
  // Static, because a reference to it is returned. An active index outside the presets reads as a
  // deck of empty places.
  static const std::vector<eItemType> kEmpty(kDeckSlotCount);
  const auto& player = *Store().sPlayerData;
  const int idx = player.PetDeckIdx;
  return idx >= 0 && idx < std::ssize(player.PetDeck) ? player.PetDeck[static_cast<size_t>(idx)].Slot : kEmpty;
}

void Replay(Node& effect) {
  // Turned off first, so that an effect still on from the last time starts over.
  effect.SetActive(false);
  effect.SetActive(true);
}

}  // namespace

// ---- the grid

void PetSlotUI::InitUI() {
  iconImage->SetSprite(data.icon);
  if (Image* lock = lockImage->Get<Image>()) lock->SetSprite(data.icon);
  backImage->SetSprite(UILoader::LoadRarityImage(data.rarity));
  UpdateUI();
}

void PetSlotUI::UpdateUI() {
  // Hidden slots are passed over, and keep their old look until they are updated while active.
  if (!node()->active()) return;
  const auto record = PetRecord(data.data);
  const int64_t pieces = Pieces(data.piece);
  countText->SetText(pieces > 0 ? std::to_string(pieces) : "");
  ShowPetStars(*starObjs, *RedstarObjs, record->Grade);
  const bool owned = record->Amount >= 1;
  lockImage->SetActive(!owned);
  // A pet not owned shows neither badge nor equip mark, even when its pieces are held.
  if (!owned) {
    SetVovDot(false);
    equipObj->SetActive(false);
    return;
  }
  equipObj->SetActive(std::ranges::count(ActivePreset(), data.data) > 0);
  // The badge lights for a pet not looked at yet, or for one whose grade can be raised now.
  SetVovDot(!VovDotManager::PetSeen(data.data) || rules::CanRaisePet(Tables(), Store(), data.data));
}

// ---- an option slot's label

void PetOptionSlotUI::Initialize(EquipItemData value, int num) {
  PrivSlotUI::Initialize(std::move(value), num);
  struct Opening {
    int grade;
    int text;
  };
  // The grade that opens each option slot, and the text shown until then. A pet of grade 3 has the
  // first two slots open, and the third still shows its own text.
  constexpr std::array<Opening, 3> kOpenings{{{1, 170}, {3, 171}, {6, 172}}};
  if (num < 0 || num >= std::ssize(kOpenings)) return;
  const Opening opening = kOpenings[static_cast<size_t>(num)];
  curText->SetText(Localize::Format("UI", data.Grade < opening.grade ? opening.text : ui_text::kOpenText));
}

// ---- the deck panel

void PetDeckSlotUI::Draw(eItemType pet) {
  const auto owned = pet == eItemType::IT_None ? nullptr : Store().FindPet(pet);
  // A null row stands for an empty place, a pet not owned and a pet without an item row alike. The
  // star loop below reads `owned` only behind a row, which implies an owned pet.
  const cItem* row = owned ? ItemDataModel::ItemTable(pet) : nullptr;
  for (int i = 0; i < startParent->child_count(); ++i) startParent->child(i)->SetActive(row && i < owned->Grade);
  if (!row) {
    iconImage->node()->SetActive(false);
    colorImage->SetSprite(kEmptyFrame);
    return;
  }
  screens::DrawItem(*row, *iconImage, *colorImage);
  iconImage->node()->SetActive(true);
}

void PetDeckUI::UpdateDeckList() {
  const int idx = Store().sPlayerData->PetDeckIdx;
  // The preset marks are touched only when the index has changed; the deck slots are drawn again
  // regardless, since their pets may differ under the same index.
  if (idx != prevIdx) {
    for (int i = 0; i < std::ssize(deckIdx); ++i) deckIdx[static_cast<size_t>(i)]->SetActive(i == idx);
    prevIdx = idx;
  }
  const auto& preset = ActivePreset();
  // Places beyond the preset's length are drawn empty.
  for (size_t i = 0; i < deckSlot.size(); ++i) deckSlot[i]->Draw(i < preset.size() ? preset[i] : eItemType::IT_None);
}

void PetDeckUI::SwitchPetIdx(int idx) {
  if (idx == prevIdx) return;
  // Sent first, because UpdateDeckList takes the index from the account and not from the argument.
  DataModelManager::SendPetDeck(idx);
  UpdateDeckList();
  UpdateVovDot();
  if (ui) ui->ScrollUpdate();
}

void PetDeckUI::UpdateRecommand() {
  recommandDeck = New_Attribute_Script::instance().Auto_Pet();
  // Vectors of different lengths compare unequal, so a short recommendation is filled up with
  // empty places before it is compared with the preset.
  recommandDeck->resize(kDeckSlotCount, eItemType::IT_None);
  UpdateVovDot();
}

void PetDeckUI::UpdateVovDot() const {
  if (ui) ui->AutoVovDot(recommandDeck && *recommandDeck != ActivePreset());
}

// The recommended pets take their places in the active preset; an empty place of the recommendation leaves the
// preset's pet where it is. The preset is sent even when it is the recommended one already. A refusal opens the error
// notice, whose closing brings the server's decks back.
void PetDeckUI::RecommandDeck() {
  if (!recommandDeck) {
    if (ui) ui->AutoVovDot(false);
    return;
  }
  // Worked on as a copy of the presets, so the early returns below leave the account's decks
  // alone.
  std::vector<PetDeck> presets = Store().sPlayerData->PetDeck;
  const int idx = Store().sPlayerData->PetDeckIdx;
  if (idx < 0 || idx >= std::ssize(presets)) return;
  auto& slots = presets[static_cast<size_t>(idx)].Slot;
  for (size_t i = 0; i < slots.size() && i < recommandDeck->size(); ++i) {
    // Only owned pets are put in. A preset of A, B, C with a recommendation of D, none, E becomes
    // D, B, E.
    if (Store().FindPet((*recommandDeck)[i])) slots[i] = (*recommandDeck)[i];
  }
  // A preset left wholly empty is not sent.
  if (std::ranges::all_of(slots, [](eItemType pet) { return pet == eItemType::IT_None; })) return;
  if (AskPresets(std::move(presets), this) != ErrorCode::Success) return;
  // The panel and the grid are redrawn without waiting for the reply; Settled does the stats once
  // the verdict is in.
  UpdateDeckList();
  if (ui) ui->ScrollUpdate();
}

ErrorCode PetDeckUI::AskPresets(std::vector<PetDeck> presets, Ref<PetDeckUI> view) {
  // The callback uses the view without a null test and relies on the lifetime given beside it.
  return account::Ask(ReqSetPetDeck{std::move(presets)},
                      {view.lifetime(), [view](const RspSetPetDeck& reply) { view->Settled(reply.Error); }});
}

void PetDeckUI::Settled(ErrorCode verdict) {
  if (verdict != ErrorCode::Success) return PopupUIManager::ErrorNotice(verdict);
  DelegateManager_Script::instance().OnChange_PetDeck();
  // An accepted deck changes what its pets add to the hero, so the stats are rebuilt before the
  // screen is redrawn.
  stats::AfterPetDeck(New_Attribute_Script::instance());
  if (ui) ui->UpdateUI();
  UpdateVovDot();
}

// ---- the detail panel

void PetInfoUI::UpdateData(bool reset) {
  if (!ui || ui->curPet == eItemType::IT_None) return;
  // InitData goes first: the upgrade and merge pages copy the icon that it sets.
  InitData();
  ToggleData(reset ? 0 : curPage);
  if (!reset) return;
  // Another pet has been chosen, so star and upgrade effects left from the one before are put out.
  for (const auto& effect : startEffectList) effect->SetActive(false);
  for (const auto& effect : redstartEffectList) effect->SetActive(false);
  upgradeEffect->SetActive(false);
}

void PetInfoUI::ToggleData(int page) {
  if (!ui || ui->curPet == eItemType::IT_None) return;
  // A pet not owned has only the first page, whichever was asked for.
  if (PetRecord(ui->curPet)->Amount < 1) page = 0;
  curPage = page;
  upgrade->SetActive(page == 0);
  upgradeButton->node()->SetActive(page == 0);
  // A merge's flare is spent once the page is left, so that showing the page again does not play it.
  if (page != 1) mergeEffect->SetActive(false);
  merge->SetActive(page == 1);
  option->SetActive(page == 2);
  for (int i = 0; i < std::ssize(enableImage); ++i) enableImage[static_cast<size_t>(i)]->SetActive(i == page);
  if (page == 1) {
    // Showing the page sets the count to the most possible, and so does a refresh that comes
    // through UpdateData. MergeCount calls MergeInit directly, which keeps the player's count.
    firstShowMerge = true;
    MergeInit();
  } else if (page == 2) {
    OptionInit();
  } else {
    UpgradeInit();
  }
}

// A merge under way has taken its pieces already, so the page shows at once what is left.
void PetInfoUI::MergeInit() {
  constexpr int kCost = GameConst::PET_PIECE_MERGE_COST;
  // The piece that a pet consumes is read from its grade 0 row.
  const cPetBase* first = rules::PetGradeRow(Tables(), ui->curPet, 0);
  const eItemType piece = first ? first->ConsumItemType : eItemType::IT_None;
  const int64_t pieces = std::max<int64_t>(Pieces(piece), 0);
  // The reply carries a drawn piece for each merge, and must fit in one frame.
  constexpr int64_t kMostMerges = 99;
  // If a merge cost 10, 57 pieces would allow 5 merges, while 1234 would allow 123 and be held to
  // 99.
  const int64_t most = kCost > 0 ? std::min(pieces / kCost, kMostMerges) : 0;
  mergeIconImage->SetSprite(iconImage->sprite());
  if (firstShowMerge) {
    consume = static_cast<int>(most);
    firstShowMerge = false;
  }
  // The plus button may have gone one too far, or pieces may have been spent since, so the count
  // is fitted again.
  consume = static_cast<int>(std::clamp<int64_t>(consume, 0, most));
  mergeOwnText->SetText(Localize::Format("UI", ui_text::kMergeOwnText,
                                         BigInteger_Script::BigInteger_Text_1(BigInteger(pieces)),
                                         int64_t{consume} * kCost));
  getCountText->SetText(Localize::Format("UI", ui_text::kMergeGetText, consume));
  mergeConsumeText->SetText(std::to_string(consume));
  mergeButton->SetInteractable(consume > 0);
}

std::vector<OptionEffect> PetInfoUI::OptionsToShow() const {
  const auto record = PetRecord(ui->curPet);
  const cPetBase* row = rules::PetGradeRow(Tables(), ui->curPet, std::max(record->Grade, 0));
  if (!row || record->Amount < 1) return {};
  // The list is filled up with blank options to the number of slots that the grade has. With three
  // slots and one rolled option, two blanks follow, and these light the option badge.
  std::vector<OptionEffect> options = record->OptionEffect;
  while (std::ssize(options) < row->OptionSlotCount) options.emplace_back();
  return options;
}

// Every row first says which grade opens it; the options the pet has then take their rows. The badges of the page
// and of its tab light while an option is still to be rolled.
void PetInfoUI::ShowOptions(const std::vector<OptionEffect>& options) {
  for (int j = 0; j < std::ssize(optionList); ++j)
    optionList[static_cast<size_t>(j)]->Init_No_Data(ui_text::kClosedText + j, 0);
  const auto record = PetRecord(ui->curPet);
  for (int j = 0; j < std::ssize(optionSlots); ++j) optionSlots[static_cast<size_t>(j)]->Initialize(*record, j);
  for (size_t k = 0; k < options.size() && k < optionList.size(); ++k) {
    optionList[k]->Option = options[k];
    optionList[k]->Init_Listing();
  }
  const bool empty =
      std::ranges::any_of(options, [](const OptionEffect& o) { return o.EffectType == eEffectType::ET_None; });
  optionVovDot->SetActive(empty);
  if (buttonVovDots.size() >= 3) buttonVovDots[2]->SetActive(empty);
  optionButton->SetInteractable(!options.empty());
}

void PetInfoUI::OptionInit() { ShowOptions(OptionsToShow()); }

void PetInfoUI::OpenOptionPopup() {
  if (!ui || OptionsToShow().empty()) return;
  // The kind and the pet are left in the shared UI manager before the conversion popup opens. The
  // callback draws the options again.
  UI_Manager_Script::instance().OptionChange_Type = OPTION_CHANGE_TYPE::PET;
  UI_Manager_Script::instance().Selected_Pettype = ui->curPet;
  openers::Equipment.Conversion_Popup_Init({this, [this] { OptionInit(); }});
}

void PetInfoUI::MergeCount(int minus) {
  // Any value other than 0 takes one merge off; 0 adds one.
  if (minus != 0) {
    consume = std::max(consume - 1, 0);
  } else {
    const cPetBase* first = rules::PetGradeRow(Tables(), ui->curPet, 0);
    if (first && rules::HeldRecord(Store(), first->ConsumItemType)) ++consume;  // MergeInit caps it
  }
  MergeInit();
}

// The pieces leave the account as the merge is asked for; what it yields is the server's to draw and comes with the
// reply, and a refusal gives the pieces back.
void PetInfoUI::OnClickMerge() {
  if (!ui || ui->serverDelay || consume <= 0) return;
  // Remembered, because another pet may be chosen before the reply, and the effect belongs to this
  // one.
  mergePet = ui->curPet;
  const cPetBase* first = rules::PetGradeRow(Tables(), mergePet, 0);
  if (!first || !rules::HeldRecord(Store(), first->ConsumItemType)) return;
  const eItemType piece = first->ConsumItemType;
  // Widened before multiplying, as the count of pieces is kept in 64 bits.
  const int64_t need = int64_t{GameConst::PET_PIECE_MERGE_COST} * consume;
  if (AskMerge(piece, consume, this) != ErrorCode::Success) {
    return PopupUIManager::Notice().Text(Localize::Format("UI", ui_text::kNotEnoughResourcesText));
  }
  mergeQueue.push_back({.pet = piece, .consume = need, .merges = consume});
  ui->serverDelay = true;
  // Redraws at once, so the counts and badges follow the pieces already taken.
  ui->UpdateUI();
}

ErrorCode PetInfoUI::AskMerge(eItemType piece, int merges, Ref<PetInfoUI> info) {
  return account::AskReservedThenApply(ReqPetPieceMerge{piece, merges},
                                       [info](ErrorCode result, const rules::Paid& paid) {
                                         // If the panel is gone, neither the reward popup nor the
                                         // screen update follows.
                                         if (!info) return;
                                         if (result == ErrorCode::Success && !paid.reward.ItemRewards.empty())
                                           openers::Rewards.ShowReward(paid.reward);
                                         info->Receive_PetMerge(result);
                                       });
}

void PetInfoUI::Receive_PetMerge(ErrorCode error) { Result_PetMerge(error == ErrorCode::Success); }

// The rule has credited the drawn pieces, or, refused, given the pieces back; either way the merge leaves the queue.
// A refusal's notice has opened.
void PetInfoUI::Result_PetMerge(bool success) {
  if (!mergeQueue.empty()) mergeQueue.pop_front();
  if (success) {
    if (ui && ui->curPet == mergePet) {
      // Off its page the flare would wait to play until the page is shown.
      if (merge->active()) Replay(*mergeEffect);
      SoundManager::i().Sound_SE_Play("Sound_Pet_Merge");
    }
    consume = 0;
  }
  if (!ui) return;
  // The flag goes down after a refusal too; otherwise the screen would take no further merge or
  // upgrade.
  ui->serverDelay = false;
  ui->UpdateUI();
}

void PetInfoUI::QueueInit() {
  // The queues are emptied when the screen is initialized, so a reply that arrives afterwards may
  // find them empty. That is why both reply handlers test before they take an entry.
  upgradeQueue.clear();
  mergeQueue.clear();
}

void PetInfoUI::InitData() {
  const eItemType pet = ui->curPet;
  const auto record = PetRecord(pet);
  const int grade = std::max(record->Grade, 0);
  const cPetBase* row = rules::PetGradeRow(Tables(), pet, grade);
  // A grade without a row of its own falls back on the pet's top grade, so the piece and the
  // rarity colour can still be shown.
  if (!row) row = rules::PetGradeRow(Tables(), pet, rules::TopPetGrade(Tables(), pet));
  if (const cItem* item = ItemDataModel::ItemTable(pet)) {
    screens::DrawItem(*item, *iconImage, *colorImage);
    nameText->SetText(Localize::Format("ITEM", item->ItemName));
    rarityText->SetText(Localize::Format("ETC", static_cast<int>(item->ItemRarity)));
  }
  if (row) rarityImage->SetColor(UILoader::LoadRarityColorByRarity(row->EquipmentRarity));
  const int64_t pieces = row ? Pieces(row->ConsumItemType) : 0;
  countText->SetText(pieces >= 1 ? Localize::Format("UI", ui_text::kNumberText, pieces) : "");
  ShowPetStars(*starList, *redstarList, record->Grade);
  const bool owned = record->Amount >= 1;
  lockObj->SetActive(!owned);
  // Where a pet is found is said of a pet not owned only; the line stands beside the header, so an owned pet's is
  // left empty.
  lockText->SetText("");
  if (!owned) {
    const auto* where = Tables().Pet_DataTable.PetAcquisitionInfor.Find(&cPetAcquisitionInfor::ItemType, pet);
    lockText->SetText(
        Localize::Format("UI", ui_text::kWhereText, where ? where->Chapter : 0, where ? where->ChapterStage : 0));
  }
  PetTutorialStep(owned ? 3 : 2);
  const bool can_upgrade = owned && rules::CanRaisePet(Tables(), Store(), pet);
  upgradeButton->SetInteractable(can_upgrade);
  upgradeVovDot->SetActive(can_upgrade);
  const bool can_merge = owned && row && Pieces(row->ConsumItemType) >= GameConst::PET_PIECE_MERGE_COST;
  mergeVovDot->SetActive(can_merge);
  if (buttonVovDots.size() >= 2) {
    buttonVovDots[0]->SetActive(can_upgrade);
    buttonVovDots[1]->SetActive(can_merge);
  }
  // Called whichever page is open, since the option badge on the tab must be right before the page
  // is visited.
  ShowOptions(OptionsToShow());
}

void PetInfoUI::UpgradeInit() {
  const eItemType pet = ui->curPet;
  const auto record = PetRecord(pet);
  const int grade = record->Grade;
  const cPetBase* row = rules::PetGradeRow(Tables(), pet, std::max(grade, 0));
  // At the last grade the next values are the current ones.
  const cPetBase* next = rules::PetGradeRow(Tables(), pet, grade + 1);
  // The comparison then shows equal values on both sides.
  if (!next) next = row;
  for (size_t i = 0; i < effectList.size() && i < EFFECT; ++i) {
    const EffectValue current = row && grade >= 0 ? row->MT_GradeAbility[i] : EffectValue{};
    const EffectValue coming = next && grade >= 0 ? next->MT_GradeAbility[i] : EffectValue{};
    effectList[i]->Show_Effect(current.Type, true);
    effectList[i]->Set_CurrentValue(current.Value);
    effectList[i]->Next_Effect->node()->SetActive(true);
    effectList[i]->Set_NextValue(coming.Value);
  }
  materialImage->SetSprite(iconImage->sprite());
  materialColorImage->SetColor({0, 0, 0, 0});
  const int cost = row ? row->GradeUpPetPieceCost : 0;
  const int64_t pieces = row ? Pieces(row->ConsumItemType) : 0;
  std::string held = std::to_string(pieces);
  // The held count is coloured when it falls short of the cost, which is why it is built as text
  // and not passed as a number.
  if (pieces < cost) held = "<color=vov>" + held + "</color>";
  materialCountText->SetText(Localize::Format("UI", ui_text::kFractionText, held, cost));
  // Shown at grade 6 alone, where the lower stars are full and no upper one is lit, and only on
  // the upgrade page.
  maxGradeUPObj->SetActive(grade == kUpperStarsFrom && upgrade->active());
}

// The grade rises when the server agrees; the button waits until then.
void PetInfoUI::OnClickUpgrade() {
  if (!ui || ui->serverDelay) return;
  const eItemType pet = ui->curPet;
  // Read before asking, so that the queued piece and cost are those of the grade being left.
  const cPetBase* row = rules::PetGradeRow(Tables(), pet, PetRecord(pet)->Grade);
  // The panel may be gone when the reply comes, so the reference is tested before use.
  const ErrorCode verdict = AskGradeUp(pet, [info = Ref(this)](ErrorCode result, const rules::Paid&) {
    if (info) info->RecvPetUpgrade(result);
  });
  if (verdict != ErrorCode::Success)
    return PopupUIManager::Notice().Text(Localize::Format("UI", ui_text::kNotEnoughResourcesText));
  upgradeQueue.push_back({.pet = pet, .piece = row->ConsumItemType, .consume = row->GradeUpPetPieceCost});
  ui->serverDelay = true;
}

ErrorCode PetInfoUI::AskGradeUp(eItemType pet, std::function<void(ErrorCode, const rules::Paid&)> settled) {
  return account::AskThenApply(ReqPetGradeUp{pet}, std::move(settled));
}

// The rule has raised the grade and taken the pieces, or, refused, changed nothing and opened the notice.
void PetInfoUI::RecvPetUpgrade(ErrorCode error) {
  std::optional<Pet> entry;
  // The oldest entry belongs to this reply, and it names the pet even if another has been chosen
  // since.
  if (!upgradeQueue.empty()) {
    entry = upgradeQueue.front();
    upgradeQueue.pop_front();
  }
  if (entry && error == ErrorCode::Success) {
    // Only a pet in the deck calls for the stats to be rebuilt.
    if (New_Attribute_Script::instance().Check_Petdeck(entry->pet))
      stats::AfterPetDeck(New_Attribute_Script::instance());
    if (ui && ui->curPet == entry->pet) {
      // The record is read again, as it now carries the raised grade.
      ShowStarEffect(PetRecord(entry->pet)->Grade);
      Replay(*upgradeEffect);
      SoundManager::i().Sound_SE_Play("Sound_Pet_LevelUp");
    }
    // A higher grade can change which pets are best, so the recommended deck is worked out again.
    if (ui) ui->Recommand();
  }
  if (!ui) return;
  ui->serverDelay = false;
  ui->UpdateUI();
}

// The star that the new grade lights, or the upper one past the sixth.
void PetInfoUI::ShowStarEffect(int grade) {
  const int stars = static_cast<int>(startEffectList.size());
  // With six stars in the list, grade 4 replays the star at index 3, and grade 8 the upper one at
  // 8 - 1 - 6 = 1. A grade below 1 plays nothing.
  if (grade >= 1 && grade <= stars) {
    Replay(*startEffectList[static_cast<size_t>(grade - 1)]);
  } else if (const int upper = grade - 1 - kUpperStarsFrom;
             grade >= 1 && grade <= 2 * stars && upper >= 0 && upper < std::ssize(redstartEffectList)) {
    Replay(*redstartEffectList[static_cast<size_t>(upper)]);
  }
}

void PetInfoUI::EquipPet() const {
  if (ui) openers::Companions.OpenMainPetDeck(ui->curPet);
}

// ---- the screen

PetUIManager* PetUIManager::Open() { return PopupUIManager::OpenUI<PetUIManager>(PopupEnum::PET_POPUP_UI_Panel); }

void PetUIManager::OnCreate() {
  // Both panels get their way back to the screen before anything is built, as their methods read
  // the chosen pet and the flags through it.
  infoUI->Initialize(this);
  deckUI->Init(this);
  Initialize();
}

void PetUIManager::Initialize() {
  for (const cPetBase& row : Tables().Pet_DataTable.PetBase) {
    // The table has a row for each grade of a pet; taking only grade 0 gives one slot per pet.
    if (row.PetGradeLevel != 0) continue;
    const cItem* item = ItemDataModel::ItemTable(row.ItemType);
    PetEntry entry{row.ItemType, row.ConsumItemType, item ? item->ItemImg : "",
                   UILoader::RarityString(row.EquipmentRarity)};
    auto* slot = Instantiate(kSlotTemplate, petGrid.get())->Get<PetSlotUI>();
    slot->Initialize(entry, static_cast<int>(slots_.size()));
    slot->SetAction([this](PetEntry value, int) { ShowPetInfo(value.data); });
    slots_.emplace_back(slot);
  }
  std::vector<int> set_ids;
  for (const auto& row : Tables().Pet_DataTable.PetSetRewardGroup) {
    // Several rows may share a group, so an id is taken once, in the order of its first row.
    if (std::ranges::count(set_ids, row.PetISetRewardGroupIDX) == 0) set_ids.push_back(row.PetISetRewardGroupIDX);
  }
  for (const int id : set_ids) {
    auto* row = Instantiate("PetSetSlot", setList.get())->Get<PetSetSlotUI>();
    row->Initialize(id, static_cast<int>(sets_.size()));
    sets_.emplace_back(row);
  }
  pieceCaculate.Initialize();
  DataModelManager::Instance().SetPetUI(Ref<IListVovDot>(this));
  // Set last: until now UpdateUI returns at once, so an early call can't meet half-built lists.
  firstInit = true;
}

void PetInfoUI::SetContent(bool value) const {
  content->SetActive(value);
  // Hiding the detail during the pet tutorial pauses it and freezes; going back to the pets tab
  // lifts the freeze.
  if (value || !PetTutorialRuns()) return;
  tutorial::Pause_Tutorial();
  tutorial::SetFreezing(true);
}

void PetUIManager::ToggleData(int pet) {
  // Any value other than 0 shows the pets, 0 the sets.
  const bool pets = pet != 0;
  if (pets && PetTutorialRuns()) tutorial::SetFreezing(false);
  petPanel->SetActive(pets);
  petButton->SetActive(pets);
  setPanel->SetActive(!pets);
  setButton->SetActive(!pets);
  // Either tab starts from its top: the pets' on the first pet of the table.
  if (pets) {
    petScroll->SetNormalizedPosition({0, 1});
    // Selecting the first pet also shows the detail panel, which the sets tab hides.
    if (!slots_.empty()) ShowPetInfo(slots_.front()->data.data);
    return;
  }
  infoUI->SetContent(false);
  setScroll->SetNormalizedPosition({0, 1});
  for (const Ref<PetSetSlotUI>& row : sets_) row->UpdateUI();
  effectUI->CalcText();
}

void PetUIManager::OnVovDot(int, bool) { UpdateUI(); }

void PetUIManager::InitUI() {
  infoUI->QueueInit();
  UpdateUI();
}

void PetUIManager::OpenUI() {
  PopupUIBase::OpenUI();
  // The detail hides first, which puts the pet tutorial aside; showing the first pet brings it back when this is the
  // one popup up.
  infoUI->SetContent(false);
  // Worked out before UpdateUI, which only compares the stored recommendation with the active
  // deck.
  deckUI->UpdateRecommand();
  effectUI->CalcText();
  petDungeonButton->node()->SetActive(Store().NowDungeonModeType == eKlvModeType::KMT_MainMode);
  ToggleData(1);
  UpdateUI();
}

void PetUIManager::CloseUI() {
  VovDotManager::InitPetGet();
  VovDotManager::PetVovDot();
  PopupUIBase::CloseUI();
}

void PetUIManager::UpdateUI() {
  if (!firstInit) return;
  petDungeonButton->SetInteractable(Store().NowDungeonModeType == eKlvModeType::KMT_MainMode);
  infoUI->UpdateData(false);
  deckUI->UpdateDeckList();
  ScrollUpdate();
  petVovDot->SetActive(std::ranges::any_of(
      slots_, [](const Ref<PetSlotUI>& slot) { return rules::CanRaisePet(Tables(), Store(), slot->data.data); }));
  bool claimable = false;
  for (const Ref<PetSetSlotUI>& row : sets_) {
    // Kept out of the test below, so the remaining rows are redrawn even after a claimable one is
    // found; canReward is read once its row is up to date.
    row->UpdateUI();
    claimable = claimable || row->canReward;
  }
  setVovDot->SetActive(claimable);
  mergeVovDot->SetActive(pieceCaculate.CheckMerge());
  goldText->UpdateUI();
  diaText->UpdateUI();
  deckUI->UpdateVovDot();
}

void PetUIManager::ShowPetInfo(eItemType pet) {
  if (pet == eItemType::IT_None) return;
  curPet = pet;
  // An owned pet counts as seen once it is shown. This comes before ScrollUpdate, so the slot's
  // badge can go out in the same pass.
  if (PetRecord(pet)->Amount > 0) VovDotManager::RemovePetGet(pet);
  infoUI->SetContent(true);
  infoUI->UpdateData(true);
  for (const Ref<PetSlotUI>& slot : slots_) slot->SetActive(slot->data.data == pet);
  ScrollUpdate();
  UI_Manager_Script::instance().Selected_Pettype = pet;
}

void PetUIManager::ScrollUpdate() const {
  for (const Ref<PetSlotUI>& slot : slots_) slot->UpdateUI();
}

void PetUIManager::MergeAll() const {
  // The merge of chosen rarities spends the same pieces, so its popup stays shut while a request
  // of this screen is pending.
  if (serverDelay) return;
  PopupUIManager::OpenPopup(PopupEnum::MERGE_PET_POPUP_UI_Panel);
}

void PetUIManager::Equip() const {
  openers::Companions.OpenMainPetDeck(eItemType::IT_None);
  deckUI->UpdateVovDot();
}

void PetUIManager::OpenFinance() const {
  if (!serverDelay) openers::Hud.Resource_Popup_Init({});
}

void PetUIManager::OpenDungeonUI() const {
  openers::Dungeons.Dungeons(eKlvModeType::KMT_PetDungeon);
  if (PetTutorialRuns()) tutorial::Pause_Tutorial();
}
