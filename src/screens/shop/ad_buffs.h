// The four boosts that a watched advert switches on: experience, gold, attack speed and attack power.
#pragma once

#include "account/shop/shop_model.h"
#include "engine/widgets/widgets.h"
#include "screens/hud/popups/scene_popup.h"

inline namespace nDataTables {
struct cBuff;
}

// One boost of the panel.
class AD_List_Script : public Component {
 public:
  WIDGET(Text, Buff_Level);
  WIDGET(Text, Buff_Exp);
  WIDGET(Text, Buff_Name);
  WIDGET(Text, Buff_Description);
  WIDGET(Text, CurrentBuff_Duration);
  WIDGET(Text, Buff_Duration);
  WIDGET(Text, Button_Text);
  WIDGET(Image, Buff_Img);
  WIDGET(Image, Buff_Gauge);
  WIDGET(Node, Buff_Duration_OJ);
  WIDGET(Node, New_Dot);
  WIDGET(Node, AD_Package_OJ);
  WIDGET(Button, Button_OJ);
  WIDGET(Node, Advert_Icon);  // on the watch button while it asks for an advert

  eItemType Itemtype = eItemType::IT_None;
};

namespace shop {
// A time left in its two largest units: hours and minutes, minutes and seconds, or seconds. From a day on the hours
// are all of them, with their fraction.
std::string RemainingText(int64_t seconds);
}  // namespace shop

// The advert buffs, a scene popup. A watched advert is a purchase of the buff's advert goods; the first activation of
// each buff needs none. The panel plays the advert itself: its reward leaves the purchase at the UI hub, and the
// purchase goes out a moment after the advert has closed, once the game is entered and connected.
class AD_BUFF_UI_Script : public ScenePopup, public IBuyable {
 public:
  void Open(const PopupRequest& request, bool first) override;
  void UI_Init(Delegate_Void callback, bool newbie);

  void OnClick_AD(int row);
  void OnClick_FirstAD(int row);
  void OnClick_Package();
  void AD_Result(AD_RECEIVE_RESULT result);

  void OnLock(bool value) override;
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;
  bool LeavesRefusalToNotice() const override { return true; }

 private:
  void OnUpdate() override;
  void ADInfo_Init();
  void AD_List_Init();
  // Rebuilds the rows as soon as a shown time runs out.
  void Bufftime_Operation();
  // After an advert: sends its purchase, or gives the buttons back.
  void StepAdvertWait();
  // Takes the row's buff as the one being bought, with every button off. False while a purchase is on its way.
  bool Choose(int row);
  void Send_BuyGoods(int goods_idx);
  void EnableButtons(bool value);
  // Every close of an advert, a free one's too, starts the main stage's music again.
  void ResumeMusic();

  WIDGET_LIST(AD_List_Script, AD_List);
  WIDGET(Node, AD_Package_Button);
  WIDGET(Node, Tutorial_OJ);

  Delegate_Void Del_Void;
  eItemType Current_Type = eItemType::IT_None;
  eGoodsType Current_Goods = eGoodsType::GT_None;
  float timer = 0;           // since the last advert closed
  bool connect = false;      // waiting after an advert
  bool serverDelay = false;  // a purchase waits for its reply
  bool was_new = false;      // the buff being bought had no record
};
