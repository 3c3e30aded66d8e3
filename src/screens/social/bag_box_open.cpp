/*
 * Opens a chosen number of one held item and, on request, goes on opening until something stops
 * it. SetItem picks the item after the popup has opened, and UpdateItem fits the count and the
 * controls to the stock. OnClickOpenBox sends the first request, OnReward takes each reply, and
 * the Repeat routine sends the following ones. `isRespon` is false while a reply is awaited,
 * `isAuto` is the player's switch and `isRepeat` marks a run in progress.
 */
#include "screens/social/bag_box_open.h"

#include <algorithm>
#include <cmath>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "base/log.h"
#include "engine/widgets/actions.h"
#include "foundation/number_text.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "screens/widgets/reward_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(BoxConsumeVC);
REGISTER_ACTIONS(&BoxConsumeVC::OnSlideAmount, &BoxConsumeVC::OnClickAmount, &BoxConsumeVC::OnClickAuto,
                 &BoxConsumeVC::OnClickOpenBox);

namespace {

// Guild grade boxes and the chapter breakthrough boxes up to the 24th show their rewards as a box that breaks.
bool IsBreakBox(eItemType item) {
  const int type = static_cast<int>(item);
  // The value 249 lies between the two runs and is not a break box; 250 to 273 are the 24 chapter
  // boxes.
  return (type >= 243 && type <= 248) || (type >= 250 && type <= 273);
}

bool HasSomething(const RewardData& reward) {
  return !reward.FinanceRewards.empty() || !reward.ItemRewards.empty() || reward.ExpReward > 0;
}

}  // namespace

void BoxConsumeVC::OnCreate() { DataModelManager::Instance().AddUpdateReward(&rewardsApplied); }

// The hub was given the address of a member, so it must be taken back before this object goes.
void BoxConsumeVC::OnDestroy() { DataModelManager::Instance().RemoveUpdateReawrd(&rewardsApplied); }

void BoxConsumeVC::OpenUI() {
  PopupUIBase::OpenUI();
  autoImage->SetActive(false);
  isAuto = false;
}

void BoxConsumeVC::SetItem(eItemType item) {
  isBreakBox = IsBreakBox(item);
  const auto held = std::ranges::find(Server_Data_Info_Script::instance().sCounsumeItemData, item,
                                      [](const auto& record) { return record->ItemType; });
  const cItem* row = ItemDataModel::ItemTable(item);
  // An item that is not held or has no table row closes the popup. This must come before `held` is
  // dereferenced.
  if (held == Server_Data_Info_Script::instance().sCounsumeItemData.end() || !row) return CloseUI();
  curItem = **held;
  LogInfo(Format("BOX : {0} - {1}", curItem.ItemType, curItem.Amount));
  DrawItem();
  isBuff = row->ItemGroupType == eItemGroupType::IGT_Buff;
  UpdateItem(true);
}

void BoxConsumeVC::DrawItem() {
  if (const cItem* row = ItemDataModel::ItemTable(curItem.ItemType)) {
    social::DrawItemDetail(*row, {*iconImage, *backImage, *gradeText, *nameText, *rarityText, *rarityImage});
  }
}

void BoxConsumeVC::OnLanguage() { DrawItem(); }

void BoxConsumeVC::UpdateItem(bool initial) {
  curItem.Amount = static_cast<int>(ItemDataModel::GetItemAmount(curItem.ItemType));
  if (curItem.Amount < 1) {
    StopAuto();
    return CloseUI();
  }
  maxAmount = std::min(GameConst::ITEMBOX_MAX_OPENS, curItem.Amount);
  // The first showing proposes the largest count, and later ones keep the player's count as far as
  // the stock allows: 20 chosen with 10 left becomes 10. It is worked out before SetRange, whose
  // report could overwrite `consume`.
  const int wanted = std::clamp(initial ? maxAmount : consume, 1, maxAmount);
  // A new range may move the slider, which reports it as a choice.
  consumeSlider->SetRange(maxAmount == 1 ? 0.0f : 1.0f, static_cast<float>(maxAmount));
  consume = wanted;
  consumeSlider->interactable = maxAmount != 1;
  consumeSlider->SetValueSilently(static_cast<float>(consume));
  amountText->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, curItem.Amount));
  CheckButton();
}

// The repeat is offered at the most that one request opens. A count of one switches it off, even mid-run; another
// count below the most switches it off unless a run is going.
void BoxConsumeVC::CheckButton() {
  consumeText->SetText(std::to_string(consume));
  const bool at_most = consume == maxAmount;
  autoActiveObj->SetActive(maxAmount == GameConst::ITEMBOX_MAX_OPENS && at_most);
  // When the stock shrinks during a run at the largest count, `maxAmount` and `consume` fall
  // together, so `at_most` still holds and the run goes on to the last items.
  if (!at_most && (consume == 1 || !isRepeat)) {
    isAuto = false;
    autoImage->SetActive(false);
  }
  minusButton->SetInteractable(consume > 1);
  plusButton->SetInteractable(!at_most);
}

void BoxConsumeVC::OnSlideAmount(float value) {
  // Rounds to a whole count and clamps it, since the slider's range starts at 0 when only one item
  // is left.
  consume = std::clamp(static_cast<int>(std::nearbyint(value)), 1, maxAmount);
  CheckButton();
}

void BoxConsumeVC::OnClickAmount(bool minus) {
  consume = std::clamp(consume + (minus ? -1 : 1), 1, maxAmount);
  consumeSlider->SetValueSilently(static_cast<float>(consume));
  CheckButton();
}

void BoxConsumeVC::OnClickAuto() {
  // Switching off during a run does not stop it at once: Repeat sees the change after its delay
  // and ends there.
  isAuto = !isAuto;
  autoImage->SetActive(isAuto);
}

void BoxConsumeVC::OnClickOpenBox() {
  if (!account::Game().IsConnect() || !isRespon) return;
  // A buff gets a short notice in OnReward instead of a reward popup. For other items the popup
  // opens locked, before the reply is there to fill it.
  if (!isBuff) {
    rewardUI = PopupUIManager::OpenUI<RewardVC>(PopupEnum::BoxReward_Popup_UI);
    if (rewardUI) rewardUI->SetIsLock(true);
  }
  // Cleared before the request is sent, so that a reply arriving during the call is not lost.
  isRespon = false;
  if (isAuto) {
    isRepeat = true;
    if (rewardUI) {
      rewardUI->SetIsAuto(true);
      rewardUI->ChangeExplain(1);
      // Closing the reward popup ends the run.
      rewardUI->SetCloseAction({this, [this] { StopAuto(); }});
    }
  } else if (rewardUI) {
    rewardUI->ChangeExplain(0);
  }
  DataModelManager::Instance().ConsumeBox(curItem.ItemType, consume, this);
  // The routine begins by waiting for the request just sent, and the check on `running` keeps a
  // second one from starting beside it.
  if (isRepeat && !repeatRoutine.running()) repeatRoutine = StartRoutine(Repeat());
}

void BoxConsumeVC::OnReward(const RewardData* data) {
  isRespon = true;
  if (!data) {
    // A refused opening: the error notice tells why, and a repeat stops rather than asking again. The reward popup
    // stays, empty, for the player to dismiss.
    StopAuto();
    return UpdateItem(false);
  }
  if (rewardUI) {
    if (isBreakBox) {
      rewardUI->SetBoxReward(*data);
    } else if (HasSomething(*data)) {
      rewardUI->SetReward(*data, true);
    } else {
      // Nothing was won, so the popup is unlocked and closed rather than shown empty.
      rewardUI->SetIsLock(false);
      rewardUI->CloseUI();
    }
  }
  if (isBuff) PopupUIManager::Notice().Text(ui_text::kBuffOnText);
  // During a run the lock stays on between openings, until StopAuto lifts it.
  if (!isRepeat && rewardUI) rewardUI->SetIsLock(false);
  UpdateItem(false);
}

Routine BoxConsumeVC::Repeat() {
  while (isRepeat) {
    while (!isRespon) {
      if (ItemDataModel::GetItemAmount(curItem.ItemType) < 1) {
        StopAuto();
        co_return;
      }
      co_await NextFrame();
    }
    // The reply may have been a refusal, which ends the run through StopAuto while this routine
    // waits.
    if (!isRepeat) co_return;
    co_await Seconds(delayTime);
    // Checked again because the player may have switched off or closed the popup during the delay,
    // or the stock may have run out.
    if (!isAuto || !isRepeat || ItemDataModel::GetItemAmount(curItem.ItemType) < 1) {
      StopAuto();
      co_return;
    }
    isRespon = false;
    // Reads `consume` afresh each time. With a cap of 10 and 25 held, the run opens 10, 10 and
    // then 5.
    DataModelManager::Instance().ConsumeBox(curItem.ItemType, consume, this);
  }
}

// Works with or without a reward popup and may be called repeatedly, since it only sets values
// back.
void BoxConsumeVC::StopAuto() {
  if (rewardUI) {
    rewardUI->ChangeExplain(0);
    rewardUI->SetIsAuto(false);
    rewardUI->SetIsLock(false);
  }
  autoImage->SetActive(false);
  isAuto = false;
  isRepeat = false;
}

void BoxConsumeVC::OnRewards() {
  // A hidden popup ignores changes, as SetItem reads the stock again for the next item.
  if (node()->active_in_hierarchy()) UpdateItem(false);
}
