#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "account/requests.h"
#include "account/ui_state.h"
#include "base/big_integer.h"
#include "base/callback.h"
#include "base/ordered_map.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "foundation/step_order.h"
#include "foundation/tables/enums.h"
#include "ui/hub/hub_popups.h"

enum class ITEM_INFOMATION { EQUIP, ACCESSORRY, COSTUME };
enum class OPTION_CHANGE_TYPE { NONE, EQUIPMENT, COMPANION, PET, PROMOTION, RESEARCH };
enum class QUEST_TYPE { DAILY, REPEAT, ACHIEVMENT };
enum class DUNGEON_STANDBY_PHASE { NONE, STANDBY };
enum class SPRITE_LINK { BASIC, ICONS };
// The requests that a watched rewarded advert pays for, in the order that they go out.
enum class AD_RECEIVE { QUEST, BUFF, ROULETTE };

// The UI hub: the state that screens share, the keep-alive ping, the staged mode change and small display rules.
// One lives for the whole run.
class UI_Manager_Script : public Component, public ui::HubPopups {
 public:
  static UI_Manager_Script& instance();

  // The boot's one-time start-up.
  void Init();
  // Cleans up after entering the game again from inside it.
  void Reconnect();
  // Has the HUD check its badges and the quest bar again.
  void DotCheck() const;
  // Whether neither the scene nor the popup layer has a popup open.
  static bool NothingCoversMainScreen();
  // Whether a popup or a result stands over the battle: the battle's own numbers and words then wait hidden, as they
  // would seem to stand in front of it where it leaves a gap.
  static bool BattleCovered();

  // Leaves the main stage for `stage` of `mode`: at once, or when the outstanding stage result has been answered.
  void EnterDungeon(eKlvModeType mode, int stage);

  // Keeps the request that a watched advert has paid for until `AD_Result_Check` sends it; it goes with its owner.
  // Each kind waits in a slot of its own, so that one never goes out with another's index.
  void AD_Receive(AD_RECEIVE kind, Callback<void()> send) { AD_RecVoid[static_cast<size_t>(kind)] = std::move(send); }
  bool AD_Waits(AD_RECEIVE kind) const { return static_cast<bool>(AD_RecVoid[static_cast<size_t>(kind)]); }
  // Sends the first request that waits, in the order of `AD_RECEIVE`. The screens ask once the advert has been closed
  // a moment and the connection is up, and the scene's popups after every ping's answer and every reward.
  void AD_Result_Check();

  // Tallies of the stage rewards and clear times.
  void Receive_Onlinereward(eItemType item, const BigInteger& amount);
  void Receive_Cleartime(float seconds);

  // Analytics. Only a release build reports.
  static bool IsEditor();
  static void TE_Event(const std::string& name);
  static void TE_ReLogin();
  static void TE_AdImpression() { TE_Event("ad_impression"); }
  static void TE_AdReward() { TE_Event("ad_reward"); }
  // Reports the frame rate of main stage 1, and ends the sample.
  void FrameFirebaseEvent();

  // Draws the game at the height that the preset asks for, scaled up to fill the display.
  void Screen_Resolution_Resize();

  // Sprite names are unique across the atlases, and the engine keeps what it has loaded.
  static Sprite Load(SPRITE_LINK atlas, std::string_view name);
  static Sprite Raw_Load(std::string_view name) { return Sprite::Load(name); }
  static Sprite Sprite_Load(std::string_view name) { return Sprite::Load(name); }
  // The scene's popup canvas, "Canvas_Camera_Type". Its absence is logged.
  static Node* Camera_Type_Transform();
  // Instantiates a template on that canvas; null without one.
  static Node* Prefab_Load(std::string_view path);

  // 1234567 gives "1.23B".
  static std::string BigInteger_Text_4(const BigInteger& value);
  // True for an effect shown as a plain number, false for a ratio shown multiplied by 100.
  static bool Effect_EnumChecker(eEffectType effect);
  // The key of the effect's name in the "ET" texts.
  static int ET_EffectNum(eEffectType effect);
  // Clear when the text is no colour.
  static Color Image_Color_Parsing(std::string_view html_colour);

  DateTime& Online_Status_Timer = SharedUiState::instance().Online_Status_Timer;
  bool& Delay_Stage = SharedUiState::instance().Delay_Stage;
  bool& Entered = SharedUiState::instance().Entered;
  bool& First_Stage = SharedUiState::instance().First_Stage;

  bool Auto_Operation = false;  // the hero uses skills by itself

  // The game scene's HUD controller, which registers itself. Its node is hidden while power is saved.
  Ref<Component> Main_UI;

  // What the screens last chose.
  eItemType Selected_Itemtype{};
  eItemType Selected_Pettype{};
  eItemType Selected_Promotiontype{};
  eCompanionType Selected_Companion{};
  eResearchSystemType Selected_Research{};
  int Selected_ResearchIDX = 0;
  eItemGroupType Selected_ItemGroup = eItemGroupType::IGT_Weapon;
  ITEM_INFOMATION Show_Information_Type = ITEM_INFOMATION::EQUIP;
  OPTION_CHANGE_TYPE OptionChange_Type = OPTION_CHANGE_TYPE::NONE;
  QUEST_TYPE Selected_Questtype = QUEST_TYPE::DAILY;
  int Selected_Day = 1;
  int Selected_RouletteNum = 1;
  bool Show_Equipment_Status = false;

  // The mode that a screen chose, and the change to it that waits for `Delay_Stage` to clear.
  eKlvModeType LastDungeon = eKlvModeType::KMT_None;
  int Dungeon_Idx = 0;
  DUNGEON_STANDBY_PHASE Standby = DUNGEON_STANDBY_PHASE::NONE;
  bool First_Upgrade = false;  // the upgrade dungeon was entered at its first stage

  // What is showing.
  bool Resource_On = false;
  bool Enchant_Progress = false;
  bool Powersavemode = false;
  bool Tutorial_Progress = false;
  bool DungeonOpen_progress = false;
  bool Disturb_Progress = false;
  std::vector<Ref<Node>> Disturb_Effects;
  // Announcements that wait for the end of a tutorial.
  eCompanionType PendingComp = eCompanionType::CT_None;
  eKlvModeType PendingDungeon = eKlvModeType::KMT_None;

  OrderedMap<eItemType, BigInteger> Online_Rewards;
  OrderedMap<eItemType, BigInteger> Powersave_Rewards;
  float ClearTime = 0;  // the average since power saving began
  float Powersave_TotalClearTime = 0;
  int Powersave_TotalClearCount = 0;

  int Screen_Resolution = 3;  // the preset, 0 to 3
  int Screen_Resolution_Height = 0;

 private:
  void OnCreate() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kHub); }
  void OnUpdate() override;
  void BindHooks();
  void StepPing();
  void StepPlayMinutes();
  void DungeonOperation();
  void RecordDevice();

  std::array<Callback<void()>, 3> AD_RecVoid;
  float Ping_Timer = 0;
  float EventTimer = 0;
  int TimeStamp = 0;  // play minutes
  // The display's size in pixels, recorded at start and whenever it changes.
  int DEVICE_Original_Width = 0;
  int DEVICE_Original_Height = 0;

  // The frame-rate sample. `total_FPS` holds the frames of whole seconds only.
  struct FrameSample {
    float frames = 0;
    float timeElap = 0;
    float total_Time = 0;
    float total_FPS = 0;

    void Add(float seconds);
  };
  FrameSample frame_sample_;
};
