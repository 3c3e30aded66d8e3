// The package offers of the main screen: the list of packages that a main quest has opened, a monthly package on its
// own, and the two offers for a limited time, the special package and the advert-removal discount.
#pragma once

#include <vector>

#include "account/shop/shop_model.h"
#include "base/named_enum.h"
#include "foundation/localizer.h"
#include "foundation/step_order.h"
#include "screens/shop/package_cells.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

NAMED_ENUM(PackageType, None = 0, Special = 1, AdDiscount = 2)

namespace shop {
// "UI" 843 for the special package (days, hours, minutes) and 687 for the discount (and seconds).
std::string OfferTimeText(PackageType type, int64_t seconds);
}  // namespace shop

// The icon of the list of new packages, with the time its list stays.
class NewPackageIcon : public Component {
 public:
  void SetEnable(bool value);
  bool IsEnable() const { return isEnable; }
  // Out of sight while a panel lies where the icon stands; a running offer goes on meanwhile.
  void Cover(bool covered);

  DateTime packageDate;

 protected:
  void OnUpdate() override;
  virtual void Refresh();

  WIDGET(Text, timeText);
  float time = 0;
  bool isEnable = false;
  bool covered = false;
};

// The icon of an offer for a limited time; `packageDate` is on the server's clock.
class LimitPackageIcon : public NewPackageIcon {
 public:
  void Configure(const Attributes& attributes) override;
  void Init(DateTime end) { packageDate = end; }
  void Open();

  PackageType type = PackageType::None;

 private:
  void Refresh() override;
};

// Holds the three icons of the main screen and the states of the two offers, for as long as the game scene lasts.
class PackageMainIconVC : public Component {
 public:
  static PackageMainIconVC* Instance() { return InstanceOf<PackageMainIconVC>(); }

  void AddPackageList(const std::vector<int>& list);
  void RemovePackageList();
  void RefreshPackageList();
  void BuyPackageList(int idx);
  void OpenPackageList();

  void SpecailPackageCalc(int stage);
  void AdDiscountPackageCalc();
  // Starts an offer: its time runs from now.
  void EnableLimitIcon(PackageType type);
  void OpenLimitPackage(PackageType type);
  void DisableLimitPackage(PackageType type);

  std::vector<int> packageList;
  int specailPackageStage = 0;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  // The growth panel slides in over the right of the screen, where the icons stand.
  int StepOrder() const override { return ::StepOrder(SceneStep::kOfferIcons); }
  void OnUpdate() override;
  // Shows a running offer until `end`; one that ended while the game was closed is over.
  void Restore(PackageType type, DateTime end);
  LimitPackageIcon& Icon(PackageType type);

  WIDGET(NewPackageIcon, packageIcon);
  WIDGET(LimitPackageIcon, specialIcon);
  WIDGET(LimitPackageIcon, adDiscountIcon);
};

// An offer covers the pass, whose glows stay off meanwhile, and cannot close while its purchase runs.
class OfferPopup : public PopupUIBase, public IBuyable {
 public:
  void OpenUI() override;
  void CloseUI() override;
  void OnLock(bool value) override { serverDelay = value; }
  void OnClose() override {}
};

// A tab of the list of new packages; its value is the package's place in the list.
class NewPackageTabSlot : public ButtonSlotUI<int> {
 private:
  void InitUI() override;

  WIDGET_LIST(Localizer, nameLocalize);
};

// "PackageGoods_Popup_UI": the packages that a main quest has opened, one at a time.
class NewPackageListVC : public OfferPopup {
 public:
  void Init(const std::vector<int>& list, bool fromIcon, bool isSeason);
  void OnClickTab(int index);
  void OnClickArrow(bool left);
  void OnClickBuy();

  void CloseUI() override;
  void OnRespon(bool bought, bool rep) override;

  std::vector<ShopPackageData> datas;
  std::vector<int> buyList;
  int prevTab = 0;

 private:
  WIDGET(Text, packageName);
  WIDGET(Text, description);
  WIDGET(PackageSlot, view);
  WIDGET(Text, tabCountText);
  WIDGET_LIST(NewPackageTabSlot, tabList);

  int curIdx = 0;
  bool wired = false;
};

// "BuffPackage_Popup_UI": a monthly package that a main quest has opened.
class NewPackageVC : public OfferPopup {
 public:
  void Init(int idx);
  void OnClickBuy();

  void OnClose() override { CloseUI(); }
  void OnRespon(bool bought, bool rep) override;

 private:
  WIDGET(Text, nameText);
  WIDGET(Text, explainText);
  WIDGET(Text, packageExplain);
  WIDGET(Image, packageImage);
  WIDGET(Text, costText);
  WIDGET(Image, costImage);
  WIDGET_LIST(Node, badge);
  WIDGET(ImageItemScroll, scroll);

  int goodsIdx = 0;
};

// "TimeLimitPackage_Popup_UI" and "AD_REMOVAL_SALE_POPUP_UI_Panel": an offer for a limited time, its goods and its
// countdown. The template names the offer (`offer`).
class LimitPackageVC : public OfferPopup {
 public:
  void Configure(const Attributes& attributes) override;
  void InitTime(DateTime end);
  void OnClickBuy();

  void OpenUI() override;
  void OnRespon(bool bought, bool rep) override;

  PackageType type = PackageType::None;

 private:
  void OnCreate() override;
  void OnLanguage() override;
  void ShowTexts();
  void OnUpdate() override;

  WIDGET(Text, timeText);
  WIDGET(Text, nameText);
  WIDGET(Text, discountText);
  WIDGET(Text, costText);
  WIDGET(Image, costImage);
  WIDGET(ImageItemScroll, scroll);

  int goodsIdx = 0;
  DateTime packageDate;
  float time = 0;
};
