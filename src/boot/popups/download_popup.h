#pragma once

#include "engine/widgets/widgets.h"
#include "ui/popups/popup_base.h"

// Asks whether to download the data archive and shows the progress, "CDN_Popup_UI". The boot itself downloads behind
// the plain loading screen.
class CDNUI : public PopupUIBase {
 public:
  void OpenUI() override;

  void OnClickDownload();
  void OnClickDisagree() const;

 private:
  enum class Page { Question, Download, Failure };

  void OnUpdate() override;
  void Panel(Page page) const;
  void DownloadResult(bool succeeded);

  WIDGET(Node, descriptPanel);
  WIDGET(Node, downloadPanel);
  WIDGET(Node, downFailPanel);
  WIDGET(Node, downImage);
  WIDGET(Node, leftButton);
  WIDGET(Node, rightButton);
  WIDGET(Text, percentText);
  WIDGET(Image, downloadSlider);
};
