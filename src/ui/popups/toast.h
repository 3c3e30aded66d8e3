#pragma once

#include <optional>
#include <string_view>

#include "engine/widgets/text.h"
#include "foundation/localize.h"
#include "ui/popups/popup_base.h"

// The toast: one short message that hides itself. A message that comes while another shows is dropped. The template's
// `low-anchor` is where it shows while a popup that asks for it is open (`PopupUIBase::isToastLow`).
class NoticeVC : public PopupUIBase {
 public:
  void Configure(const Attributes& attributes) override;
  void OpenUI() override;

  // No `seconds` keeps the usual time.
  void Text(std::string_view content, float seconds = 0);
  // By its key of the "UI" texts.
  void Text(int idx, float seconds = 0) { Text(Localize::Format("UI", idx), seconds); }
  template <class... Args>
  void Text(std::string_view file, int idx, const Args&... args) {
    Text(Localize::Format(file, idx, args...));
  }

 private:
  void OnUpdate() override;
  void PlaceLow(bool low);

  WIDGET(::Text, contentText);
  WIDGET(Node, place);
  Vec2 lowAnchor{0.5f, 0.12f};
  std::optional<Vec2> usualAnchor;  // the template's, taken at the first move
  bool isLow = false;
  float holdingTime = 1.4f;
  float time = 0;
};
