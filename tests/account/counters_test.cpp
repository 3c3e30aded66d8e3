// Every counter that a quest or an achievement of the game's tables reads is moved by the action that it counts,
// asked as its screen asks it: the quest's count and the lifetime record move by the same amount in the client's
// account and in the server's. A counter that the tables use and that no case moves fails the test by name.

#include <gmock/gmock.h>

#include <set>

#include "base/log.h"
#include "live_client.h"
#include "request_kinds.h"
#include "rules/collection.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "server/administration.h"
#include "server/test_server.h"

namespace {

using server::Progress;
using enum eUserActionType;
using enum eRecordDataType;

// One counter that a case expects to move.
struct Moves {
  // The coverage test matches this name against the names the tables use, and Check prints it
  // beside a mismatch. For a claim it holds the item's name.
  std::string type;  // the condition or record type, by name
  int quest = 0;     // the quest that shows a condition; none for a record or an item
  eRecordDataType record{};
  eItemType item{};  // an item that a claim pays
  // Zero means that the counter must stand still. An action may rewrite this amount while it
  // plays, since Check compares only after the action is over.
  int64_t by = 1;
  bool afresh = false;  // the action starts the counter again before it counts
};

// The lists of items that are owned or not, whatever their amount.
template <class Account>
auto Keepsakes(Account& account) {
  // The template keeps the account's constness: Held reads through const pointers, while
  // WatchReward erases through mutable ones. std::array deduces one element type, so a list added
  // here must have the same type as the others.
  return std::array{&account.sTitleData, &account.sFrameData, &account.sProfileData, &account.arenaTierData};
}

// How much of an item the account holds; a title, frame or picture counts once it is owned.
int64_t Held(const rules::Account& account, eItemType item) {
  for (const auto* owned : Keepsakes(account)) {
    // Ownership reads as 1 whatever the entry says, so a keepsake shows a gain only when it was
    // absent before. WatchReward removes the ones it expects for that reason.
    if (rules::FindItem(*owned, item)) return 1;
  }
  return rules::ItemAmount(account, item);
}

// The order of the tests tells the kinds apart: an item entry is recognised first, then quest 0
// means a record, and what is left is a quest.
int64_t Read(const rules::Account& account, const Moves& moves) {
  if (moves.item != eItemType::IT_None) return Held(account, moves.item);
  if (moves.quest == 0) return rules::RecordCount(account, moves.record);
  const auto quest = account.FindQuest(moves.quest);
  // A missing quest reads as -1 and not as 0, so a quest that stood at 0 and left the account
  // shows a change of -1 instead of none.
  return quest ? quest->Count : -1;
}

// What a case sets up on the server before the game is entered, and the counters it watches.
class Watch {
 public:
  explicit Watch(rules::Account& account) : account(account) {}

  // Opens the first quest of `action` that `fits`, at no progress, and expects it to gain `by`. A main quest becomes
  // the one in hand.
  const cQuestBase& Quest(eUserActionType action, int by, const std::function<bool(const cQuestBase&)>& fits = {}) {
    // The first fitting row in table order wins. A case that looks the row up again in its action
    // must arrive at this same one.
    const cQuestBase* found = nullptr;
    for (const cQuestBase& row : Tables().Quest_DataTable.QuestBase) {
      if (row.UserActionType == action && (!fits || fits(row))) {
        found = &row;
        break;
      }
    }
    // Throwing makes a case whose quest has left the tables fail by name, where going on would
    // leave it with nothing to watch.
    if (!found) throw std::runtime_error("no quest of " + EnumName(action) + " fits");
    auto& quests = account.sQuestData->QuestInfo;
    // Only one main quest is open at a time, the one that MainQuestIdx names, so the others go
    // before the new one comes in. Entries without a row in the tables are kept.
    if (found->QuestGroupType == eQuestGroupType::QGT_MainQuest) {
      std::erase_if(quests, [](const auto& quest) {
        const cQuestBase* row = rules::QuestRow(Tables(), quest->QuestIdx);
        return row && row->QuestGroupType == eQuestGroupType::QGT_MainQuest;
      });
      account.sQuestData->MainQuestIdx = found->QuestIDX;
    }
    // The quest may already be open with some progress. Dropping that entry keeps the quest single
    // and starts it afresh.
    std::erase_if(quests, [found](const auto& quest) { return quest->QuestIdx == found->QuestIDX; });
    quests.push_back(std::make_shared<QuestInfo>(
        QuestInfo{.QuestIdx = found->QuestIDX, .State = eQuestStatusType::QST_ActiveQuest}));
    // The position in this list matters: Play::Row reads the first entry unless told otherwise,
    // and Completion claims the quest at index 1. Swapping two calls in a case's preparation
    // changes what its action finds.
    moves.push_back({.type = EnumName(action), .quest = found->QuestIDX, .by = by});
    return *found;
  }

  // This only adds an expectation and leaves the record's value alone. A case that needs the
  // record at a certain value sets it itself.
  void Record(eRecordDataType record, int by) {
    moves.push_back({.type = EnumName(record), .record = record, .by = by});
  }

  // Pays into the prepared account before anything is measured, so the gift does not show in a
  // watched difference.
  void Give(eItemType item, int64_t amount) {
    RewardData reward;
    if (rules::HoldingOf(item) == rules::Holding::Currency) {
      reward.FinanceRewards.push_back({item, amount});
    } else {
      // Item rewards carry an int, so amounts past its range are only for items held as currency:
      // 1 << 40 would become 0 here.
      reward.ItemRewards.push_back({item, static_cast<int>(amount)});
    }
    rules::CreditReward(Tables(), account, reward);
  }

  // The account is borrowed from the edit that is under way, so a Watch lives no longer than that
  // callback. Its moves are copied or read before the callback returns.
  rules::Account& account;
  std::vector<Moves> moves;
};

// What an action can reach while it is played: the counters it watches, and the time that passes.
struct Play {
  // A reference to the list that Check compares with, so an action that learns its amount only by
  // playing can write it here. Entries must not be added or removed, as the values read before the
  // action are matched by index.
  std::vector<Moves>& moves;
  std::function<void(double)> wait;
  // The entry has to be a quest's. A record or an item carries quest 0, which stands for no row of
  // the table.
  const cQuestBase& Row(size_t watched = 0) const { return *rules::QuestRow(Tables(), moves.at(watched).quest); }
};

// The two functions run at different times and on different sides: prepare edits the server's
// account, act drives the client after it has loaded that account. They share nothing but captured
// values and the watched list. The coverage test runs prepare a second time on another account, so
// it must not depend on an earlier run.
struct Case {
  std::string name;
  std::function<void(Watch&)> prepare;
  std::function<void(Play&)> act;
  Progress progress = Progress::Late;
  bool in_guild = false;
  // Both the engine's virtual time and the server's clock begin here, which lets a case choose how
  // near it stands to a change of day.
  DateTime start = DateTime(2030, 3, 4, 3, 0, 0);
};

bool OfRepeat(const cQuestBase& row) { return row.QuestGroupType == eQuestGroupType::QGT_RepeatQuest; }

bool OfMain(const cQuestBase& row) { return row.QuestGroupType == eQuestGroupType::QGT_MainQuest; }

// A quest that waits for its claim.
void Achieve(Watch& setup, const cQuestBase& row) {
  // The quest must have been opened by Watch::Quest first, as the entry found here is used without
  // a check. Count and state are set together, so that the quest is full and also marked as ready
  // to claim.
  const auto quest = setup.account.FindQuest(row.QuestIDX);
  quest->Count = row.RepeatCount;
  quest->State = eQuestStatusType::QST_ActiveQuestAchieve;
}

void GiveTickets(Watch& setup) {
  // All the dungeons are stocked, so a case need not know its mode's ticket. A ticket shared by
  // two dungeons is given twice, 20 in all.
  for (const cDungeon& dungeon : Tables().Dungeon_DataTable.Dungeon)
    if (dungeon.EntryTicket != eItemType::IT_None) setup.Give(dungeon.EntryTicket, 10);
}

// Enters a stage of a mode, lets the fight last what the quickest win takes, and wins it.
void Fight(Play& play, eKlvModeType mode, int stage, int kills = 0, int streak = 0) {
  // The mode and stage are chosen before the start is sent, and the result follows only after the
  // wait. At four frames a second the wait is 360 frames, or 3600 for an android run.
  UI_Manager_Script::instance().EnterDungeon(mode, stage);
  Network_Example_Script::Send_DungeonStart();
  play.wait(mode == eKlvModeType::KMT_AndroidDungeon ? 900 : 90);
  // An android run ends when the hero falls, with the kills it made.
  battle::OnResultCheck(mode != eKlvModeType::KMT_AndroidDungeon, kills, streak);
}

// A dungeon's next step, cleared.
Case DungeonClear(eKlvModeType mode, eRecordDataType record) {
  return {"Clear" + EnumName(mode),
          [record](Watch& setup) {
            // Only the record is watched. It rises by exactly 1 because the action fights the
            // stage just above the best one.
            setup.Record(record, 1);
            GiveTickets(setup);
          },
          [mode](Play& play) {
            // A dungeon without an entry counts as best stage 0, so stage 1 is fought; a best
            // stage of 7 leads to stage 8.
            const auto dungeon = Store().FindDungeon(mode);
            Fight(play, mode, (dungeon ? dungeon->MaxClearId : 0) + 1);
          }};
}

// The first owned piece of equipment whose options can be drawn again.
rules::OptionOwner Rerollable() {
  for (const auto& item : Store().sEquipmentData) {
    const rules::OptionOwner owner = rules::OwnerOf(ReqEquipmentOptionChange{item->ItemType});
    // The rules are asked on the client's copy before anything is sent, so the piece returned is
    // one that they accept at that moment. Entries with amount 0 are passed over.
    if (item->Amount > 0 && rules::CheckReroll(account::Asking(), Store(), owner) == ErrorCode::Success) return owner;
  }
  throw std::runtime_error("nothing to re-roll");
}

// Plays a button held down: the steps are taken one by one on the same press, then the press is
// sent.
template <class Request>
void Press(const Request& step, int steps = 1) {
  account::HeldAsk<Request, &rules::Merge> press;
  // A refused step ends the press before Send. The assertion returns from this function only, so
  // the calling case runs on with the failure noted.
  for (int taken = 0; taken < steps; ++taken) ASSERT_EQ(press.Step(step), ErrorCode::Success);
  press.Send();
}

// Merge calls this once on the server's account, to stock the piece, and once on the client's, to
// merge it. That works as long as both list their equipment in the same order.
eItemType FirstOwned(const rules::Account& account, eItemGroupType group) {
  for (const auto& item : account.sEquipmentData) {
    if (rules::GearGroup(Tables(), item->ItemType) == group && item->Amount > 0) return item->ItemType;
  }
  throw std::runtime_error("no " + EnumName(group) + " owned");
}

// The gold upgrade of one stat, a level short of a quest that asks for the next level.
Case GoldUpgrade(eEffectType stat, eRecordDataType record) {
  return {"GoldUpgrade" + EnumName(stat),
          [stat, record](Watch& setup) {
            // A stat without an entry counts as level 0.
            const int level = rules::LevelOf(setup.account.sStatGrowthData, stat).value_or(0);
            // The goal must lie above the present level, so the stat is only raised. At level 120,
            // with goals of 100 and 150, the row for 150 is taken, the stat is set to 149, and one
            // press reaches 150.
            const cQuestBase& row = setup.Quest(UAT_GoldGrowth, 1, [&](const cQuestBase& row) {
              return row.EffectType == stat && row.PurposeCount > level;
            });
            setup.account.sStatGrowthData[stat] = row.PurposeCount - 1;
            setup.Record(record, 1);
            // 2^60 is an eighth of the int64 range, which leaves room for the gold that the
            // account already holds.
            setup.Give(eItemType::IT_Gold, int64_t{1} << 60);
          },
          [stat](Play&) { Press(ReqGrowthStatusUp{.EffectType = stat, .Count = 1}); }};
}

// Two levels of the first owned piece of a group, held on its button.
Case Enchant(eItemGroupType group, eRecordDataType record, eUserActionType counted = UAT_None) {
  return {"Enchant" + EnumName(group),
          [record, counted](Watch& setup) {
            // With UAT_None there is no quest to open and the record alone is watched, as for the
            // vest.
            if (counted != UAT_None) setup.Quest(counted, 2, OfRepeat);
            setup.Record(record, 2);
            setup.Give(eItemType::IT_EnchantStone, int64_t{1} << 40);
          },
          [group](Play&) {
            // Both steps belong to one press, yet they have to count as 2, which shows that the
            // levels are counted and not the requests.
            Press(ReqEquipmentLvUp{FirstOwned(Store(), group), 1}, 2);
          }};
}

// The first owned piece of a group, put on where the slots of its kind stand empty.
Case Mount(eItemGroupType group, eUserActionType counted, eEquipmentSlotType first, eEquipmentSlotType last) {
  return {"Mount" + EnumName(group),
          [counted, first, last](Watch& setup) {
            setup.Quest(counted, 1);
            for (auto& slot : setup.account.sEquipSlotData) {
              // The range takes in both ends and relies on the order of the enumerators. The
              // vest's case empties the slots from EST_Vest to EST_Goggles, though only one piece
              // is then put on.
              if (slot->SlotType >= first && slot->SlotType <= last) slot->ItemType = eItemType::IT_None;
            }
          },
          [group](Play&) {
            ASSERT_EQ(equipment::AskMount(rules::GearKind::Equipment, FirstOwned(Store(), group)), ErrorCode::Success);
          }};
}

// One merge of the first owned piece of a group.
Case Merge(eItemGroupType group, eUserActionType counted) {
  return {"Merge" + EnumName(group),
          [group, counted](Watch& setup) {
            setup.Quest(counted, 1, OfRepeat);
            setup.Give(FirstOwned(setup.account, group), 100);
          },
          [group](Play&) {
            ASSERT_EQ(equipment::AskMerge(rules::GearKind::Equipment, FirstOwned(Store(), group), 1),
                      ErrorCode::Success);
          }};
}

// Claims a quest as its panel does.
void ClaimOnItsScreen(int quest) {
  // Static, so that the pointer handed over still points to a screen after this function returns
  // and later frames run.
  static Screen screen;
  DataModelManager::Instance().SendQuestReward(quest, &screen);
}

// A claimed quest, counted by the quests that count the claims of its group.
Case Completion(eUserActionType counting, eUserActionType claimed) {
  return {EnumName(counting),
          [counting, claimed](Watch& setup) {
            setup.Quest(counting, 1);
            // The claimed quest is opened second, at index 1, where the action looks for it. Its
            // amount is 0: it is filled before the measuring, and the claim must leave its count
            // as it was.
            Achieve(setup, setup.Quest(claimed, 0));
            // A guide quest counts from its day on.
            setup.account.sAttendanceCount = std::max(setup.account.sAttendanceCount, 1);
          },
          [](Play& play) { ClaimOnItsScreen(play.moves.at(1).quest); }};
}

// Empties the slots that hold `key` in each preset.
template <class Deck, class Key>
void TakeOut(std::vector<Deck>& presets, Key key) {
  // Replaces each occurrence in each preset with the zero value of the key's type. Cases use it so
  // that something they take away, or are about to put in, is not still in a deck.
  for (Deck& deck : presets) std::ranges::replace(deck.Slot, key, Key{});
}

// What the next grade of an owned skill takes.
void GiveGradeCost(Watch& setup, eSkillNumberIDX skill) {
  // The cost is looked up from the account as it stands, so a case sets the skill's grade before
  // it calls this. A missing row fails the test and gives nothing.
  const cSkillsLevelUp* cost = rules::NextGradeCost(Tables(), setup.account, skill);
  ASSERT_NE(cost, nullptr);
  setup.Give(cost->SkillBooklItem, cost->SkillBooklItemCost);
  setup.Give(cost->MaterialItem1, cost->MaterialItem1Cost);
  setup.Give(cost->MaterialItem2, cost->MaterialItem2Cost);
}

// This list is built before main runs. The rows of the tables are therefore looked up inside the
// lambdas, which run within a test, and the helpers that build a case capture by value, since
// their parameters are gone by then.
const Case kCases[] = {
    {"LevelUp",
     [](Watch& setup) {
       const int level = setup.account.sCharacterData->Level;
       const cQuestBase& row =
           setup.Quest(UAT_CharacterLevelAchieve, 1, [&](const cQuestBase& row) { return row.PurposeCount > level; });
       setup.account.sCharacterData->Level = row.PurposeCount - 1;
       // The record of the highest level must follow the level set above. For a goal of 100 both
       // stand at 99 and gain 1; a record left at the seeded level would rise by the whole gap.
       rules::UpdateRecord(setup.account, RDT_Character_MaxLevel, row.PurposeCount - 1);
       setup.Record(RDT_Character_MaxLevel, 1);
       setup.account.sCharacterData->Exp = int64_t{1} << 60;
     },
     [](Play&) { Press(ReqCharLvUp{.Count = 1}); }},
    GoldUpgrade(eEffectType::ET_AttackPower, RDT_GoldGrowth_AttackPower),
    GoldUpgrade(eEffectType::ET_HitPoint, RDT_GoldGrowth_HitPoint),
    GoldUpgrade(eEffectType::ET_Defense, RDT_GoldGrowth_Defense),
    GoldUpgrade(eEffectType::ET_CriticalChance, RDT_GoldGrowth_CriticalChance),
    Enchant(eItemGroupType::IGT_Weapon, RDT_WeaponLevelCount_Total, UAT_WeaponLevelCount),
    Enchant(eItemGroupType::IGT_Vest, RDT_ArmorLevelCount_Total),
    Mount(eItemGroupType::IGT_Weapon, UAT_WeaponEquip, eEquipmentSlotType::EST_Weapon, eEquipmentSlotType::EST_Weapon),
    Mount(eItemGroupType::IGT_Vest, UAT_ArmorEquip, eEquipmentSlotType::EST_Vest, eEquipmentSlotType::EST_Goggles),
    Merge(eItemGroupType::IGT_Weapon, UAT_WeaponMergeCount),
    Merge(eItemGroupType::IGT_Vest, UAT_ArmorMergeCount),
    {"StatPoints",
     [](Watch& setup) {
       auto& status = setup.account.sCharacterData->Status;
       const cQuestBase& row = setup.Quest(UAT_CharacterGrowth, 1, [&](const cQuestBase& row) {
         return row.EffectType == eEffectType::ET_AttackPower;
       });
       // The stat is set one point below the goal whatever it was before, so the single point
       // spent reaches it.
       status[eEffectType::ET_AttackPower] = row.PurposeCount - 1;
       setup.account.sCharacterData->StatusPoint = 100;
     },
     [](Play&) { Press(ReqCharStatusUp{.EffectType = eEffectType::ET_AttackPower, .UsePoint = 1}); }},
    {"SkillGradeUp",
     [](Watch& setup) {
       const cQuestBase& row = setup.Quest(UAT_SkillGradeLevelAchieve, 1);
       auto skill = setup.account.FindSkill(row.SkillNumberIDX);
       // The seeded account may lack the skill that the quest names, so it is added, to have a
       // grade to set.
       if (!skill) {
         skill = std::make_shared<SkillData>(SkillData{.SkillIdx = row.SkillNumberIDX});
         setup.account.sSkillData.push_back(skill);
       }
       // This comes before GiveGradeCost, which prices the step from the present grade.
       skill->Grade = row.PurposeCount - 1;
       setup.Record(RDT_ActiveSkillGradeCount_Total, 1);
       GiveGradeCost(setup, row.SkillNumberIDX);
     },
     [](Play&) {
       // No filter narrowed the choice in the preparation, so a search by the action alone arrives
       // at the row that was opened there.
       const cQuestBase& row =
           *Tables().Quest_DataTable.QuestBase.Find(&cQuestBase::UserActionType, UAT_SkillGradeLevelAchieve);
       ASSERT_EQ(SkillInfoUI::AskUpgrade(row.SkillNumberIDX, nullptr), ErrorCode::Success);
     }},
    {"PetGradeUp",
     [](Watch& setup) {
       setup.Record(RDT_PetGradeUpCount_Total, 1);
       const auto& pet = setup.account.sPetData.front();
       pet->Amount = std::max(pet->Amount, 1);
       // The grade goes back to 0, and the material is given from the row of that same grade; the
       // two must agree for the upgrade to be payable.
       pet->Grade = 0;
       const cPetBase* row = rules::PetGradeRow(Tables(), pet->ItemType, 0);
       setup.Give(row->ConsumItemType, row->GradeUpPetPieceCost);
     },
     [](Play&) { ASSERT_EQ(PetInfoUI::AskGradeUp(Store().sPetData.front()->ItemType), ErrorCode::Success); }},
    {"PassiveSkillGradeUp",
     [](Watch& setup) {
       // Passive skills are the ones numbered above kLastActiveSkill. The search result is used
       // without a check, so the seeded account must own one. The action repeats the search on the
       // client and has to find the same skill.
       const auto skill = *std::ranges::find_if(setup.account.sSkillData, [](const auto& skill) {
         return static_cast<int>(skill->SkillIdx) > rules::kLastActiveSkill;
       });
       skill->Grade = 0;
       setup.Record(RDT_PassiveSkillGradeCount_Total, 1);
       GiveGradeCost(setup, skill->SkillIdx);
     },
     [](Play&) {
       const auto skill = *std::ranges::find_if(Store().sSkillData, [](const auto& skill) {
         return static_cast<int>(skill->SkillIdx) > rules::kLastActiveSkill;
       });
       ASSERT_EQ(SkillInfoUI::AskUpgrade(skill->SkillIdx, nullptr), ErrorCode::Success);
     }},
    {"LearnSkill",
     [](Watch& setup) {
       const cQuestBase& row = setup.Quest(UAT_SkillAchieve, 1);
       // The skill must not be owned, or there is nothing to learn. It leaves the decks too, so
       // that no preset names a skill that the account lacks.
       std::erase_if(setup.account.sSkillData,
                     [&](const auto& skill) { return skill->SkillIdx == row.SkillNumberIDX; });
       TakeOut(setup.account.MainStageData->SkillDeck, row.SkillNumberIDX);
     },
     [](Play& play) {
       const cQuestBase& row = play.Row();
       ASSERT_EQ(SkillInfoUI::AskAcquire(eSkillType::ST_Active, row.SkillNumberIDX, nullptr), ErrorCode::Success);
     }},
    {"SkillIntoDeck",
     [](Watch& setup) {
       const cQuestBase& row = setup.Quest(UAT_SkillEquip, 1);
       // The reverse of LearnSkill: the skill has to be owned, but in no preset, so that putting
       // it in is a change.
       if (!setup.account.FindSkill(row.SkillNumberIDX)) {
         setup.account.sSkillData.push_back(std::make_shared<SkillData>(SkillData{.SkillIdx = row.SkillNumberIDX}));
       }
       TakeOut(setup.account.MainStageData->SkillDeck, row.SkillNumberIDX);
     },
     [](Play& play) {
       const cQuestBase& row = play.Row();
       // The presets are copied, changed and then sent. The client's own deck is not edited here,
       // so it changes only through the account layer that is under test.
       std::vector<SkillDeck> presets = Store().MainStageData->SkillDeck;
       presets.at(static_cast<size_t>(Store().MainStageData->SkillDeckIdx)).Slot[0] = row.SkillNumberIDX;
       decks::SendSkillPresets(eKlvModeType::KMT_MainMode, Store().MainStageData->SkillDeckIdx, presets, {});
     }},
    {"Recruit",
     [](Watch& setup) {
       const cQuestBase& row = setup.Quest(UAT_CompanionAchieve, 1);
       std::erase_if(setup.account.sCompanionData,
                     [&](const auto& companion) { return companion->Type == row.CompanionType; });
       TakeOut(setup.account.MainStageData->CompanionDeck, row.CompanionType);
       // Each dungeon keeps companion presets of its own, so the main stage's deck is not the only
       // place to clear.
       for (auto& dungeon : setup.account.sDungeonData) TakeOut(dungeon->CompanionDeck, row.CompanionType);
     },
     [](Play& play) {
       const cQuestBase& row = play.Row();
       ASSERT_EQ(COMPANION_POPUP_UI_Panel_Script::AskAcquire(row.CompanionType, nullptr), ErrorCode::Success);
     }},
    {"CompanionLevelUp",
     [](Watch& setup) {
       const cQuestBase& row = setup.Quest(UAT_CompanionLevelAchieve, 1);
       // The seeded account must already own this companion, as the entry is used without a check.
       setup.account.FindCompanion(row.CompanionType)->Level = row.PurposeCount - 1;
       setup.Give(eItemType::IT_Growthstone, int64_t{1} << 40);
     },
     [](Play& play) {
       const cQuestBase& row = play.Row();
       Press(ReqCompanionLvUp{.CompanionType = row.CompanionType, .Count = 1});
     }},
    {"Summon",
     [](Watch& setup) {
       const auto record = rules::SummonRecord(setup.account, eSummonSystemType::SST_Weapon);
       // The size of a summon depends on the summon level, so it is read from the tables. An
       // option of 10 makes the quest expect 10, and the action asks for the same number through
       // the watched amount.
       const int amount =
           rules::SummonOptions(Tables(), eSummonSystemType::SST_Weapon, record->Level).front()->SummonAmount;
       setup.Quest(UAT_SummonCount, amount, [](const cQuestBase& row) {
         return OfRepeat(row) && row.SummonSystemType == eSummonSystemType::SST_Weapon;
       });
       setup.Give(eItemType::IT_Dia, int64_t{1} << 30);
     },
     [](Play& play) {
       ASSERT_EQ(SummonBoxVC::AskSummon(eSummonSystemType::SST_Weapon, play.moves.front().by, nullptr),
                 ErrorCode::Success);
     }},
    {"OptionReroll",
     [](Watch& setup) {
       setup.Quest(UAT_RandomOptionConversion, 1);
       setup.Give(eItemType::IT_Conversionstone, int64_t{1} << 30);
     },
     [](Play&) { ASSERT_EQ(account::AskReroll(Rerollable()), ErrorCode::Success); }},
    {"PetIntoDeck",
     [](Watch& setup) {
       setup.Quest(UAT_PetEquip, 1);
       // All the slots of all the presets are emptied, so the first pet cannot already be in the
       // deck when the action puts it there.
       for (auto& deck : setup.account.sPlayerData->PetDeck) std::ranges::fill(deck.Slot, eItemType::IT_None);
     },
     [](Play&) {
       std::vector<PetDeck> presets = Store().sPlayerData->PetDeck;
       presets.at(static_cast<size_t>(Store().sPlayerData->PetDeckIdx)).Slot[0] = Store().sPetData.front()->ItemType;
       decks::SendPetPresets(Store().sPlayerData->PetDeckIdx, presets, {});
     }},
    {"MainStageFirstClear",
     [](Watch& setup) {
       const int best = setup.account.MainStageData->MaxClearId;
       const cQuestBase& row = setup.Quest(UAT_StageClear, 1, [&](const cQuestBase& row) {
         // Passing over main quests leaves the seeded main quest in hand, because Watch::Quest
         // replaces it only for a row of that group.
         return row.KlvModeType == eKlvModeType::KMT_MainMode && row.PurposeCount > best && !OfMain(row);
       });
       // The best stage, the stage last played and the record are moved together. For a goal of
       // 300 the best and the record become 299 and stage 300 is fought, so the quest and the
       // record gain 1 each.
       setup.account.MainStageData->MaxClearId = row.PurposeCount - 1;
       setup.account.MainStageData->LastPlayId = row.PurposeCount;
       rules::UpdateRecord(setup.account, RDT_MainStage_MaxClearStage, row.PurposeCount - 1);
       // The same win is counted by a second quest, which counts clears.
       setup.Quest(UAT_MainStage_RepeatClearStage, 1, OfRepeat);
       setup.Record(RDT_MainStage_MaxClearStage, 1);
       setup.account.MainStageData->IsBreakThrough = true;
     },
     [](Play& play) { Fight(play, eKlvModeType::KMT_MainMode, Store().MainStageData->MaxClearId + 1); }},
    DungeonClear(eKlvModeType::KMT_VovMineDungeon, RDT_MVovMineDungeon_MaxClearStage),
    DungeonClear(eKlvModeType::KMT_PetDungeon, RDT_PetDungeon_MaxClearStage),
    DungeonClear(eKlvModeType::KMT_ResearchCenterDungeon, RDT_ResearchCenterDungeon_MaxClearStage),
    DungeonClear(eKlvModeType::KMT_UnjuHeavyIndustryDungeon, RDT_UnjuHeavyIndustryDungeon_MaxClearStage),
    {"UpgradeDungeonClear",
     [](Watch& setup) {
       const cQuestBase& row = setup.Quest(UAT_StageClear, 1, [](const cQuestBase& row) {
         return row.KlvModeType == eKlvModeType::KMT_UpgradeDungeon;
       });
       const auto dungeon = setup.account.FindDungeon(eKlvModeType::KMT_UpgradeDungeon);
       // The best stage is set just below the goal, even where that lowers it, so the goal is the
       // next stage to fight.
       dungeon->MaxClearId = row.PurposeCount - 1;
       GiveTickets(setup);
     },
     [](Play& play) { Fight(play, eKlvModeType::KMT_UpgradeDungeon, play.Row().PurposeCount); }},
    {"AndroidRun",
     [](Watch& setup) {
       setup.Quest(UAT_AndroidDungeonKillCount, 1);
       GiveTickets(setup);
     },
     [](Play& play) {
       // The run's streak reaches the quest's count on its first step, whose count goes on from where it starts.
       const cAndroidDungeon* first = rules::AndroidRow(Tables(), rules::AndroidStartStage(Tables(), Store()));
       const int streak = play.Row().PurposeCount;
       // The run has to end within its first step. With a start of 20 kills, a streak of 30 and a
       // clear at 100, the run reports 50 kills and a streak of 30.
       ASSERT_LE(first->MonsterStartKill + streak, first->ClearConditionKill);
       Fight(play, eKlvModeType::KMT_AndroidDungeon, 0, first->MonsterStartKill + streak, streak);
     }},
    {"ArenaBattle",
     [](Watch& setup) {
       setup.Record(RDT_Arena_MaxPlayCount, 1);
       const cBattlePointGet& points = *Tables().Arena_DataTable.BattlePointGet.begin();
       // The quest shows the arena points as a total, not the points won. Opened at 0 it gains the
       // whole sum: a start of 1000 and a win of 20 make 1020. The filter takes a quest whose goal
       // lies above that sum.
       setup.Quest(UAT_ArenaPointAchieve, points.StartBattlePoint + points.WinBattlePoint, [&](const cQuestBase& row) {
         return row.RepeatCount > points.StartBattlePoint + points.WinBattlePoint;
       });
       setup.Give(eItemType::IT_ArenaEntryTicket, 5);
     },
     [](Play& play) {
       // The same first row as in the preparation. Another difficulty could pay other points than
       // the case expects.
       const auto difficulty = Tables().Arena_DataTable.BattlePointGet.begin()->ArenaDifficultyLevelType;
       DataModelManager::Instance().UpdateArenaInfo();
       play.wait(3);
       ASSERT_EQ(Network_Example_Script::Send_ArenaStart(difficulty, {}), ErrorCode::Success);
       // The result is sent after the time limit has run out, with ten seconds to spare.
       play.wait(GameConst::ARENA_TIME_LIMIT + 10);
       Network_Example_Script::Send_ArenaResult(true);
     }},
    {"PlayAMinute",
     [](Watch& setup) {
       setup.Quest(UAT_PlayTime, 1,
                   [](const cQuestBase& row) { return row.QuestGroupType == eQuestGroupType::QGT_DailyQuest; });
     },
     [](Play& play) {
       // One whole minute and a second over, well short of two, so the count can rise only by 1.
       play.wait(61);
       Network_Example_Script::Send_Ping();
     }},
    {"GuildResearch",
     [](Watch& setup) {
       setup.Quest(UAT_ResearchLvUp, 1);
       setup.Give(eItemType::IT_ResearchBook, 10'000);
     },
     [](Play&) {
       DataModelManager::Instance().SendResearch(eResearchSystemType::RST_GuildResearch);
       ASSERT_EQ(GuildResearchPage::AskLevelUp(nullptr), ErrorCode::Success);
     },
     Progress::Late, true},
    {"WatchAnAdvert", [](Watch& setup) { setup.Quest(UAT_ViewAdsCount, 1); },
     [](Play&) {
       static Screen screen;
       const cShopGoods* goods =
           Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsSaleType, eGoodsSaleType::GST_Ads);
       ShopDataModel::instance().BuyItem(goods->GoodsIDX, 1, &screen);
     }},
    {"NewDay",
     [](Watch& setup) {
       setup.Quest(UAT_DailyLoginCount, 1,
                   [](const cQuestBase& row) { return row.QuestGroupType == eQuestGroupType::QGT_DailyQuest; });
       // Marks the entry that Quest has just added. A count of 1 that starts again and counts once
       // ends at 1: the difference would be 0, while the final value is the 1 expected.
       setup.moves.back().afresh = true;
     },
     [](Play& play) { play.wait(30 * 60); }, Progress::Late, false, DateTime(2030, 3, 4, 14, 50, 0)},
    Completion(UAT_DailyQuestCompleteCount, UAT_ViewAdsCount),
    Completion(UAT_GuideQuestCompleteCount, UAT_ArmorEquip),
    {"RelicUpgrade",
     [](Watch& setup) {
       // The 0 only holds the place: the action writes the number of attempts here. It has to be
       // the first entry, as the action reaches it through front().
       setup.Quest(UAT_RelicLevelCount, 0);
       setup.Record(RDT_RelicLevelCount_Total, 1);
       setup.account.sRelicData[Tables().Relic_DataTable.RelicDisplay.begin()->EffectType] = 0;
       setup.Give(eItemType::IT_Dia, int64_t{1} << 30);
       for (const cRelicLevelup& row : Tables().Relic_DataTable.RelicLevelup) setup.Give(row.ConsumableItem, 1'000'000);
     },
     [](Play& play) {
       const eEffectType relic = Tables().Relic_DataTable.RelicDisplay.begin()->EffectType;
       const int level = rules::LevelOf(Store().sRelicData, relic).value_or(0);
       // An upgrade can fail, so it is tried until the level rises. The quest counts attempts and
       // the record counts promotions: success at the third try expects 3 and 1. The limit keeps a
       // relic that never rises from looping without end.
       for (int attempt = 1; attempt <= 200; ++attempt) {
         ASSERT_EQ(account::AskRelicLvUp(rules::Relics(), relic), ErrorCode::Success);
         // The answer needs some frames to reach the client's copy, and the level is read from
         // that copy below.
         play.wait(3);
         play.moves.front().by = attempt;
         if (rules::LevelOf(Store().sRelicData, relic).value_or(0) > level) return;
       }
       FAIL() << "never promoted";
     }},
    {"VovCrystalUpgrade",
     [](Watch& setup) {
       setup.Quest(UAT_VovCrystalLevelAchieve, 1);
       // The other crystals stand a level above the vov crystal, which may then rise.
       for (auto& [crystal, level] : setup.account.sVurAvuriData->Crystal) {
         level = crystal == eCrystalType::PCT_VovCrystal ? 0 : 1;
       }
       setup.Give(rules::CrystalMaterial(eCrystalType::PCT_VovCrystal), 1'000'000);
     },
     [](Play& play) {
       // Here the quest counts the level reached and not the tries, so the expected amount stays 1
       // however many attempts it takes.
       for (int attempt = 1; attempt <= 200; ++attempt) {
         ASSERT_EQ(VURAVURI_UPGRADE_Panel_Script::AskUpgrade(eCrystalType::PCT_VovCrystal, nullptr),
                   ErrorCode::Success);
         play.wait(3);
         if (Store().sVurAvuriData->Crystal.ValueOr(eCrystalType::PCT_VovCrystal) > 0) return;
       }
       FAIL() << "never promoted";
     }},
};

// GoogleTest finds this function through the namespace of Case and prints the name. Without it a
// parameter would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// One case played on an account of a server of its own, through the client's account layer.
class Live : public Tracked {
 public:
  explicit Live(const Case& played) : played(played), engine({.virtual_start = played.start}) {
    host->conditions.clock_tolerance = {};
    // The server's clock is set to the instant at which the engine starts, so both sides agree on
    // the time from the first request on.
    host.utc_now = played.start;
    protocol::hooks::popups::ErrorNotice.Bind(this, [this](ErrorCode code) {
      if (code != ErrorCode::Success) refusals.push_back(EnumName(code));
    });
    id = server::SeedAccount(*host.server, "guest", played.progress);
    // The account is prepared before the client enters, so the client loads the prepared state and
    // both sides start from the same counters.
    server::EditAccount(*host.server, id, [this](rules::Account& account) {
      Watch setup(account);
      // The constructor's parameter hides the member of the same name and is not captured, so the
      // member has to be named through this.
      this->played.prepare(setup);
      moves = setup.moves;
    });
    if (played.in_guild) server::SetGuild(*host.server, id, 1);
    live::Enter(host, engine, kFrames);
    // Needed by the case that watches an advert; it comes after the entry and before any action.
    AD_MAX_Script::i().ADMAX_Init();
    if (played.in_guild) GuildDataModel::instance().SendMyGuildData(false);
    live::Run(host, engine, kFrames);
  }

  // Plays the case, and expects each watched counter to have moved by its amount on both sides.
  void Check() {
    const rules::Account server_before = OnServer();
    std::vector<int64_t> client_before, before;
    // Both sides are read before the action, into lists that run parallel to the watched ones.
    for (const Moves& m : moves) {
      client_before.push_back(Read(Store(), m));
      before.push_back(Read(server_before, m));
    }
    // Time passes at four frames a second, rounded up: 61 seconds are 244 frames, and a fraction
    // of a frame still runs one.
    Play play{moves, [this](double seconds) { live::Run(host, engine, static_cast<int>(std::ceil(seconds * 4))); }};
    played.act(play);
    // Lets the answers to the last requests arrive before either side is read again.
    live::Run(host, engine, kFrames);
    const rules::Account server_after = OnServer();
    for (size_t i = 0; i < moves.size(); ++i) {
      SCOPED_TRACE(moves[i].type);
      const Moves& m = moves[i];
      // The change is compared exactly, so a counter that moves twice fails just as one that does
      // not move. A count from 5 to 6 passes for an amount of 1.
      EXPECT_EQ(Read(Store(), m) - (m.afresh ? 0 : client_before[i]), m.by) << "on the client";
      EXPECT_EQ(Read(server_after, m) - (m.afresh ? 0 : before[i]), m.by) << "on the server";
    }
  }

  // Builds a separate account from a snapshot at each call, so the state taken before the action
  // is not altered by it.
  rules::Account OnServer() { return rules::Account(*server::ReadSnapshot(*host.server, id)); }

  // Three seconds at the four frames a second that wait uses.
  static constexpr int kFrames = 12;
  // Held by reference, so the case must outlive the game. The parameter list and the vector of
  // claims both do.
  const Case& played;
  server::TestServer host;
  Engine engine;
  uint64_t id = 0;
  std::vector<Moves> moves;
  // Filled by the error popup while the game runs. The counter test wants it empty at the end; the
  // claim test does not look at it, because a repeated claim may be refused.
  std::vector<std::string> refusals;
  // Declared last, so it is in place before the constructor's body runs and is gone before the
  // engine and the server are taken down. An error logged in between fails the test.
  ScopedLogSink quiet{[](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ADD_FAILURE() << line;
  }};
};

class Counters : public testing::TestWithParam<Case> {};

TEST_P(Counters, MoveByWhatTheActionCounts) {
  Live game(GetParam());
  game.Check();
  // Catches a request that was refused although the counters came out right.
  EXPECT_THAT(game.refusals, testing::IsEmpty());
}

// GoogleTest builds the test names from these, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Actions, Counters, testing::ValuesIn(kCases), [](const auto& row) { return row.param.name; });

// The types that the cases watch, found by setting each case up on an account of its own.
std::set<std::string> Watched() {
  std::set<std::string> watched;
  for (const Case& c : kCases) {
    // A new server for each case, so that no preparation sees what another one changed. No client
    // is started, since only the expectations are wanted.
    server::TestServer host;
    const uint64_t id = server::SeedAccount(*host.server, "guest", c.progress);
    server::EditAccount(*host.server, id, [&](rules::Account& account) {
      Watch setup(account);
      c.prepare(setup);
      // Collected inside the callback, as the Watch ends with it.
      for (const Moves& m : setup.moves) watched.insert(m.type);
    });
  }
  return watched;
}

TEST(Counters, EveryTypeThatTheTablesUseHasACase) {
  std::set<std::string> used;
  const auto& quests = DataTables::BuiltIn().Quest_DataTable;
  for (const cQuestBase& row : quests.QuestBase) {
    // UAT_None and RDT_None mark a row that uses no such counter, so they ask for no case.
    if (row.UserActionType != UAT_None) used.insert(EnumName(row.UserActionType));
    if (row.RecordDataUseType != RDT_None) used.insert(EnumName(row.RecordDataUseType));
  }
  for (const cAchievementBase& row : quests.AchievementBase) used.insert(EnumName(row.RecordDataUseType));
  std::vector<std::string> missing;
  // Both sets are sorted in the same order, which set_difference requires. Only one direction is
  // checked: a case for a counter that the tables do not use is no failure.
  std::ranges::set_difference(used, Watched(), std::back_inserter(missing));
  EXPECT_THAT(missing, testing::IsEmpty()) << "used by a quest or an achievement, and moved by no case";
}

}  // namespace

namespace {

// Expects the items of a reward row to be paid.
void WatchReward(Watch& setup, int reward) {
  const cFixReward* row = Tables().Reward_DataTable.FixReward.Find(&cFixReward::RewardIDX, reward);
  ASSERT_NE(row, nullptr) << "reward " << reward;
  for (const ItemCount& item : row->RewardItem) {
    // Reward rows may have unused places, which hold no item or a count of zero.
    if (item.Item == eItemType::IT_None || item.Count == 0) continue;
    // An owned keepsake would read 1 before and after the claim. Removing it lets the payment show
    // as a step from 0 to 1.
    for (auto* owned : Keepsakes(setup.account))
      std::erase_if(*owned, [&](const auto& kept) { return kept->ItemType == item.Item; });
    const auto same = std::ranges::find(setup.moves, item.Item, &Moves::item);
    // An item paid by two places, or by the quest's row and the advert's, becomes one entry: 100
    // and 50 expect 150. Two entries would each see the change of 150 and fail.
    if (same != setup.moves.end()) {
      same->by += item.Count;
    } else {
      setup.moves.push_back({.type = EnumName(item.Item), .item = item.Item, .by = item.Count});
    }
  }
}

// The first quest of a group, waiting for its claim, which its screen asks for twice.
Case QuestClaim(const cQuestBase& quest) {
  // Only the number is captured, and both functions look the row up again when they run.
  const int id = quest.QuestIDX;
  const bool guild = quest.QuestGroupType == eQuestGroupType::QGT_GuildQuest;
  return {EnumName(quest.QuestGroupType),
          [id](Watch& setup) {
            const cQuestBase& row = *rules::QuestRow(Tables(), id);
            setup.Quest(row.UserActionType, 0, [id](const cQuestBase& other) { return other.QuestIDX == id; });
            // Opening the quest also added an expectation on its count. It is dropped before the
            // rewards are added, so that only paid items are compared.
            setup.moves.clear();
            Achieve(setup, row);
            for (const cPassSystemAttribute& pass : Tables().Quest_DataTable.PassSystemAttribute) {
              // A quest of a paid pass needs the pass, so the goods that open its group are
              // entered as bought once.
              if (pass.PaidQuestGroupType == row.QuestGroupType) {
                setup.account.sBuyGoodsHistory.push_back(
                    std::make_shared<BuyGoodsHistory>(BuyGoodsHistory{.GoodsIdx = pass.GoodsIDX, .BuyCount = 1}));
              }
            }
            // A guide quest belongs to a day, and the attendance is raised to that day if it is
            // behind. Other quests have no guide row.
            if (const cGuideQuestBase* guide = rules::GuideRow(Tables(), id)) {
              setup.account.sAttendanceCount = std::max(setup.account.sAttendanceCount, guide->GuideQuestDays);
            }
            WatchReward(setup, row.RewardIDX);
            // A daily quest's second claim is its advert's, which this account has no need to watch.
            if (row.AdsRewardIDX != 0) WatchReward(setup, row.AdsRewardIDX);
          },
          [id](Play& play) {
            // Three asks cover the quest's reward and, where there is one, the advert's. An ask
            // beyond those must pay nothing, or the amounts would exceed the expected sums.
            for (int ask = 0; ask < 3; ++ask) {
              ClaimOnItsScreen(id);
              play.wait(3);
            }
          },
          Progress::Late, guild};
}

// The first step of an achievement group, its record just reached, claimed twice from the screen that shows it.
Case AchievementClaim(const cAchievementBase& first) {
  const int group = first.AchievementGroupIDX;
  return {"Achievements" + std::to_string(group),
          [group](Watch& setup) {
            const cAchievementBase& step = *rules::AchievementRow(Tables(), group, 1);
            const auto record =
                rules::FindOrAdd(setup.account.sQuestData->RecordInfo, &RecordInfo::RecordType, step.RecordDataUseType);
            // Just enough for the first step, so that the second ask finds nothing more to claim.
            record->Count = step.PurposeCount;
            // Removing the group's entry puts it back before its first step, whatever the seeded
            // account had claimed.
            std::erase_if(setup.account.sQuestData->AchievementInfo,
                          [group](const auto& entry) { return entry->GroupIdx == group; });
            WatchReward(setup, step.RewardIDX);
          },
          [group, tech = first.DisplayPosition != 0](Play& play) {
            for (int ask = 0; ask < 2; ++ask) {
              // The display position decides which of the two screens shows the group, and the
              // claim goes through that screen's own request.
              if (tech) {
                Tech_Quest_Panel_Script::AskClaim({group}, nullptr);
              } else {
                Quest_UI_Panel_Script::AskAchievements({group}, nullptr);
              }
              play.wait(3);
            }
          }};
}

// One row of each group of quests and achievements pays what its reward row says, once, on both sides.
TEST(QuestClaims, AClaimedStepPaysItsRowOnce) {
  std::vector<Case> claims;
  std::set<eQuestGroupType> quest_groups;
  for (const cQuestBase& row : Tables().Quest_DataTable.QuestBase) {
    // The insertion succeeds only for a group not met before, so each group gives one claim, from
    // its first row in the table.
    if (quest_groups.insert(row.QuestGroupType).second) claims.push_back(QuestClaim(row));
  }
  std::set<int> achievement_groups;
  for (const cAchievementBase& row : Tables().Quest_DataTable.AchievementBase) {
    if (achievement_groups.insert(row.AchievementGroupIDX).second) claims.push_back(AchievementClaim(row));
  }
  // The list is complete before the first game starts. That matters because a game keeps a
  // reference into it, which a growing vector could invalidate.
  for (const Case& claim : claims) {
    SCOPED_TRACE(claim.name);
    Live game(claim);
    // Without entries Check would compare nothing and pass. A failure here ends the whole test, so
    // the remaining claims are not played.
    ASSERT_FALSE(game.moves.empty()) << "a claim that pays nothing";
    game.Check();
  }
}

}  // namespace
