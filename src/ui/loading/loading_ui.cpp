/*
 * Drives the loading screen by frame time: one timer adds dots to the title, another steps through
 * the tips once `TextOn` has started them. `OpenUI` stops the tips and hides the bar, so `TextOn`
 * and `LoadingEnable(true)` take effect only when called after it.
 */
#include "ui/loading/loading_ui.h"

#include "base/strings.h"
#include "foundation/localize.h"
#include "foundation/text_keys/ui.h"

REGISTER_COMPONENT(LoadingUI);

namespace {

constexpr int kFirstTip = 844;
constexpr int kLastTip = 853;
constexpr int kLongestTitle = 11;
constexpr float kDotSeconds = 0.15f;
constexpr float kTipSeconds = 1.5f;

}  // namespace

void LoadingUI::OpenUI() {
  time = 0;
  isContent = false;
  contentText->SetText(Localize::Format("UI", ui_text::kPleaseWaitText));
  LoadingEnable(false);
  PopupUIBase::OpenUI();
}

void LoadingUI::TextOn() {
  isContent = true;
  strIdx = kFirstTip;
  InputContent();
}

void LoadingUI::InputContent() {
  contentText->SetText(Localize::Format("UI", strIdx++));
  cTime = 0;
}

void LoadingUI::LoadingEnable(bool shown) { loadingSlider->SetActive(shown); }

void LoadingUI::LoadingPercent(int value) {
  Bar->SetFillAmount(static_cast<float>(value) / 100);
  loadingText->SetText(Format("{0}%", value));
}

void LoadingUI::OnUpdate() {
  StepDots();
  // `strIdx` is already one past the tip on show, so 853 is still displayed and then stays.
  if (!isContent || strIdx > kLastTip) return;
  cTime += Clock::Delta();
  if (cTime > kTipSeconds) InputContent();
}

void LoadingUI::StepDots() {
  time += Clock::Delta();
  if (time < kDotSeconds) return;
  time = 0;
  // Checked before the dot is added: a title of 11 units still grows to 12, and the step after
  // that starts over with one dot.
  if (Utf16Length(text) > kLongestTitle) text = Localize::Format("UI", ui_text::kLoadingText);
  text += '.';
  moveText->SetText(text);
}
