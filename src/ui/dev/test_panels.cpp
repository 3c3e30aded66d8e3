/*
 * Runs the development scene's tools, which work independently of each other. Buttons reach them
 * by two routes: methods listed in REGISTER_ACTIONS, or Button_Up_Event, which picks its target by
 * the button's name. Work that spans frames sits in routines or in OnUpdate, with its counters
 * kept in the component.
 */
#include "ui/dev/test_panels.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/draw/screen.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "platform/services.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(TestScene);
REGISTER_COMPONENT(FPSCheck);
REGISTER_COMPONENT(TestScript);
REGISTER_COMPONENT(TestUpgradeUI);
REGISTER_COMPONENT(Test_Panel_Script);
REGISTER_COMPONENT(Test_UI_Script);
REGISTER_COMPONENT(ChatTest);
REGISTER_COMPONENT(DISTANCE_TEST_Script);
REGISTER_ACTIONS(&TestScript::AllCanvasOff, &TestScript::CavasOff, &TestScript::OpenGuild, &TestScript::SpeedCheat,
                 &TestUpgradeUI::OnClickTab, &TestUpgradeUI::Open, &ChatTest::TestBasic,
                 &Test_UI_Script::Screen_Resolution_Original);

namespace {

// Each node flips from its own state, so a mixed group stays mixed.
void Toggle(const std::vector<Ref<Node>>& nodes) {
  for (Node* node : nodes) node->SetActive(!node->active());
}

}  // namespace

Routine TestScene::Load() {
  timeText->SetText("0");
  progress->SetFillAmount(0);
  co_await RealSeconds(1);
  const std::shared_ptr<SceneLoad> load = Engine::Current().LoadSceneInBackground("0_First_Scene");
  for (float elapsed = 0; !load->done; elapsed += Clock::RealDelta()) {
    timeText->SetText(FormatValue(elapsed, "N2"));
    // Elapsed time fills whatever the load has not: progress 0.5 after 0.5 seconds shows 0.75.
    // From one second on the bar is full, even while the loop still waits.
    progress->SetFillAmount(load->progress + (1 - load->progress) * std::min(elapsed, 1.f));
    load->allow_activation = load->progress >= 0.9f;
    co_await NextFrame();
  }
}

void FPSCheck::OnStart() {
  if (const Canvas* canvas = node()->GetAbove<Canvas>()) canvas->node()->KeepAcrossScenes();
}

void FPSCheck::OnUpdate() {
  // Moves a tenth of the way to the newest frame time. With steady 20 ms frames it reads 2, 3.8,
  // then 5.42 ms, so the first readings are too low.
  deltaTime += (Clock::RealDelta() - deltaTime) * 0.1f;
  Ref(node()->Get<Text>())->SetText(Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}

// The buttons keep their colours: they say what each one's own switch did last.
void TestScript::AllCanvasOff() {
  // Goes by its own flag, not by the nodes, so canvases that CavasOff switched singly all end in
  // the same state.
  isCanvas = !isCanvas;
  for (Node* canvas : allCanvas) canvas->SetActive(isCanvas);
}

void TestScript::CavasOff(int i) {
  const bool shown = !allCanvas.at(i)->active();
  allCanvas.at(i)->SetActive(shown);
  // Both lists share the index, so they must be in the same order.
  allButton.at(i)->SetColor(shown ? colors::kWhite : colors::kGrey);
}

void TestScript::OpenGuild() const { PopupUIManager::OpenPopup(PopupEnum::Guild_Popup_UI); }

// Any speed other than 1 returns to 1, not just 3.
void TestScript::SpeedCheat() const { Clock::SetScale(Clock::Scale() == 1 ? 3 : 1); }

void TestUpgradeUI::OnClickTab(int i) {
  // Open works on prevIdx, so the old page must be hidden before the index changes. Choosing the
  // current tab again leaves it shown.
  Open(false);
  prevIdx = i;
  Open(true);
}

void TestUpgradeUI::Open(bool on) {
  Group& page = *tab.at(prevIdx);
  page.SetAlpha(on ? 1 : 0);
  // The node stays active at alpha 0, so both flags follow to keep a hidden page from taking taps.
  page.interactable = page.blocks_taps = on;
}

void Test_Panel_Script::Button_Up_Event(const std::string& name) {
  for (int i = 0; i < CountOf(EQUIPMENT_POPUP_UI_Panel_OJ); ++i) {
    if (name != Format("Open_UI_{0}_Button", i)) continue;
    Node& panel = *EQUIPMENT_POPUP_UI_Panel_OJ[i];
    // The start time is taken before SetActive, so the cost of activation is counted. Closing a
    // panel is not timed.
    if (!panel.active()) StartRoutine(ShowSpeed(std::chrono::steady_clock::now()));
    panel.SetActive(!panel.active());
  }
}

Routine Test_Panel_Script::ShowSpeed(std::chrono::steady_clock::time_point start) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  co_await EndOfFrame();
  // A tick is 100 ns, so 16 ms shows as 160,000.
  const Ticks elapsed = std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start);
  Test_Text->SetText(Format("Speed = {0:N0}", elapsed.count()));
}

// Draws the scene at a lower resolution on a large device, keeping the screen's shape.
void Test_UI_Script::OnStart() {
  constexpr int kLowHeight = 720;
  constexpr float kShare = 0.7f;
  const Screen& screen = Screen::Get();
  DEVICE_Original_Width = SaturateCast<int>(screen.display.x);
  DEVICE_Original_Height = SaturateCast<int>(screen.display.y);
  // A display 720 high or less keeps its height; one 1000 high is drawn at 700.
  Screen_Resolution_Height = DEVICE_Original_Height <= kLowHeight
                                 ? DEVICE_Original_Height
                                 : SaturateCast<int>(static_cast<float>(DEVICE_Original_Height) * kShare);
  // A matching model gets 720 whatever was worked out above.
  if (platform::Services::Current().device.model.find("SM-G920S") != std::string::npos) {
    Screen_Resolution_Height = kLowHeight;
  }
  const float height = static_cast<float>(Screen_Resolution_Height);
  // The width follows the screen's shape: height 1344 on a 1080 by 1920 screen gives 756.
  engine::SetResolution({height / screen.size.y * screen.size.x, height});
}

void Test_UI_Script::Screen_Resolution_Original() const {
  engine::SetResolution({static_cast<float>(DEVICE_Original_Width), static_cast<float>(DEVICE_Original_Height)});
}

void Test_UI_Script::OnUpdate() {
  Test_Text->SetText(Format("{0},{1}", Screen_Resolution_Height, DEVICE_Original_Height));
  ++fps_Count;
  fps_Time += Clock::Delta();
  if (fps_Time < 1) return;
  // The time past the full second is dropped. Frames of 0.3 seconds close the window at 1.2 and
  // show 4.
  fps_Time = 0;
  fps_Text->SetText(Format("fps : {0}", std::exchange(fps_Count, 0)));
}

void Test_UI_Script::Button_Up_Event(const std::string& name) {
  if (name == "Button_1") Toggle(UI_OJ_1);
  if (name == "Button_3") Toggle(UI_Test_OJ_1);
}

void ChatTest::TestBasic() {
  Send(
      "icon_ProfileItemBase,item_back_Normal,icon_ProfileItemBase,736,2000,2000,123456789102,123456789102,"
      "icon_guildmark_01," +
      input->text());
}

// Fills the labels and sends nothing. The length is that of the whole line in UTF-16 units, where
// an emoji usually counts two or more, while `message` shows only what was typed.
void ChatTest::Send(const std::string& text) {
  total->SetText(text);
  message->SetText(input->text());
  len->SetText(std::to_string(Utf16Length(text)));
}

void DISTANCE_TEST_Script::OnUpdate() {
  // Set again each frame, so the target follows both movement and turning. A negative distance
  // puts it behind.
  Target_OJ->SetPosition(Center_OJ->position() + Center_OJ->forward() * Distance_Test_Value);
}
