#include <gtest/gtest.h>

#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "battle/battle_game.h"
#include "battle/fighters/companion/companion.h"
#include "battle/fighters/pet.h"
#include "battle/view/damage_numbers.h"
#include "battle/view/hero_clearance.h"
#include "engine/animation/particles.h"
#include "engine/audio/audio.h"
#include "engine/draw/screen.h"
#include "engine/world/camera.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/step_order.h"
#include "stats/hero.h"
#include "ui/hooks.h"
#include "ui/hub/ui_manager.h"

namespace {

using enum eKlvModeType;
using enum SKILL_CHAR_TYPE;
using server::Progress;

CompanionSet DeckOf(std::initializer_list<eCompanionType> types) {
  CompanionSet deck;
  for (const eCompanionType type : types) deck.push_back(std::make_shared<CompanionData>(CompanionData{.Type = type}));
  return deck;
}

// Every part of the battle that takes steps has its place in the battle's one order, below the scene's, so that no
// part steps where only the moment it was made or switched on puts it: here a dungeon's, with companions, a pet and
// shots, whose mode was switched on after the fighters were made.
TEST(StepOrder, EveryPartOfTheBattleThatStepsHasItsPlace) {
  BattleGame game(Progress::Late);
  BattleGame::StartMode(KMT_PetDungeon, 1);
  game.UntilState(RUN_STATE::GAME_PLAY);
  game.Wait(3);
  int stepping = 0;
  for (const Node* node : BattleGame::hub().node()->Subtree()) {
    for (const auto& component : node->components()) {
      if (!component->stepped()) continue;
      ++stepping;
      EXPECT_LT(component->StepOrder(), StepOrder(SceneStep::kHub)) << component->Describe();
    }
  }
  EXPECT_GT(stepping, 20) << "the hub, the mode, the fighters' parts and their shots";
}

TEST(Registry, AWalkSurvivesChangesToIt) {
  struct Fighter : Tracked {
    int id;
  };
  std::array<Fighter, 5> fighters{};
  Registry<Fighter> registry;
  for (int id = 0; id < 5; ++id) fighters[id].id = id;
  for (int id = 0; id < 4; ++id) registry.Add(id, &fighters[id]);

  std::vector<int> seen;
  for (const Fighter* fighter : registry) {
    seen.push_back(fighter->id);
    if (fighter->id != 1) continue;
    for (const int key : {0, 1, 2}) registry.erase(key);
    registry.Add(4, &fighters[4]);
  }
  EXPECT_EQ(seen, (std::vector{0, 1, 3, 4}));
}

// The boot flow can ask to enter again after an entry has been answered, as when a later step of the title fails.
// The reply is stored as the account, so the hero is counted from it again.
TEST(EnterGame, AnEntryAnsweredAgainCountsTheHeroFromTheNewReply) {
  BattleGame game(Progress::Mid);
  New_Attribute_Script& stats = New_Attribute_Script::instance();
  ASSERT_TRUE(stats.Ready);
  const BigInteger before = stats.PLS_FinalDamage;
  game.EditServerAccount([](rules::Account& account) { account.sStatGrowthData[eEffectType::ET_AttackPower] += 50; });
  bool answered = false;
  DataModelManager::Instance().SendEnterGame({&game, [&answered](ErrorCode) { answered = true; }}, true);
  game.Until([&answered] { return answered; }, 5, "the second entry");
  EXPECT_GT(stats.PLS_FinalDamage, before);
}

TEST(DungeonIntro, IgnoresDeckChangesAndEndsWhenTheMainStageStarts) {
  BattleGame game(Progress::Late);
  bool hud_shown = true;
  game.events().ModeCinematic_UI.Bind(&game, [&](bool shown) { hud_shown = shown; });
  SaveData_Script::Save_Data().Show_Dungeon_Intro = true;

  for (const eKlvModeType mode :
       {KMT_AndroidDungeon, KMT_VovMineDungeon, KMT_MachineDungeon, KMT_PetDungeon, KMT_ResearchCenterDungeon,
        KMT_UpgradeDungeon, KMT_UnjuHeavyIndustryDungeon, KMT_GuildBossDungeon}) {
    game.StartMode(mode, 1);
    game.events().OnChange_SkillDeck();
    game.events().OnChange_CompanionDeck(mode);
    game.events().OnChange_PetDeck();
    game.events().OnExit_Dungeon();
    game.Wait(3);
    game.Draw();
    EXPECT_FALSE(hud_shown);
    EXPECT_FALSE(game.TextOf("Title_Text").empty());
    EXPECT_TRUE(game.hub().Friendly_Common_Script.empty());
  }

  game.events().On_Change_Mode_MainStage();
  EXPECT_TRUE(hud_shown);
  game.Wait(5);
  EXPECT_EQ(game.hub().GamePlay_State, GAMEPLAY_STATE::MAINSTAGE_MODE);
  EXPECT_EQ(game.Find("Skip_Button"), nullptr);
}

TEST(DungeonIntro, PlaysOnceADayAndStartsItsDungeonWhenSkipped) {
  BattleGame game(Progress::Late);
  SaveData_Script::Save_Data().Show_Dungeon_Intro = true;
  game.StartMode(KMT_MachineDungeon, 1);
  game.Wait(1);
  EXPECT_EQ(game.hub().GamePlay_State, GAMEPLAY_STATE::DUNGEON_INTRO_MACHINE);

  game.Tap("Skip_Button");
  game.Step(2);
  EXPECT_EQ(game.hub().GamePlay_State, GAMEPLAY_STATE::MACHINE_MODE);
  EXPECT_EQ(game.hub().Friendly_Common_Script.size(), 6u);

  game.StartMode(KMT_MachineDungeon, 2);
  EXPECT_EQ(game.hub().GamePlay_State, GAMEPLAY_STATE::MACHINE_MODE);
}

// With intros off a dungeon starts at once, the HUD never hides, and its intro still counts as seen for the day.
// Giving the run up fades the screen out half a second later, and only once; a fade-in cancels a pending fade-out.
TEST(DungeonStart, WithoutAnIntroAndLeftFadesOutHalfASecondLater) {
  BattleGame game(Progress::Late);
  int hud_hidden = 0;
  int fade_outs = 0;
  game.events().ModeCinematic_UI.Bind(&game, [&](bool shown) { hud_hidden += shown ? 0 : 1; });
  game.events().Dungeon_Fade_Out_Delegate_UI.Bind(&game, [&] { ++fade_outs; });
  game.StartMode(KMT_MachineDungeon, 1);
  EXPECT_EQ(game.hub().GamePlay_State, GAMEPLAY_STATE::MACHINE_MODE);
  EXPECT_EQ(hud_hidden, 0);
  EXPECT_TRUE(DungeonDataModel::instance().GetDungeonIntro(KMT_MachineDungeon));

  game.UntilState(RUN_STATE::GAME_PLAY);
  game.events().OnExit_Dungeon();
  game.Wait(0.4);
  EXPECT_EQ(fade_outs, 0);
  game.Wait(0.2);
  EXPECT_EQ(fade_outs, 1);
  game.events().OnExit_Dungeon();
  game.Wait(1);
  EXPECT_EQ(fade_outs, 1);

  game.hub().Dungeon_FadeOut_Start(1);
  game.hub().Dungeon_FadeIn_Start();
  game.Wait(2);
  EXPECT_EQ(fade_outs, 1);
}
// Each sound of an intro moves one step a frame: it is first heard on the intro's second frame.
TEST(DungeonIntro, HearsItsFirstSoundOnItsSecondFrame) {
  BattleGame game(Progress::Late);
  SaveData_Script::Save_Data().Show_Dungeon_Intro = true;
  const Sound* alarm = Audio::Get().Find("14_Sound_File/SE/Sound_Intro_Alarm");
  ASSERT_NE(alarm, nullptr);
  game.StartMode(KMT_MachineDungeon, 1);
  ASSERT_EQ(game.hub().GamePlay_State, GAMEPLAY_STATE::DUNGEON_INTRO_MACHINE);
  game.Step(1);
  EXPECT_NE(Audio::Get().last_effect(), alarm);
  game.Step(1);
  EXPECT_EQ(Audio::Get().last_effect(), alarm);
}

TEST(Roster, ADeckChangeLeavesOnlyTheNewCompanionsAsTargets) {
  using enum eCompanionType;
  BattleGame game(Progress::Late);
  ASSERT_EQ(game.hub().Friendly_Common_Script.size(), 6u);
  const Ref<FRIEND_Script> leaver = game.hub().Friend_Script_Return(4);

  game.events().CompanionChange_Gameplay(DeckOf({CT_None, CT_Mina}));
  EXPECT_EQ(game.hub().Friendly_Common_Script.size(), 2u);
  EXPECT_EQ(game.hub().Friendly_Common_Script.Find(2), game.hub().Friend_Script_Return(1)->My_Common_Script);
  game.Until([&] { return !leaver; }, 5, "the companion to leave");
}

TEST(Companions, TakeTurnsFromTheLowestReadySlot) {
  using enum eCompanionType;
  BattleGame game(Progress::Late);
  GAMEPLAY_Script& hub = game.hub();
  game.events().CompanionChange_Gameplay(DeckOf({CT_Andy, CT_None, CT_Mina}));
  hub.Friend_Skill_CoolTime_Zero();
  hub.party(Side::Player).Friend_Slot_Skill_Time_MAX[0] = 10;
  EXPECT_EQ(hub.Friend_Skill_CoolTime(FRIEND, 0), 0);
  EXPECT_GT(hub.Friend_Skill_CoolTime(FRIEND, 2), 0);

  hub.Friend_Skill_Use(FRIEND, 0);
  hub.Friend_Global_Skill_Time_Start(FRIEND);
  EXPECT_EQ(hub.Friend_Skill_CoolTime(FRIEND, 0), New_Attribute_Script::instance().Return_Companion_SkillCooldown(10));
  EXPECT_EQ(hub.Friend_Skill_CoolTime(FRIEND, 2), 0);
  EXPECT_FALSE(hub.Friend_Global_Skill_Time_Check(FRIEND));
  EXPECT_TRUE(hub.Friend_Global_Skill_Time_Check(PVP_FRIEND));
}

TEST(Companions, ABuffRunsOnceForItsOwnSide) {
  BattleGame game;
  GAMEPLAY_Script& hub = game.hub();
  std::string shown;
  game.events().Debuff_On_Critical_UI_Delegate.Bind(&game, [&] { shown += "on "; });
  game.events().Debuff_Off_Critical_UI_Delegate.Bind(&game, [&] { shown += "off "; });
  cDebuff buff{.DebuffType = eDebuffType::DT_Critical, .Duration = 1, .Figures = 0.5f};

  hub.Friend_Buff_Start(PVP_FRIEND, buff);
  EXPECT_FALSE(hub.Friend_Buff_Critical_Check(PLAYER));
  EXPECT_TRUE(hub.Friend_Buff_Critical_Check(GROWTH_PLAYER));
  hub.Friend_Buff_Start(FRIEND, buff);
  game.Wait(0.8);
  buff.Figures = 9;
  hub.Friend_Buff_Start(FRIEND, buff);
  EXPECT_TRUE(hub.Friend_Buff_Critical_Check(PLAYER));
  EXPECT_TRUE(New_Attribute_Script::instance().CriticalBuff);
  EXPECT_EQ(New_Attribute_Script::instance().Edward_Critical_Buff, 0.5f);

  game.Wait(0.3);
  EXPECT_FALSE(hub.Friend_Buff_Critical_Check(FRIEND));
  EXPECT_FALSE(New_Attribute_Script::instance().CriticalBuff);
  EXPECT_EQ(shown, "on off ");
}

TEST(Companions, TheHerosPassivesSpeedThemUpAndShortenTheirCooldowns) {
  BattleGame game(Progress::Late);
  GAMEPLAY_Script& hub = game.hub();
  auto& cooldowns = hub.party(Side::Player).Friend_Slot_Skill_Time;
  cooldowns = {10};
  for (int roll = 0; roll < 200; ++roll) {
    hub.Player_Passive_901_Check(PLAYER);
    if (cooldowns[0] == 10) hub.Player_Passive_902_Check(PLAYER);
  }
  EXPECT_LT(cooldowns[0], 10);
  EXPECT_GT(cooldowns[0], 0);
  EXPECT_GT(hub.Player_Passive_901_AniSpeed(FRIEND), 0);
  EXPECT_FALSE(hub.Player_Passive_901_AttackPower(PVP_FRIEND));

  game.events().On_Change_Mode_MainStage();
  EXPECT_EQ(hub.Player_Passive_901_AniSpeed(FRIEND), 0);
}

TEST(BattleCamera, KeepsTheHeroInViewAtAnySavedZoomAndBesideThePanel) {
  BattleGame game;
  CAMERA_MOVE_Script& rig = *game.hub().Camera_Move_Script;
  const auto settle = [&](int zoom, bool panel) {
    game.events().OnChange_CameraAngle(zoom);
    rig.UI_View_Check = panel;
    game.Wait(2);
    const Vec2 hero = rig.GamePlay_Camera->ToScreen(game.hero().position());
    EXPECT_TRUE((Rect{200, 300, panel ? 700.f : 1300.f, 600}.Contains(hero))) << hero.x << ", " << hero.y;
    return rig.GamePlay_Camera->field_of_view;
  };
  EXPECT_NEAR(settle(-4, false), settle(1, false), 0.01);
  EXPECT_NEAR(settle(9, false), settle(3, false), 0.01);
  settle(1, true);
  rig.UI_View_Check = false;

  // A dash far ahead: the hero stays on the screen in every frame of it.
  for (int frame = 0; frame < 40; ++frame) {
    game.hero().node()->SetPosition(game.hero().position() + Vec3{0, 0, 1.5f});
    game.Step();
    const Vec2 hero = rig.GamePlay_Camera->ToScreen(game.hero().position());
    EXPECT_TRUE((Rect{200, 250, 1400, 700}.Contains(hero))) << "frame " << frame << ": " << hero.x << ", " << hero.y;
  }

  UI_Manager_Script::instance().Powersavemode = true;
  game.Step();
  EXPECT_FALSE(rig.GamePlay_Camera->enabled());
}

TEST(DamageNumbers, PushEachOtherUpAndAreCappedOldestFirst) {
  BattleGame game;
  const OPTIMIZE_PLAY_Script& budgets = *game.hub().Optimize_Play_Script;
  const auto new_panel = [&game] {
    auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
    panel->Damage_Num_Init(&game.hub(), panel->node());
    return panel;
  };
  const auto show = [](DAMAGE_NUM_Script* panel, DAMAGE_NUM_KIND kind) {
    panel->Damage_Hit_View(12345, kind, DAMAGE_DEBUFF_ADD_Kind::Bleeding, DAMAGE_PLAYER_TYPE::ENEMY);
  };

  DAMAGE_NUM_Script* panel = new_panel();
  show(panel, DAMAGE_NUM_KIND::CriticalDmg);
  show(panel, DAMAGE_NUM_KIND::Miss);
  game.Step(6);
  const DAMAGE_TEXT_Script& first = *budgets.hit_numbers().at(0);
  EXPECT_EQ(first.content.Text(), "12A");
  EXPECT_EQ(first.content.Icon(), "icon_Critical_Bleeding");
  EXPECT_GT(first.offset.y, 23);
  EXPECT_EQ(budgets.hit_numbers().at(1)->offset.y, 0);

  for (int count = 0; count < 120; ++count) show(new_panel(), static_cast<DAMAGE_NUM_KIND>(count % 16));
  game.Step();
  game.Draw();
  EXPECT_FALSE(first.shown());
  EXPECT_EQ(budgets.hit_numbers().size(), 50u);
  EXPECT_EQ(budgets.debuff_texts().size(), 50u);
  game.Wait(1.4);
  EXPECT_TRUE(budgets.debuff_texts().empty());
}

// A slot that was never used, or that the budget turned off, still hands the push on: the second number on a fresh
// fighter hurries the first up even when it is already past its first waypoint.
TEST(DamageNumbers, AnIdleSlotHandsThePushOn) {
  BattleGame game;
  auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
  panel->Damage_Num_Init(&game.hub(), panel->node());
  const auto show = [panel] {
    panel->Damage_Hit_View(9, DAMAGE_NUM_KIND::Normal, DAMAGE_DEBUFF_ADD_Kind::None, DAMAGE_PLAYER_TYPE::ENEMY);
  };
  show();
  const DAMAGE_TEXT_Script& first = *game.hub().Optimize_Play_Script->hit_numbers().at(0);
  game.Wait(0.6);
  ASSERT_GT(first.offset.y, 70.f / 3);
  ASSERT_LT(first.offset.y, 30);
  show();
  game.Step();
  const float before = first.offset.y;
  game.Step();
  EXPECT_FLOAT_EQ(first.offset.y - before, 5 * 60 * Clock::Delta());
}

// Past fifty, a new number turns off the oldest one still shown. A number that ended in this frame still counts until
// its end; a slot that starts again counts, but is never the one turned off.
TEST(DamageNumbers, TheFiftyFirstTurnsOffTheOldestStillShown) {
  const auto show = [](BattleGame& game, DAMAGE_NUM_Script* panel = nullptr) {
    if (!panel) {
      panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
      panel->Damage_Num_Init(&game.hub(), panel->node());
    }
    panel->Damage_Hit_View(7, DAMAGE_NUM_KIND::Normal, DAMAGE_DEBUFF_ADD_Kind::None, DAMAGE_PLAYER_TYPE::ENEMY);
    return panel;
  };
  const auto numbers = [](const BattleGame& game) {
    const auto& entries = game.hub().Optimize_Play_Script->hit_numbers();
    return std::vector<DAMAGE_TEXT_Script*>(entries.begin(), entries.end());
  };
  {
    BattleGame game;
    for (int foe = 0; foe < 50; ++foe) show(game);
    game.Step();
    const auto before = numbers(game);
    ASSERT_EQ(before.size(), 50u);
    before[10]->DamageText_Off();
    show(game);
    EXPECT_FALSE(before[0]->shown()) << "fifty-one counted, the one turned off in this frame among them";
    EXPECT_TRUE(before[1]->shown());
  }
  {
    // One foe's four numbers first, then 46 others'; a fifth hit on that foe takes the slot of its first number again.
    BattleGame game;
    DAMAGE_NUM_Script* crowded = show(game);
    for (int hit = 0; hit < 3; ++hit) show(game, crowded);
    for (int foe = 0; foe < 46; ++foe) show(game);
    const auto before = numbers(game);
    show(game, crowded);
    EXPECT_TRUE(before[0]->shown()) << "the newest number";
    EXPECT_FALSE(before[1]->shown()) << "the oldest still shown";
    EXPECT_TRUE(before[2]->shown());
  }
}

// A debuff tick jumps up at full size, away from the middle of the screen: to the left over a monster, to the right
// over the hero. It slows, falls back and is gone where it started.
TEST(DamageNumbers, DebuffTicksHopSidewaysAndEndWhereTheyStarted) {
  BattleGame game;
  const auto& ticks = game.hub().Optimize_Play_Script->debuff_texts();
  for (const auto& [type, side] : {std::pair{DAMAGE_PLAYER_TYPE::ENEMY, -1.f}, {DAMAGE_PLAYER_TYPE::PLAYER, 1.f}}) {
    auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
    panel->Damage_Num_Init(&game.hub(), panel->node());
    panel->Damage_Hit_View(30, DAMAGE_NUM_KIND::Poison, DAMAGE_DEBUFF_ADD_Kind::None, type);
    const DAMAGE_TEXT_Script& tick = *ticks.back();
    const float first_step = type == DAMAGE_PLAYER_TYPE::ENEMY ? 6 : 4;
    game.Step();
    EXPECT_EQ(tick.offset, (Vec2{side * first_step, 7}));
    EXPECT_EQ(tick.scale, 2);
    game.Step();
    const float frame = Clock::Delta();
    EXPECT_FLOAT_EQ(tick.offset.x, side * (first_step + first_step - 3 * frame));
    EXPECT_FLOAT_EQ(tick.offset.y, 7 + 7 - 25 * frame);
    EXPECT_FLOAT_EQ(tick.scale, 2 - 2 * frame);

    float seconds = 2 * frame;
    float last_height = tick.offset.y;
    while (tick.shown()) {
      last_height = tick.offset.y;
      game.Step();
      seconds += frame;
    }
    EXPECT_GT(last_height, 0);
    EXPECT_LE(tick.offset.y, 0) << "it ends on falling back to where it started";
    EXPECT_LT(seconds, 1);
  }
}

// Every miss shows, each in its own slot, as any other number does.
TEST(DamageNumbers, EachMissTakesASlot) {
  BattleGame game;
  auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
  panel->Damage_Num_Init(&game.hub(), panel->node());
  for (int shown = 0; shown < 2; ++shown) {
    panel->Damage_Hit_View(0, DAMAGE_NUM_KIND::Miss, DAMAGE_DEBUFF_ADD_Kind::None, DAMAGE_PLAYER_TYPE::ENEMY);
  }
  game.Step();
  EXPECT_EQ(game.hub().Optimize_Play_Script->hit_numbers().size(), 2u);
}

// A level-up has no colour of its own: it shows in the colour that its slot last had.
TEST(DamageNumbers, ALevelUpKeepsTheColourItsSlotHad) {
  BattleGame game;
  auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
  panel->Damage_Num_Init(&game.hub(), panel->node());
  const auto show = [panel](DAMAGE_NUM_KIND kind) {
    panel->Damage_Hit_View(5, kind, DAMAGE_DEBUFF_ADD_Kind::None, DAMAGE_PLAYER_TYPE::PLAYER);
  };
  show(DAMAGE_NUM_KIND::Recovery);
  for (int more = 0; more < 3; ++more) show(DAMAGE_NUM_KIND::Normal);
  show(DAMAGE_NUM_KIND::LevelUp);
  const DAMAGE_TEXT_Script& level_up = *game.hub().Optimize_Play_Script->hit_numbers().back();
  ASSERT_EQ(level_up.content.kind, DAMAGE_NUM_KIND::LevelUp);
  EXPECT_EQ(level_up.color, Color::Parse("#5FE88A")) << "the healing's green, which the slot showed before";
}

// A colour code that does not read keeps the colour the slot had, and the development log names the kind of number.
TEST(DamageNumbers, AnUnreadableColourKeepsTheSlotsAndLogsTheKind) {
  BattleGame game;
  std::vector<cDamagefontColor> rows(DataTables::instance().Color_DataTable.DamagefontColor.begin(),
                                     DataTables::instance().Color_DataTable.DamagefontColor.end());
  const std::vector<cDamagefontColor> built_in = rows;
  for (cDamagefontColor& row : rows) {
    if (row.DamageFontType == eDamageFontType::DFT_Miss) row.MonsterColorCode = "no colour";
  }
  const auto use = [](std::vector<cDamagefontColor> colours) {
    auto tables = std::make_shared<DataTables>(DataTables::instance());
    tables->Color_DataTable.DamagefontColor.Assign(std::move(colours));
    DataTables::SetInstance(std::move(tables));
  };
  use(rows);
  const bool was_shown = Debug::bShowDebug.exchange(true);
  std::vector<std::string> lines;
  {
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
    panel->Damage_Num_Init(&game.hub(), panel->node());
    panel->Damage_Hit_View(0, DAMAGE_NUM_KIND::Miss, DAMAGE_DEBUFF_ADD_Kind::None, DAMAGE_PLAYER_TYPE::ENEMY);
    EXPECT_EQ(game.hub().Optimize_Play_Script->hit_numbers().back()->color, colors::kWhite);
  }
  Debug::bShowDebug = was_shown;
  use(built_in);
  EXPECT_NE(std::ranges::find_if(lines,
                                 [](const std::string& line) {
                                   return line.find("<color=#FF00FF>Miss, 폰트 컬러 없다 : no colour</color>") !=
                                          std::string::npos;
                                 }),
            lines.end());
}

// MISS and LEVEL UP are the game's own words, alike in every language.
TEST(DamageNumbers, SayMissAndLevelUpAlikeInEveryLanguage) {
  BattleGame game;
  Localize::SetSupportLangugaList({DeviceLanguage::English, DeviceLanguage::Korean});
  Localize::SetLanguage(DeviceLanguage::Korean);
  ASSERT_EQ(Localize::curLanguage(), DeviceLanguage::Korean);
  EXPECT_EQ(DAMAGE_TEXT_Script::Content{.kind = DAMAGE_NUM_KIND::Miss}.Text(), "MISS");
  EXPECT_EQ(DAMAGE_TEXT_Script::Content{.kind = DAMAGE_NUM_KIND::LevelUp}.Text(), "LEVEL UP");
  Localize::SetLanguage(DeviceLanguage::English);
}

// A result over the battle hides its numbers, which would otherwise show in the gaps around it as if in front of it.
TEST(DamageNumbers, HideWhileAResultStandsOverTheBattle) {
  BattleGame game;
  for (int count = 0; count < 40; ++count) {
    auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
    panel->node()->SetPosition({static_cast<float>(count % 8) - 4, 1.f + static_cast<float>(count / 8), 0});
    panel->Damage_Num_Init(&game.hub(), panel->node());
    panel->Damage_Hit_View(123456789, DAMAGE_NUM_KIND::Normal, DAMAGE_DEBUFF_ADD_Kind::None, DAMAGE_PLAYER_TYPE::ENEMY);
  }
  game.Step();
  const auto vertices = [&game] { return game.Draw().vertices().size(); };
  vertices();
  const size_t with_numbers = vertices();
  bool result_shown = true;
  ui::hooks::scene_popups::Result_Shown.Bind(&game, [&result_shown] { return result_shown; });
  const size_t covered = vertices();
  // Forty numbers of several glyphs each, four corners a glyph.
  EXPECT_GT(with_numbers, covered + 40 * 4);
  result_shown = false;
  EXPECT_EQ(vertices(), with_numbers) << "they come back with the battle";
}

// A newcomer pops up more than twice its size; the numbers above it must never hide behind it.
TEST(DamageNumbers, StayClearOfTheNewerOneBelow) {
  BattleGame game;
  const OPTIMIZE_PLAY_Script& budgets = *game.hub().Optimize_Play_Script;
  auto* panel = Node::Create("Panel")->Add<DAMAGE_NUM_Script>();
  panel->Damage_Num_Init(&game.hub(), panel->node());
  // The digits of a number of scale 1 are at least this tall.
  constexpr float kDigits = 18;
  for (const int every : {3, 7, 20}) {
    for (int frame = 0; frame < 120; ++frame) {
      if (frame % every == 0) {
        const auto kind = frame % (2 * every) == 0 ? DAMAGE_NUM_KIND::AssaultDamage : DAMAGE_NUM_KIND::Normal;
        panel->Damage_Hit_View(404, kind, DAMAGE_DEBUFF_ADD_Kind::None, DAMAGE_PLAYER_TYPE::ENEMY);
      }
      game.Step();
      std::vector<const DAMAGE_TEXT_Script*> shown;
      for (const DAMAGE_TEXT_Script* text : budgets.hit_numbers()) {
        if (text && text->shown() && text->anchor == panel->node() && text->alpha > 0.3f) shown.push_back(text);
      }
      for (const DAMAGE_TEXT_Script* low : shown) {
        for (const DAMAGE_TEXT_Script* high : shown) {
          if (low == high || high->offset.y < low->offset.y) continue;
          EXPECT_GE(high->offset.y - low->offset.y, kDigits * (low->scale + high->scale) / 2)
              << "hits every " << every << " frames, frame " << frame;
        }
      }
    }
  }
}

// A crowd's hits show at most 49 numbers a frame and 19 sparks a half second; its attack effects come in a burst of
// 20, then one each 0.1 s. Refused requests count as well.
TEST(EffectBudgets, RefillAtTheirOwnPace) {
  BattleGame game;
  // The battle's own hits ask nothing of the budgets then.
  SaveData_Script::Save_Data().Effect_Display = false;
  SaveData_Script::Save_Data().Damage_Display = true;
  OPTIMIZE_PLAY_Script& budgets = *game.hub().Optimize_Play_Script;
  game.Step();
  const auto granted = [](int asked, const std::function<bool()>& ask) {
    int yes = 0;
    for (int time = 0; time < asked; ++time) yes += ask() ? 1 : 0;
    return yes;
  };
  const auto start_effect = [&budgets] {
    if (!budgets.Enemy_Particle_Count_Check()) return false;
    budgets.Enemy_Particle_Plus();
    return true;
  };
  EXPECT_EQ(granted(60, [&] { return budgets.OneFrame_Damage_Text_Count_MAX(); }), 49);
  EXPECT_EQ(granted(30, [&] { return budgets.Hit_Effect_Total_Plus(); }), 19);
  EXPECT_EQ(granted(30, start_effect), 20);

  game.Step();
  EXPECT_EQ(granted(60, [&] { return budgets.OneFrame_Damage_Text_Count_MAX(); }), 49);
  EXPECT_EQ(granted(1, [&] { return budgets.Hit_Effect_Total_Plus(); }), 0);
  int frames = 1;
  while (granted(1, start_effect) == 0) {
    game.Step();
    ++frames;
  }
  EXPECT_NEAR(frames * Clock::Delta(), 0.1, Clock::Delta() * 1.5);
  game.Wait(0.5);
  EXPECT_EQ(granted(30, [&] { return budgets.Hit_Effect_Total_Plus(); }), 19);
}

// The android dungeon's area hits search ten of the monsters up to five ahead of the hero, the first in the map's
// order, and every one from there up to twenty ahead.
TEST(EffectBudgets, TheNearSetHoldsTenOfTheNearestAndAllUpToTwentyAhead) {
  BattleGame game;
  BattleGame::StartMode(KMT_AndroidDungeon, 1);
  FighterMap& monsters = game.hub().Enemy_Common_Script;
  game.Until([&] { return monsters.size() >= 20; }, 60, "twenty monsters");
  Clock::SetScale(0);
  const float hero_z = game.hub().Player_Hero()->position().z;
  std::vector<CHAR_COMMON_Script*> crowd;
  for (CHAR_COMMON_Script* monster : monsters) crowd.push_back(monster);
  const auto ahead = [](size_t place) {
    if (place < 15) return place % 3 == 0 ? -2.f : place % 3 == 1 ? 5.f : 4.f;
    constexpr float kFurther[] = {12, 20, 25, 5.5f, 19.5f};
    return kFurther[(place - 15) % std::size(kFurther)];
  };
  for (size_t place = 0; place < crowd.size(); ++place) {
    const Vec3 at = crowd[place]->position();
    crowd[place]->node()->SetPosition({at.x, at.y, hero_z + ahead(place)});
  }
  OPTIMIZE_PLAY_Script& budgets = *game.hub().Optimize_Play_Script;
  budgets.Short_Range_Check_Start();
  game.Step();
  const FighterMap& near = budgets.Short_Range_Enemy_Script_Return();
  for (size_t place = 0; place < crowd.size(); ++place) {
    const float distance = ahead(place);
    const bool expected = place < 10 || (distance > 5 && distance < 20);
    EXPECT_EQ(near.Find(crowd[place]->Dic_Key) == crowd[place], expected) << place << " at " << distance;
  }
  Clock::SetScale(1);
}

// Speakers all over the field: a bubble that shows lies on the screen, off the HUD's top band and side columns, with
// its tail over the speaker; one that cannot is hidden, and one that has room is not.
TEST(SpeechBubbles, StayOnTheScreenAndOffTheHud) {
  BattleGame game;
  const Camera& camera = *game.hub().Camera_Move_Script->GamePlay_Camera;
  SPEECH_BUBBLE_Script& bubble = *game.hub().Speech_Bubble_Script.at(0);
  Node& speaker = *Node::Create("Speaker");
  const float scale = Screen::Get().CanvasScale();
  const Rect clear{124 * scale, 134 * scale, (Screen::Get().CanvasSize().x - 124 - 146) * scale,
                   Screen::Get().size.y - 134 * scale};
  const Vec2 screen = Screen::Get().size;
  int shifted = 0;
  int hidden = 0;
  for (float x = 0; x <= 1; x += 0.05f) {
    for (float y = 0.05f; y <= 0.75f; y += 0.1f) {
      speaker.SetPosition(camera.projection().ToWorld({x * screen.x, y * screen.y}, 80));
      bubble.Speech_Bubble_Text_View(&speaker, 1, 5, SPEECH_BUBBLE_TEXT_TYPE::NORMAL);
      game.Step();
      const Vec2 point = camera.ToScreen(speaker.position());
      const Node& frame = *bubble.node()->children().front();
      if (!frame.active()) {
        ++hidden;
        continue;
      }
      const Rect box = frame.rect()->ScreenBounds();
      SCOPED_TRACE(testing::Message() << "speaker at " << point.x << ", " << point.y);
      EXPECT_GE(box.x, clear.x - 0.5f);
      EXPECT_LE(box.x + box.width, clear.x + clear.width + 0.5f);
      EXPECT_GE(box.y, clear.y - 0.5f);
      const Rect tail = frame.children().front()->rect()->ScreenBounds();
      EXPECT_NEAR(tail.Center().x, point.x, 1);
      if (std::abs(box.Center().x - point.x) > 1) ++shifted;
    }
  }
  EXPECT_GT(shifted, 0);
  EXPECT_GT(hidden, 0);
  speaker.SetPosition(camera.projection().ToWorld(screen / 2, 80));
  bubble.Speech_Bubble_Text_View(&speaker, 1, 5, SPEECH_BUBBLE_TEXT_TYPE::NORMAL);
  game.Step();
  EXPECT_TRUE(bubble.node()->children().front()->active());
}

// Effects are drawn a little nearer than where they play; any that then lies over the hero is see-through, his own
// included, and those beside or well behind him are not.
TEST(HeroClearance, EffectsOverTheHeroAreSeeThrough) {
  BattleGame game;
  game.Step();
  const Vec3 hero = game.hero().position();
  // Ground directions in which depth grows and does not change.
  const Vec3 ahead = game.hub().Camera_Move_Script->GamePlay_Camera->node()->rotation() * kForward;
  const Vec3 away = Vec3{ahead.x, 0, ahead.z}.Normalized();
  const Vec3 aside{away.z, 0, -away.x};
  const auto alpha_at = [&](Vec3 place) {
    Node& effect = *Node::Create("Effect");
    auto* particles = effect.Add<Particles>();
    particles->SetEffect("Hit");
    effect.SetPosition(place);
    battle::KeepHeroSeen(game.hub(), effect);
    return particles->tint.a;
  };
  EXPECT_LT(alpha_at(hero + away), 1);
  EXPECT_LT(alpha_at(hero + away + aside * 2), 1);
  EXPECT_LT(alpha_at(hero), 1);
  EXPECT_LT(alpha_at(hero - away), 1);
  EXPECT_EQ(alpha_at(hero + away * 3), 1);
  EXPECT_EQ(alpha_at(hero + away + aside * 8), 1);
}

}  // namespace
