/*
 * Lists the boosts that are running and handles the advert-removal trial and the review prompt.
 * The trial's purchase is answered later: OnClick_Trial sets `progress`, and Receive_BuyGoods
 * clears it when the reply comes. In between, the trial, package and exit handlers do nothing, so
 * the dialog stays up for its reply.
 */
#include "screens/hud/popups/offer_popups.h"

#include "account/model_support.h"
#include "account/shop/shop_model.h"
#include "boot/services/sdk_events.h"
#include "openers/hud.h"
#include "platform/services.h"
#include "screens/hooks.h"
#include "screens/hud/screen_links.h"
#include "stats/core/source_builder.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(HOTTIME_UI_Script);
REGISTER_COMPONENT(FREE_AD_REMOVAL_POPUP_UI_Panel_Script);
REGISTER_COMPONENT(Review_Popup_UI_Script);
REGISTER_ACTIONS(&FREE_AD_REMOVAL_POPUP_UI_Panel_Script::OnClick_Trial,
                 &FREE_AD_REMOVAL_POPUP_UI_Panel_Script::OnClick_Package, &Review_Popup_UI_Script::OnClick_Review);

namespace {

std::string_view BoostIcon(eEffectType effect) {
  switch (effect) {
    case eEffectType::ET_HotGoldDropIncrease:
      return "icon_GoldDropIncrease";
    case eEffectType::ET_HotExpDropIncrease:
      return "icon_ExpDropIncrease";
    case eEffectType::ET_HotGrowthStoneIncrease:
      return "icon_GrowthStoneDropIncrease";
    default:
      return "";
  }
}

std::string BoostText(const HotTimeScheduleData& boost) {
  // An effect that passes the check shows its value as it stands. The others hold a fraction, so
  // 0.5 goes into the text as 50.
  const std::string value = UI_Manager_Script::Effect_EnumChecker(boost.EffectType)
                                ? Format("{0}", boost.EffectValue)
                                : Localize::Format("UI", 268, boost.EffectValue * 100);
  return Localize::Format("ET", UI_Manager_Script::ET_EffectNum(boost.EffectType)) + " " + value;
}

}  // namespace

void HOTTIME_UI_Script::UI_Init() {
  // Every line is hidden first, so that a second call with fewer boosts leaves no old line
  // showing.
  for (Node* line : Hottime_OJ) line->SetActive(false);
  size_t used = 0;
  for (const auto& boost : account::Store().sHotTimeScheduleData) {
    // Boosts beyond the template's lines are dropped: with three lines and five running, the first
    // three in schedule order show. `used` indexes all three lists, so the texts and images must
    // match the nodes.
    if (used == Hottime_OJ.size()) break;
    if (!stats::IsHotTime(*boost, UI_Manager_Script::instance().Online_Status_Timer)) continue;
    Hottime_OJ[used]->SetActive(true);
    HotTime_Text[used]->SetText(BoostText(*boost));
    HotTime_Img[used]->SetSprite(BoostIcon(boost->EffectType));
    ++used;
  }
}

void OfferDialog::OnEnable() { screens::hooks::game_pass::EffectEnable(false); }

void OfferDialog::OnDisable() { screens::hooks::game_pass::EffectEnable(true); }

void FREE_AD_REMOVAL_POPUP_UI_Panel_Script::UI_Init(Delegate_Void done) {
  // Stored before the ownership check, because OnClick_Exit calls it.
  Del_Void = std::move(done);
  if (account::Store().Return_AD_Package()) OnClick_Exit();
}

void FREE_AD_REMOVAL_POPUP_UI_Panel_Script::OnClick_Trial() {
  const cShopGoods* goods =
      account::Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsType, eGoodsType::GT_FreeExperience);
  if (progress || !goods) return;
  progress = true;
  // The dialog may be gone when the reply comes, so the callback holds a Ref and tests it.
  ShopDataModel::instance().BuyQuietly(*goods, [popup = Ref(this), goods](bool bought) {
    if (popup) popup->Receive_BuyGoods(*goods, bought);
  });
}

void FREE_AD_REMOVAL_POPUP_UI_Panel_Script::Receive_BuyGoods(const cShopGoods& goods, bool bought) {
  // Cleared first, since OnClick_Exit returns early while it is set. After a failed purchase the
  // dialog stays open with its buttons working again.
  progress = false;
  if (!bought) return;
  SDKEventManager::InAppPurchase(goods.GoodsType);
  OnClick_Exit();
}

void FREE_AD_REMOVAL_POPUP_UI_Panel_Script::OnClick_Package() {
  // Without this check OnClick_Exit would refuse to close, yet the move to the shop would still go
  // ahead.
  if (progress) return;
  OnClick_Exit();
  openers::Hud.Navigation_Move(eNaviPositionType::QGT_Shop);
}

void FREE_AD_REMOVAL_POPUP_UI_Panel_Script::OnClick_Exit() {
  if (progress) return;
  Del_Void();
  HubDialog::OnClick_Exit();
}

void Review_Popup_UI_Script::OnClick_Review() {
  platform::Device& device = platform::Services::Current().device;
  // Offline the dialog only closes and ReviewCheck keeps its value.
  if (device.reachable) {
    const eMarketType market = curMarket();
    if (market == eMarketType::PlayStore) hud::OpenWebPage(Localize::Format("UI", 815));
    if (market == eMarketType::OneStore) hud::OpenWebPage(Localize::Format("UI", 816));
    SaveData_Script::Save_Data().ReviewCheck = true;
    SaveData_Script::Save(true);
  }
  OnClick_Exit();
}
