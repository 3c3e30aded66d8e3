// The popups of the server's boosts, the advert-removal trial and the store review.
#pragma once

#include "base/delegates.h"
#include "engine/widgets/widgets.h"
#include "foundation/tables/rows/shop.h"
#include "screens/hud/popups/reused_popup.h"

// The boosts that run now, as many as the template has lines.
class HOTTIME_UI_Script : public HubDialog {
 public:
  void UI_Init();

 private:
  WIDGET_LIST(Node, Hottime_OJ);
  WIDGET_LIST(Text, HotTime_Text);
  WIDGET_LIST(Image, HotTime_Img);
};

// A dialog that keeps the game pass's effects off for as long as it shows.
class OfferDialog : public HubDialog {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

class FREE_AD_REMOVAL_POPUP_UI_Panel_Script : public OfferDialog {
 public:
  // Closes at once for a player who owns advert removal.
  void UI_Init(Delegate_Void done);
  void OnClick_Trial();
  void OnClick_Package();
  void OnClick_Exit() override;

  bool progress = false;  // the purchase waits for its reply, and the buttons with it

 private:
  void Receive_BuyGoods(const cShopGoods& goods, bool bought);

  Delegate_Void Del_Void;
};

class Review_Popup_UI_Script : public OfferDialog {
 public:
  void OnClick_Review();
};
