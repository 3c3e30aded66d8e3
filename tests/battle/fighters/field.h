#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "account/store.h"
#include "battle/fighters/hero/hero.h"
#include "battle/hub/gameplay.h"
#include "drive/driver.h"
#include "engine/templates/templates.h"
#include "foundation/save_data.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"

// The battle hub with no mode running, for tests that place the fighters themselves.
class Field : public testing::Test, public Tracked {
 protected:
  // A monster's core with no behaviour, and all that it was told.
  struct Dummy {
    CHAR_COMMON_Script* operator->() const { return core; }
    BigInteger Lost() const { return core->HP_MAX - core->HP_NOW; }

    CHAR_COMMON_Script* core = nullptr;
    std::vector<DAMAGE_AFTER_DATA> reports;
    bool paused = false;
  };

  Field() {
    SaveData_Script::Save_Data().Effect_Display = true;
    Server_Data_Info_Script::instance().NowDungeonModeType = eKlvModeType::KMT_MainMode;
    New_Attribute_Script::instance().All_Status_Set();
    hub = Instantiate<GAMEPLAY_Script>("Battle");
    hub->DelegateManager_Init();
    hub->GamePlay_State = GAMEPLAY_STATE::MAINSTAGE_MODE;
  }

  // The player's hero, at the origin.
  PLAYER_Script& AddHero() {
    hub->Dungeon_Make_Player(hub->node(), Node::Create("Start"));
    return *hub->Player_Script;
  }

  Dummy& AddDummy(float z, CHAR_COMMON_INIT_DATA data = {.HP_MAX = 1'000'000'000}) {
    Dummy& dummy = dummies.emplace_back();
    dummy.core = Node::Create("Dummy")->Add<CHAR_COMMON_Script>();
    dummy->node()->SetPosition({0, 0, z});
    dummy->Char_Common_Damage_After_Receive_Delegate.Bind(
        this, [&dummy](const DAMAGE_AFTER_DATA& after) { dummy.reports.push_back(after); });
    dummy->Char_Common_Operation_Receive_Delegate.Bind(
        this, [&dummy](CHAR_COMMON_KIND kind) { dummy.paused = kind == CHAR_COMMON_KIND::PAUSE_ON; });
    data.GamePlay_Script = hub;
    data.Char_Common_Type = CHAR_COMMON_TYPE::ENEMY;
    dummy->Init(std::move(data));
    hub->Enemy_Common_Script.Add(static_cast<int>(dummies.size()), dummy.core);
    return dummy;
  }

  // A hit that lands on any foe without dodge, and pierces any defence.
  static DAMAGE_DATA SureHit(int damage, const cDebuff* debuff = nullptr) {
    return {.Damage_Value = damage, .Base_Accuracy = 100, .Base_ArmorPiercing = 100, .Debuff_Data = debuff};
  }

  // Replaces the built-in tables by a changed copy.
  static void EditTables(const std::function<void(DataTables&)>& edit) {
    auto tables = std::make_shared<DataTables>(DataTables::instance());
    edit(*tables);
    DataTables::SetInstance(std::move(tables));
  }

  std::deque<Dummy> dummies;
  drive::Driver driver{{.bare = true}};
  GAMEPLAY_Script* hub = nullptr;
};
