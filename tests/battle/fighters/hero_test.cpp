/*
 * Plays the hero against dummies placed in and out of its reach, and checks its dash, combo,
 * skills, time stop, transformation, pets and speech. The hero is made with the fixture and acts
 * by itself as the driver passes time, so tests wait for an action state through Await and then
 * read the dummies' reports. Use puts a single skill into deck slot 0 and presses it, which
 * replaces the deck the test had before.
 */
#include "account/battle_events.h"
#include "battle/fighters/field.h"
#include "battle/fighters/pet.h"
#include "engine/widgets/ui_rect.h"
#include "engine/world/camera.h"

namespace {

using enum PLAYER_ACTION_STATE;

class Hero : public Field {
 protected:
  static int KeyOf(ANI_TYPE skill) {
    return std::ranges::find(Player_Skill_Ani_Type, skill) - Player_Skill_Ani_Type.begin();
  }

  void Await(PLAYER_ACTION_STATE state, double seconds = 5) {
    driver.Until([&] { return hero.Action_State == state; }, seconds, EnumName(state));
  }

  // Presses the skill's button as soon as the hero fights.
  void Use(ANI_TYPE skill) {
    // The new deck has to come first, as the cool time to clear and the button to press are those
    // of its slot 0.
    hero.Player_Skill_Deck_Change({KeyOf(skill)});
    hero.Skill_Deck_Script->CoolTime_Zero();
    Await(ACTION_ATK_NORMAL_1);
    hero.Skill_Button_Check(0);
    // A running cool time proves that the press was taken. On failure ASSERT leaves this helper
    // alone, and the test itself goes on.
    ASSERT_GT(hero.Skill_Deck_Script->Skill(0).CoolTime_NOW, 0);
  }

  static std::vector<double> SkillHits(const Dummy& dummy) {
    std::vector<double> hits;
    for (const DAMAGE_AFTER_DATA& report : dummy.reports) {
      if (report.Skill_Damage_Check) hits.push_back(report.Damage_Value.ToDouble());
    }
    return hits;
  }

  // Big round hits that neither miss nor turn critical.
  void MakeHitsExact() {
    stats.PLS_FinalDamage = 1'000'000;
    stats.PLS_StatusData.Set(eEffectType::ET_CriticalChance, 0);
    stats.PLS_StatusData.Set(eEffectType::ET_Accuracy, 100);
  }

  // Within the least defence and the lucky bonus.
  void ExpectDamage(double dealt, float skill_percentage) const {
    // A full value of 1,000,000 accepts 975,000 to 1,025,000; the least defence alone brings it to
    // 990,099.
    const double full = stats.Return_SkillDamage(skill_percentage).ToDouble();
    EXPECT_NEAR(dealt, full, full * 0.025);
  }

  New_Attribute_Script& stats = New_Attribute_Script::instance();
  PLAYER_Script& hero = AddHero();
};

TEST_F(Hero, DashesOnceAWaveAndStrikesAllInRange) {
  Dummy& first = AddDummy(20);
  Dummy& second = AddDummy(22);
  Dummy& beyond = AddDummy(23);
  Await(DASH_ATK);
  // The dash stops 3.8 short of the first foe, at 16.2. From there the foe at 22 is 5.8 away and
  // struck, and the one at 23 is 6.8 away and is not.
  EXPECT_FLOAT_EQ(hero.position().z, 20 - 3.8f);
  Await(ACTION_ATK_NORMAL_2, 10);
  Await(ATK_SELECT);
  EXPECT_EQ(first.reports.size(), 9u);
  EXPECT_EQ(second.reports.size(), 9u);
  EXPECT_TRUE(beyond.reports.empty());

  // Ends the wave without a report, as no damage is dealt. The next foe stands far off at 50, yet
  // the first hit on it must come from the combo and not from another dash.
  for (Dummy& dummy : dummies) dummy->HP_NOW = 0;
  Dummy& next = AddDummy(50);
  driver.Until([&] { return !next.reports.empty(); }, 10, "the next hit");
  EXPECT_EQ(hero.Action_State, ACTION_ATK_NORMAL_1);

  next->HP_NOW = 0;
  hero.Char_Finish_State = CHAR_FINISH_STATE::WIN;
  Await(WIN);
}

TEST_F(Hero, KeepsItsComboWhenTheNextFoeIsNear) {
  Dummy& first = AddDummy(3);
  AddDummy(14.9f);
  Await(ACTION_ATK_NORMAL_1);
  first->HP_NOW = 0;
  Await(ACTION_ATK_NORMAL_2_MOVE);
  Await(ACTION_ATK_NORMAL_1, 0.3);
  // The action state is the first attack's again, so the animation is what shows that the combo
  // moved on.
  EXPECT_EQ(hero.Animator_Component->state(), "ATK_NORMAL_2");
}

TEST_F(Hero, EverySkillDealsItsDamageAndReturnsToFighting) {
  // How often each skill hits a lone foe, in the order of the deck's keys.
  constexpr std::array<int, Player_Skill_Ani_Type.size()> kHits{3, 4, 1, 1, 2, 1, 6, 6, 4, 8, 10, 8, 6, 6, 12, 14, 6};
  MakeHitsExact();
  // A skill added to Player_Skill_Ani_Type without a count above gets 0 from the array's
  // initialiser, and its round fails.
  for (size_t key = 0; key < kHits.size(); ++key) {
    const ANI_TYPE skill = Player_Skill_Ani_Type[key];
    SCOPED_TRACE(EnumName(skill));
    // Takes the last round's dummy out of the map, so that the skill meets a lone foe as the
    // counts assume.
    hub->Enemy_Common_Script.clear();
    hero.All_Reset_Init();
    Dummy& dummy = AddDummy(3.8f);
    Use(skill);
    Await(ATK_SELECT, 3);
    // Gives a lasting skill time to run out, so that the last report is a normal attack's and the
    // foe is no longer paused.
    driver.Wait(10);

    const cRozuVuvSkill_Active& row = *hero.Skill_Deck_Script->Skill(0).Player_Skill_Data;
    const std::vector<double> hits = SkillHits(dummy);
    ASSERT_FALSE(hits.empty());
    // The count of a skill that lasts depends on where the frames fall.
    EXPECT_NEAR(hits.size(), kHits[key], row.DurationTime > 0 ? kHits[key] / 3 : 0);
    ExpectDamage(hits.front(), skill == ANI_TYPE::ATK_SKILL_102 ? row.Dmg2 : row.Dmg1);
    EXPECT_FALSE(dummy.reports.back().Skill_Damage_Check);
    EXPECT_FALSE(dummy.paused);
  }
}

TEST_F(Hero, RushStandsAtStrikingDistanceFromAFoeAlreadyInReach) {
  AddDummy(3);
  Use(ANI_TYPE::ATK_SKILL_101);
  ASSERT_FLOAT_EQ(hero.position().z, 0);
  driver.Wait(0.1);
  EXPECT_EQ(hero.Action_State, ACTION_DASH_SKILL_1_TYPE);
  // The foe at 3 is nearer than the striking distance of 3.8, so the rush moves the hero back to
  // -0.8.
  EXPECT_FLOAT_EQ(hero.position().z, 3 - 3.8f);
}

TEST_F(Hero, UsesSkillsByItselfInSlotOrderUnlessSilenced) {
  const cDebuff silence{.DebuffType = eDebuffType::DT_Silence, .AccuracyRate = 1, .Duration = 2};
  const SKILL_DECK_Script& deck = *hero.Skill_Deck_Script;
  AddDummy(3);
  // The -1 leaves slot 0 empty, and automatic use has to pass over it.
  hero.Player_Skill_Deck_Change({-1, KeyOf(ANI_TYPE::ATK_SKILL_104), KeyOf(ANI_TYPE::ATK_SKILL_107)});
  driver.Wait(1);
  UI_Manager_Script::instance().Auto_Operation = true;
  // Applied with no frame between it and the switch to automatic play, so the hero cannot use a
  // skill first. After 1.9 s of the 2 the skill must still be ready.
  hero.My_Common_Script->Debuff_Check_Init(&silence, 1);
  driver.Wait(1.9);
  EXPECT_TRUE(deck.Skill_Use_Check(1));

  Await(ACTION_GENERAL_SKILL_TYPE);
  EXPECT_GT(deck.Skill(1).CoolTime_NOW, 0);
  EXPECT_EQ(deck.Skill(2).CoolTime_NOW, 0);
  driver.Wait(1.5);
  EXPECT_GT(deck.Skill(2).CoolTime_NOW, 0);
}

TEST_F(Hero, TimeStopIsReleasedHoweverItEnds) {
  const cDebuff stun{.DebuffType = eDebuffType::DT_Stun, .AccuracyRate = 1, .Duration = 9};
  const cDebuff frost{.DebuffType = eDebuffType::DT_Freezing, .AccuracyRate = 1, .Duration = 9};
  CHAR_COMMON_Script& core = *hero.My_Common_Script;
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"stun", [&] { core.Debuff_Check_Init(&stun, 1); }},
      {"frost", [&] { core.Debuff_Check_Init(&frost, 1); }},
      {"reset", [&] { hero.Reset_Init(); }},
      {"death",
       [&] {
         driver.Wait(0.5);
         core.Damage_Operation(SureHit(1'000'000'000));
       }},
  };
  Dummy& dummy = AddDummy(3);
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    // Has to lift the stun or frost of the round before, which would last 9 s and outlive the 5 s
    // that Use waits for the hero to fight.
    hero.Reset_Init();
    driver.Wait(0.3);
    Use(ANI_TYPE::ATK_SKILL_401);
    EXPECT_TRUE(dummy.paused && core.No_Damage_Check);
    end();
    driver.Step();
    EXPECT_FALSE(dummy.paused || core.No_Damage_Check);
  }
}

TEST_F(Hero, TimeStopLeavesTheBarOfAHitTakenJustBefore) {
  const CHAR_HP_UI_Script& bar = *hero.node()->GetBelow<CHAR_HP_UI_Script>();
  AddDummy(3);
  Await(ACTION_ATK_NORMAL_1);
  hero.My_Common_Script->Damage_Operation(SureHit(1));
  driver.Wait(0.3);
  ASSERT_TRUE(bar.node()->active());
  Use(ANI_TYPE::ATK_SKILL_401);
  driver.Wait(0.3);
  EXPECT_TRUE(bar.node()->active());
  driver.Wait(0.5);
  EXPECT_FALSE(bar.node()->active());
}

TEST_F(Hero, RelaunchedMissilesKeepTheirOwnDamage) {
  MakeHitsExact();
  Dummy& dummy = AddDummy(3.8f);
  Use(ANI_TYPE::ATK_SKILL_701);
  // Read now, because the next Use replaces slot 0 and its data.
  const float own = hero.Skill_Deck_Script->Skill(0).Player_Skill_Data->Dmg1;
  Use(ANI_TYPE::ATK_SKILL_104);
  Await(ATK_SELECT);
  // Drops the hits so far, the second skill's own among them, so that those counted next are the
  // missiles'.
  dummy.reports.clear();
  driver.Wait(8);
  EXPECT_GT(SkillHits(dummy).size(), 3u);
  for (const double hit : SkillHits(dummy)) ExpectDamage(hit, own);
}

TEST_F(Hero, TransformsOnAFullGaugeAndShowsANewCostumeAfterwards) {
  CHAR_COMMON_Script& core = *hero.My_Common_Script;
  DelegateManager_Script& events = DelegateManager_Script::instance();
  const auto fill_gauge = [&] {
    for (int i = 0; i < 1000; ++i) hero.VurAvuri_Gauge_Plus(PLAYER_Script::kGaugeKill);
  };
  fill_gauge();
  EXPECT_FALSE(hero.transformed()) << "not unlocked yet";
  events.Vuravuri_Available = true;
  fill_gauge();
  ASSERT_TRUE(hero.transformed());

  core.Damage_Operation(SureHit(100));
  EXPECT_EQ(core.HP_NOW, core.HP_MAX);
  events.Weapon_Costume_Change_Gameplay(eItemType::IT_WeaponCostume_Chef);
  EXPECT_EQ(hero.figure->skin(), "VurAvuri");
  driver.Wait(stats.Return_VurAvuriDuration() + 0.1);
  EXPECT_EQ(hero.figure->skin(), "IT_CostumeBase");
  EXPECT_EQ(hero.figure->weapon(), "IT_WeaponCostume_Chef");

  core.Damage_Operation(SureHit(1'000'000'000));
  // A full gauge after the killing blow must not transform the dead hero.
  fill_gauge();
  Await(DIE);
  EXPECT_FALSE(core.alive() || hero.transformed());
}

// A crystal upgraded in the middle of a stage shows in the aura from the hero's next reset on.
TEST_F(Hero, TransformsWithTheAuraOfItsLastReset) {
  DelegateManager_Script::instance().Vuravuri_Available = true;
  // VAET_01 is the floor: a hero with a lower effect still shows that aura.
  const eVurAvuriEffectType set_up = std::max(stats.Return_VurAvuriEffect(), eVurAvuriEffectType::VAET_01);
  const auto& grades = DataTables::instance().VurAvuri_DataTable.VovCrystalData;
  const auto higher =
      std::ranges::find_if(grades, [&](const cVovCrystalData& row) { return row.VurAvuriEffectType > set_up; });
  ASSERT_NE(higher, grades.end());
  // Changes the stored level alone: the first transformation must still show the aura set up
  // before it, and the one after Reset_Init the new one.
  Server_Data_Info_Script::instance().sVurAvuriData->Crystal[eCrystalType::PCT_VovCrystal] = higher->Level;
  const auto aura = [&] {
    for (const Node* child : hero.node()->children()) {
      if (child->name().starts_with("Effect_VOV_Devil_grade_")) return child->name();
    }
    return std::string();
  };

  for (int i = 0; i < 1000 && !hero.transformed(); ++i) hero.VurAvuri_Gauge_Plus(PLAYER_Script::kGaugeKill);
  ASSERT_TRUE(hero.transformed());
  EXPECT_EQ(aura(), "Effect_VOV_Devil_grade_" + EnumName(set_up) + "(Clone)");

  hero.Reset_Init();
  driver.Step(1);
  for (int i = 0; i < 1000 && !hero.transformed(); ++i) hero.VurAvuri_Gauge_Plus(PLAYER_Script::kGaugeKill);
  ASSERT_TRUE(hero.transformed());
  EXPECT_EQ(aura(), "Effect_VOV_Devil_grade_" + EnumName(higher->VurAvuriEffectType) + "(Clone)");
}

TEST_F(Hero, IsFollowedByItsPetsAndItsSpeech) {
  SaveData_Script::Save_Data().speechBubble = true;
  PET_Script& pet = *Instantiate<PET_Script>("IT_Pet_Normal_6");
  pet.Init(hero, 4);
  AddDummy(12);
  DelegateManager_Script::instance().SpeechBubble_Event(0, 1, 0, SPEECH_BUBBLE_TEXT_TYPE::NORMAL);
  driver.Wait(2.4);
  // The bubble is placed on the screen and the hero's anchor in the world, so the anchor is
  // projected before the two are compared.
  const Vec2 head = hub->Camera_Move_Script->GamePlay_Camera->ToScreen(hero.SPEECHBUBBLE_Pos_OJ->position());
  EXPECT_LT(Distance(driver.Get("Speech_Bubble_OJ").parent()->rect()->ScreenPoint(), head), 5);
  driver.Wait(0.2);
  EXPECT_FALSE(driver.Find("Speech_Bubble_OJ"));

  driver.Until([&] { return pet.Pet_Action_State == PET_ACTION_STATE::ATK; }, 3, "the pet's attack");
  // Index 4 is the place given to Init, and the pet has to attack from exactly there.
  EXPECT_EQ(pet.node()->position(), hero.Pet_Pos_OJ[4]->position());
}

}  // namespace
