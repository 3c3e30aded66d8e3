// The tools of the development scene, "Development_Scene". The game depends on none of them.
#pragma once

#include <chrono>
#include <string>

#include "engine/widgets/widgets.h"
#include "ui/widgets/press_buttons.h"

// Loads the first scene behind a bar, and shows how long that takes.
class TestScene : public Component {
 private:
  void OnStart() override { StartRoutine(Load()); }
  Routine Load();

  WIDGET(Text, timeText);
  WIDGET(Image, progress);
};

// Shows the smoothed frame time in the text of its node, whose canvas it keeps across scenes.
class FPSCheck : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  float deltaTime = 0;
};

// Switches for parts of the scene and for the speed of the game.
class TestScript : public Component {
 public:
  void AllCanvasOff();
  void CavasOff(int i);
  void OpenGuild() const;
  void SpeedCheat() const;

 private:
  WIDGET_LIST(Node, allCanvas);
  WIDGET_LIST(Image, allButton);
  bool isCanvas = true;
};

// Pages that are switched by their transparency.
class TestUpgradeUI : public Component {
 public:
  void OnClickTab(int i);
  void Open(bool on);

 private:
  WIDGET_LIST(Group, tab);
  int prevIdx = 0;
};

// Times the frame in which a panel opens, in ticks of the machine's clock.
class Test_Panel_Script : public Component, public ButtonPanel {
 public:
  void Button_Up_Event(const std::string& name) override;

 private:
  Routine ShowSpeed(std::chrono::steady_clock::time_point start);

  WIDGET_LIST(Node, EQUIPMENT_POPUP_UI_Panel_OJ);
  WIDGET(Text, Test_Text);
};

// Counts frames while groups of widgets are shown and hidden.
class Test_UI_Script : public Component, public ButtonPanel {
 public:
  void Button_Up_Event(const std::string& name) override;
  // Draws at the device's own resolution again.
  void Screen_Resolution_Original() const;

 private:
  void OnStart() override;
  void OnUpdate() override;

  WIDGET_LIST(Node, UI_OJ_1);
  WIDGET_LIST(Node, UI_Test_OJ_1);
  WIDGET(Text, Test_Text);
  WIDGET(Text, fps_Text);
  int fps_Count = 0;
  float fps_Time = 0;
  int DEVICE_Original_Width = 0;
  int DEVICE_Original_Height = 0;
  int Screen_Resolution_Height = 0;
};

// Shows how long a chat line gets on the wire.
class ChatTest : public Component {
 public:
  void TestBasic();
  void Send(const std::string& text);

 private:
  WIDGET(Text, len);
  WIDGET(Text, message);
  WIDGET(Text, total);
  WIDGET(TextInput, input);
};

// Holds one node at a distance in front of another.
class DISTANCE_TEST_Script : public Component {
 public:
  float Distance_Test_Value = 1;

 private:
  void OnUpdate() override;

  WIDGET(Node, Center_OJ);
  WIDGET(Node, Target_OJ);
};
