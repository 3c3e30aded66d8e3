/*
 * Lets the player start the archive download and follow it through one of three pages: question,
 * progress or failure. The popup holds no progress of its own: it starts the job in CDNManager,
 * reads the figures back on each update, and changes page or closes when the job calls back.
 */
#include "boot/popups/download_popup.h"

#include "boot/content/cdn_manager.h"
#include "boot/services/sdk_events.h"
#include "boot/state_machine.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(CDNUI);
REGISTER_ACTIONS(&CDNUI::OnClickDownload, &CDNUI::OnClickDisagree);

void CDNUI::OpenUI() {
  SDKEventManager::DownloadStartCDN();
  Panel(Page::Question);
  PopupUIBase::OpenUI();
}

void CDNUI::Panel(Page page) const {
  for (Node* part : {descriptPanel.get(), downImage.get(), leftButton.get(), rightButton.get()}) {
    part->SetActive(page == Page::Question);
  }
  downloadPanel->SetActive(page == Page::Download);
  downFailPanel->SetActive(page == Page::Failure);
}

void CDNUI::OnClickDownload() {
  if (!tfs::IsReachable()) return;
  Panel(Page::Download);
  CDNManager::Instance().DownloadBundleAsync({this, [this](bool succeeded) { DownloadResult(succeeded); }});
}

void CDNUI::OnClickDisagree() const { PopupUIManager::ShutDown(); }

void CDNUI::DownloadResult(bool succeeded) {
  constexpr double kLingerSeconds = 1;
  // CDNManager has already offered a restart by the time it reports a failure, so here just the
  // page changes.
  if (!succeeded) return Panel(Page::Failure);
  SDKEventManager::DownloadCompleteCDN();
  // The popup stays for a second, so that the player can see the finished bar.
  After(kLingerSeconds, [this] { CloseUI(); });
}

void CDNUI::OnUpdate() {
  percentText->SetText(CDNManager::Instance().percent());
  downloadSlider->SetFillAmount(CDNManager::Instance().progress());
}
