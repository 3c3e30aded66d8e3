/*
 * Fills the player's info panel from the account store, the hero's computed stats and the data
 * tables. The first opening runs UI_Init, which also fixes which stats the right-hand list shows;
 * later refreshes go through On_Update and redraw the same widgets. Gear, skills, companions, pets
 * and relics share the cell helpers at the top: a cell is cleared, then given its icon, level or
 * stars, so that a refresh does not mix with what was drawn before. Rings and relics also depend
 * on the best main stage reached. The panel only reads the account; changes of name and profile
 * are left to other popups.
 */
#include "screens/equipment/my_info.h"

#include "account/guild/guild_model.h"
#include "account/store.h"
#include "engine/input/input.h"
#include "engine/widgets/actions.h"
#include "foundation/text_keys/ui.h"
#include "openers/social.h"
#include "rules/equipment.h"
#include "screens/equipment/shorthand.h"
#include "screens/hud/main_ui.h"
#include "screens/widgets/item_display.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(MY_INFO_UI_Panel_Script);
REGISTER_ACTIONS(&MY_INFO_UI_Panel_Script::OnClick_Tabs, &MY_INFO_UI_Panel_Script::OnClick_Change_Nickname,
                 &MY_INFO_UI_Panel_Script::OnClick_Change_Profile);

using namespace equipment;
using enum eEquipmentSlotType;
using enum eEffectType;

namespace {

// Text numbers paired by position with the values array of Init_CharacterDetail_Base: final
// damage, critical, super critical, hit points, defense. Reordering one without the other puts a
// figure under the wrong name.
constexpr int kDamageNames[] = {76, 77, 78, 79, 80};
constexpr std::string_view kTabSound = "Sound_Button_Touch_Opne";
// Counted in the ring system's amplifier tier, so shown once rings are open.
constexpr eEffectType kRingAmplifiers[] = {ET_AttackPowerAmplifyx2, ET_HitPointAmplifyx2, ET_DefenseAmplifyx2};

// Gates both the ring cells and the amplifier stats, so the two appear at the same stage.
bool RingsOpen() { return BestMainStage() >= GameConst::RING_SYSTEM_OPEN_STAGE; }

// Blanks a cell without hiding the cell itself. The fillers below set only the parts they need, so
// whatever is not reset here would linger from the previous refresh, such as the stars of a skill
// since replaced.
void Clear(EQUIPMENT_LIST_Script& cell) {
  cell.Icon_Background->SetActive(false);
  cell.Equip_Icon->SetSprite(Sprite{});
  cell.Block_Img_OJ->SetActive(false);
  cell.Equiped_Img_OJ->SetActive(false);
  cell.Costume_Equiped_Img_OJ->SetActive(false);
  cell.Dot_OJ->SetActive(false);
  for (const auto* text : {&cell.Weapon_LT_Grade, &cell.Weapon_LB_Grade, &cell.Weapon_Level, &cell.Weapon_Amount}) {
    (*text)->SetText({});
  }
  for (Node* star : cell.Star_OJ) star->SetActive(false);
  for (Node* star : cell.Vov_Star_OJ) star->SetActive(false);
}

// A grade's stars: the first seven of one kind, those beyond of the other.
void ShowStars(EQUIPMENT_LIST_Script& cell, int stars) {
  // With seven stars in the first list and nine to show, places 0 to 6 light the first list and
  // places 7 and 8 light entries 0 and 1 of the second. Places beyond both lists are dropped, and
  // a count of zero or less lights none. Stars are only ever switched on here, so the cell must be
  // cleared first.
  for (int star = 0; star < stars; ++star) {
    const auto place = static_cast<size_t>(star);
    if (place < cell.Star_OJ.size()) {
      cell.Star_OJ[place]->SetActive(true);
    } else if (place - cell.Star_OJ.size() < cell.Vov_Star_OJ.size()) {
      cell.Vov_Star_OJ[place - cell.Star_OJ.size()]->SetActive(true);
    }
  }
}

// An item without a table row leaves the cell as it was, which after Clear means blank.
void ShowItem(EQUIPMENT_LIST_Script& cell, eItemType item) {
  const cItem* row = rules::ItemRow(Tables(), item);
  if (!row) return;
  screens::DrawItem(*row, *cell.Equip_Icon, *cell.Icon_Background);
  cell.Icon_Background->SetActive(true);
}

std::string_view SkillBack(eSkillRarity rarity) {
  switch (rarity) {
    case eSkillRarity::SR_Magic:
      return "item_back_Magic";
    case eSkillRarity::SR_Rare:
      return "item_back_Rare";
    case eSkillRarity::SR_Hero:
      return "item_back_Hero";
    case eSkillRarity::SR_Legend:
      return "item_back_Legend";
    case eSkillRarity::SR_Ancient:
      return "item_back_Ancient";
    // Covers the normal rarity and whatever value has no background of its own.
    default:
      return "item_back_Normal";
  }
}

// Fills the cells of a list with the worn items of the slots, each with its record's level.
void ShowWorn(const std::vector<Ref<EQUIPMENT_LIST_Script>>& cells, std::span<const eEquipmentSlotType> slots,
              rules::GearKind kind) {
  // Cell and slot are matched by index, so an empty slot leaves its own cell blank instead of
  // moving the later items up. The shorter of the two lists ends the loop.
  for (size_t index = 0; index < cells.size() && index < slots.size(); ++index) {
    EQUIPMENT_LIST_Script& cell = *cells[index];
    Clear(cell);
    const auto record = rules::FindGear(Store(), kind, Store().Equipped(slots[index]));
    if (!record) continue;
    ShowItem(cell, record->ItemType);
    if (kind == rules::GearKind::Ring) {
      cell.Weapon_Level->SetText(UiText(ui_text::kLevelText, record->Level));
      ShowStars(cell, record->Grade);
    } else {
      cell.Weapon_LT_Grade->SetText(screens::GradeText(*rules::ItemRow(Tables(), record->ItemType)));
      cell.Weapon_Amount->SetText(UiText(ui_text::kLevelText, record->Level));
    }
  }
}

// Every relic of a kind with its level once relics are open, and under a lock before.
template <class Row>
void ShowRelics(const std::vector<Ref<EQUIPMENT_LIST_Script>>& cells, const Table<Row>& rows, int open_stage,
                const OrderedMap<eEffectType, int>& levels) {
  // All cells are hidden first, because the list may hold more cells than the table has rows and
  // the surplus must stay out of sight.
  for (EQUIPMENT_LIST_Script* cell : cells) cell->SetActive(false);
  size_t index = 0;
  for (const Row& row : rows) {
    if (index >= cells.size()) break;
    EQUIPMENT_LIST_Script& cell = *cells[index++];
    cell.SetActive(true);
    Clear(cell);
    ShowItem(cell, row.ItemType);
    // The lock cover wears the item's own image, so it has to be set per relic before the cover is
    // switched on.
    if (const cItem* item = rules::ItemRow(Tables(), row.ItemType)) cell.Block_Img_OJ->SetSprite(item->ItemImg);
    const bool open = BestMainStage() >= open_stage;
    cell.Block_Img_OJ->SetActive(!open);
    // Levels are keyed by the relic's effect type, not by its item, and are left out while the
    // relics are locked.
    if (open) cell.Weapon_LB_Grade->SetText(UiText(ui_text::kLevelText, levels.ValueOr(row.EffectType)));
  }
}

}  // namespace

// Does everything On_Update does, plus what is needed once: the nickname, the choice of stats with
// their bubble buttons, and the first tab. On_Update can therefore rely on Add_ET being filled.
void MY_INFO_UI_Panel_Script::UI_Init() {
  ShowHeader();
  NickName_Text->SetText(Store().NickName);
  Init_ProfileImg();
  Init_GuildInfo();
  Init_CharacterDetail_Base();
  Init_CharacterDetail_Add();
  OnClick_Tabs(0);
  Equipment_Set();
  Skill_Set();
  Companion_Set();
  Pet_Set();
  Relic_Set();
  Antique_Relic_Set();
  Ring_Set();
}

// Leaves the open tab, the nickname and the set of stats alone, so a refresh does not throw the
// player back to the first tab. A changed nickname arrives through the callback of
// OnClick_Change_Nickname instead.
void MY_INFO_UI_Panel_Script::On_Update() {
  ShowHeader();
  Init_ProfileImg();
  Init_GuildInfo();
  Init_CharacterDetail_Base();
  CharacterDetail_Add_Update();
  Equipment_Set();
  Skill_Set();
  Companion_Set();
  Relic_Set();
  Antique_Relic_Set();
  Pet_Set();
  Ring_Set();
}

void MY_INFO_UI_Panel_Script::ShowHeader() const {
  Change_Dot->SetActive(!Store().TitleQuestList.empty());
  BattlePower_text->SetText(UiText(ui_text::kPowerText, BigInteger_Script::BigInteger_Text_1(Hero().PLS_CombatPower)));
  Level_Text->SetText(UiText(ui_text::kLevelText, Store().sCharacterData->Level));
}

// The worn title, frame and portrait, or those that every account starts with.
void MY_INFO_UI_Panel_Script::Init_ProfileImg() {
  // Falls back twice: when nothing is worn in the slot, and when the worn item has no table row.
  // The result is null only if the fallback's row is missing too, and the callers then keep the
  // widget as it is.
  const auto worn = [](eEquipmentSlotType slot, eItemType fallback) {
    const eItemType item = Store().Equipped(slot);
    const cItem* row = rules::ItemRow(Tables(), item == eItemType::IT_None ? fallback : item);
    return row ? row : rules::ItemRow(Tables(), fallback);
  };
  if (const cItem* title = worn(EST_TitleItem, eItemType::IT_TitleItem_Beginner)) {
    title_Text->SetText(Localize::Format("ITEM", title->ItemName));
  }
  if (const cItem* frame = worn(EST_ProfileFrameItem, eItemType::IT_ProfileFrame_Bronze)) {
    Frame_Img->SetSprite(frame->ItemImg);
  }
  if (const cItem* portrait = worn(EST_ProfileItem, eItemType::IT_ProfileItemBase)) {
    Portrait_Img->SetSprite(portrait->ItemImg);
  }
  // The main screen shows the portrait as well, so it is redrawn along with this one, provided it
  // exists.
  if (MAIN_R_UI_Script* hud = MAIN_R_UI_Script::Instance()) hud->Init_Portrait();
}

void MY_INFO_UI_Panel_Script::Init_GuildInfo() const {
  const GuildDataModel& guild = GuildDataModel::instance();
  // Membership and the guild's data are separate conditions: a member whose guild info is absent
  // still sees neither name nor emblem. The early return below keeps guild.info from being read
  // while it is empty.
  GuildName_Text->SetActive(Server_Data_Info_Script::instance().isGuild && guild.info);
  Guild_Emblem->SetActive(Server_Data_Info_Script::instance().isGuild && guild.info);
  if (!Server_Data_Info_Script::instance().isGuild || !guild.info) return;
  GuildName_Text->SetText(guild.info->GuildName);
  const auto& marks = Tables().GuildSystemTable.Guild_Mark;
  // A mark that the table does not know is replaced by the first row flagged as default; with
  // neither, the emblem keeps its current sprite.
  const cGuild_Mark* mark = marks.Find(&cGuild_Mark::GuildMarkName, guild.info->Mark);
  if (!mark) mark = marks.FindIf([](const cGuild_Mark& row) { return row.DefaultMark; });
  if (mark) Guild_Emblem->SetSprite(mark->GuildMarkimage);
}

void MY_INFO_UI_Panel_Script::Init_CharacterDetail_Base() const {
  New_Attribute_Script& hero = Hero();
  const BigInteger values[] = {hero.PLS_FinalDamage, hero.Return_Critical(), hero.Return_Super_Critical(),
                               hero.PLS_FinalHitPoint, hero.PLS_FinalDefense};
  for (size_t row = 0; row < std::size(values) && row < Left_Detail_List.size(); ++row) {
    Left_Detail_List[row]->Resource_Name->SetText(UiText(kDamageNames[row]));
    Left_Detail_List[row]->Resource_Amount->SetText(BigInteger_Script::BigInteger_Text_1(values[row]));
  }
}

void MY_INFO_UI_Panel_Script::Init_CharacterDetail_Add() {
  using enum eEffectApplyTarget;
  // Emptied first, since the rows are appended and a second run would otherwise list each stat
  // twice. The pointers lead into the data tables, which own the rows.
  Add_ET.clear();
  for (const cEffectType& row : Tables().BaseStatType_DataTable.EffectType) {
    // Stats that apply only to other targets are left out, as are those the table does not mark
    // for display.
    const bool leader = row.EffectApplyTarget == EAT_Leader || row.EffectApplyTarget == EAT_LeaderCompanion ||
                        row.EffectApplyTarget == EAT_Player;
    if (leader && row.DisplayStatus) Add_ET.push_back(&row);
  }
  // Hides the rows that have no stat. The rows in use are switched on or off by ShowStatRow.
  for (size_t row = Add_ET.size(); row < Right_Detail_List.size(); ++row) Right_Detail_List[row]->SetActive(false);
  // A stat that the leader and the companions share says so in a bubble.
  for (size_t idx = 0; idx < Add_ET.size() && idx < Right_Detail_List.size(); ++idx) {
    Button* button = Right_Detail_List[idx]->Button_OJ.get();
    if (!button || Add_ET[idx]->EffectApplyTarget != eEffectApplyTarget::EAT_LeaderCompanion) continue;
    button->SetActive(true);
    // Handlers pile up on a button, so the old ones are dropped before this row's is added.
    button->clicked.Clear();
    button->clicked.Add(this, [this, idx] { OnClick_Bubble(static_cast<int>(idx)); });
  }
  CharacterDetail_Add_Update();
}

void MY_INFO_UI_Panel_Script::CharacterDetail_Add_Update() const {
  // Relies on Add_ET and the rows sharing one index; stats beyond the last row are not shown.
  for (size_t idx = 0; idx < Add_ET.size() && idx < Right_Detail_List.size(); ++idx) ShowStatRow(idx);
}

void MY_INFO_UI_Panel_Script::ShowStatRow(size_t idx) const {
  RESOURCE_LIST_Script& row = *Right_Detail_List[idx];
  const eEffectType effect = Add_ET[idx]->EffectType;
  // Tested at each refresh, not when Add_ET is built, so an amplifier row appears as soon as rings
  // open while the other rows keep their places.
  row.SetActive(RingsOpen() || std::ranges::find(kRingAmplifiers, effect) == std::end(kRingAmplifiers));
  row.Show_Effect(effect);
  row.Set_ValueByType(Hero().Return_PLS_Attribute(effect));
}

void MY_INFO_UI_Panel_Script::Equipment_Set() const {
  // The order of the slots is the order of the cells in Equipment_List.
  constexpr eEquipmentSlotType kSlots[] = {EST_Weapon, EST_Vest, EST_Glove, EST_Goggles};
  ShowWorn(Equipment_List, kSlots, rules::GearKind::Equipment);
}

void MY_INFO_UI_Panel_Script::Ring_Set() const {
  // Until rings open, neither the root nor the cells are touched, so they keep the state they were
  // laid out with.
  if (!RingsOpen()) return;
  Ring_Roots->SetActive(true);
  constexpr eEquipmentSlotType kSlots[] = {EST_VovRing, EST_GreenRing, EST_BlueRing, EST_PurpleRing, EST_BrownRing};
  ShowWorn(Ring_List, kSlots, rules::GearKind::Ring);
}

void MY_INFO_UI_Panel_Script::Skill_Set() const {
  for (EQUIPMENT_LIST_Script* cell : Skill_List) Clear(*cell);
  size_t index = 0;
  for (const auto& skill : Store().ReturnCurrentModeSkillSet()) {
    const auto* row =
        Tables().Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX, skill->SkillIdx);
    // Unset or unknown skills are passed over without using up a cell, so the shown ones close
    // ranks: with the second of three unset, the third lands in cell 1. The index grows only past
    // this test, which also stops writing once the cells run out.
    if (skill->SkillIdx == eSkillNumberIDX{} || !row || index >= Skill_List.size()) continue;
    EQUIPMENT_LIST_Script& cell = *Skill_List[index++];
    cell.Icon_Background->SetSprite(SkillBack(row->SkillRarity));
    cell.Icon_Background->SetActive(true);
    cell.Equip_Icon->SetSprite(row->SkillIcon);
    ShowStars(cell, skill->Grade);
  }
}

void MY_INFO_UI_Panel_Script::Companion_Set() const {
  for (EQUIPMENT_LIST_Script* cell : Companion_List) Clear(*cell);
  size_t index = 0;
  for (const auto& companion : Store().ReturnCurrentModeCompanionSet()) {
    const auto* row =
        Tables().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, companion->Type);
    if (companion->Type == eCompanionType::CT_None || !row || index >= Companion_List.size()) continue;
    EQUIPMENT_LIST_Script& cell = *Companion_List[index++];
    cell.Weapon_Level->SetText(UiText(ui_text::kLevelText, companion->Level));
    cell.Equip_Icon->SetSprite(row->CompanionImage);
    cell.Icon_Background->SetSprite(row->CompanionIconBackGroundColor);
    cell.Icon_Background->SetActive(true);
    // A companion's first grade brings no star.
    ShowStars(cell, companion->Grade - 1);
  }
}

void MY_INFO_UI_Panel_Script::Pet_Set() const {
  for (EQUIPMENT_LIST_Script* cell : Pet_List) Clear(*cell);
  size_t index = 0;
  // Deck entries that are empty or that the account has no record of take no cell, so here too the
  // shown pets stand without gaps.
  for (const eItemType pet : Store().Return_Petdeck().Slot) {
    const auto record = Store().FindPet(pet);
    if (pet == eItemType::IT_None || !record || index >= Pet_List.size()) continue;
    EQUIPMENT_LIST_Script& cell = *Pet_List[index++];
    ShowItem(cell, pet);
    ShowStars(cell, record->Grade);
  }
}

// Passes this kind's own opening stage and level map; the antique relics below differ in nothing
// but these arguments.
void MY_INFO_UI_Panel_Script::Relic_Set() const {
  ShowRelics(Relic_List, Tables().Relic_DataTable.RelicDisplay, GameConst::RELIC_OPEN_STAGE, Store().sRelicData);
}

void MY_INFO_UI_Panel_Script::Antique_Relic_Set() const {
  ShowRelics(Antique_Relic_List, Tables().Relic_DataTable.AntiquityRelicDisplay, GameConst::ANTIQUITY_RELIC_OPEN_STAGE,
             Store().sAntiquityRelicData);
}

// Switches all tabs off before one on, so exactly one is left showing. An index outside the lists
// throws from `at`, after the others are already off.
void MY_INFO_UI_Panel_Script::OnClick_Tabs(int idx) {
  hud::SetAllActive(Tab_OJ, false);
  hud::SetAllActive(Tab_Select_OJ, false);
  PlaySound(kTabSound);
  Tab_OJ.at(static_cast<size_t>(idx))->SetActive(true);
  Tab_Select_OJ.at(static_cast<size_t>(idx))->SetActive(true);
}

// The index is the stat's row, bound in Init_CharacterDetail_Add. The bubble is shared by all
// rows, so it is moved to the row's screen position at each tap.
void MY_INFO_UI_Panel_Script::OnClick_Bubble(int index) {
  const RESOURCE_LIST_Script& row = *Right_Detail_List.at(static_cast<size_t>(index));
  bubble->SetActive(true);
  bubble->Init();
  UiRect::Of(*bubble->node()).SetScreenPoint(UiRect::Of(*row.node()).ScreenPoint());
}

// Any touch or key puts the bubble away; a key held down repeats, so the bubble stays away while it is held.
void MY_INFO_UI_Panel_Script::OnUpdate() {
  if (Input::PointerHeld() || Input::KeyPressed()) bubble->SetActive(false);
}

void MY_INFO_UI_Panel_Script::OnClick_Change_Nickname() {
  // The callback redraws the name here and on the main screen, if that exists, since On_Update
  // does not touch the name.
  PopupUIManager::OpenPopupAction("CHANGE_NICKNAME_UI_Panel", {this, [this] {
                                                                 NickName_Text->SetText(Store().NickName);
                                                                 if (auto* hud = MAIN_R_UI_Script::Instance()) {
                                                                   hud->Init_Character_Info();
                                                                 }
                                                               }});
}

void MY_INFO_UI_Panel_Script::OnClick_Change_Profile() const { openers::Social.Profile(); }
