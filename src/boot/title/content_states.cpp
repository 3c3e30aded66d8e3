// The states that fetch the boot files, act on what they say, and install the data archive.
#include <algorithm>

#include "account/data_model_manager.h"
#include "base/strings.h"
#include "boot/boot_support.h"
#include "boot/content/cdn_manager.h"
#include "boot/popups/inspection_popup.h"
#include "boot/services/sdk_events.h"
#include "boot/title/title_state.h"
#include "foundation/debug.h"
#include "foundation/text_keys/ui.h"
#include "ui/popups/popup_manager.h"

namespace tfs {
namespace {

// Fetches the boot files. After a failure the way on is the content manager's notice.
class AWS : public BaseState {
 public:
  AWS() : BaseState(NetworkType::Internet) {}

 private:
  void Enter() override {
    if (FellBack(NetworkType::Internet)) return;
    // The state object outlives a visit, so a boot that runs again skips files it already has.
    if (isDone) return Proceed();
    SDKEventManager::DownloadStartServerCDN();
    CDNManager::Instance().DownloadCDNAsync({visit(), [this](bool ok) { ResultCDN(ok); }});
  }

  void ResultCDN(bool ok) {
    if (!ok) return title->EndState();
    CDNManager::Instance().DownloadServerAsync({visit(), [this](bool applied) { ResultServer(applied); }});
  }

  void ResultServer(bool ok) {
    // Looked at before the result, so that the end of the service is announced whether or not the
    // download worked.
    const bool ended = CDNManager::Instance().isStopServer;
    if (ended) PopupUIManager::OpenPopup(PopupEnum::ServiceEnd_Popup_UI);
    if (ended || !ok) return title->EndState();
    // Set only once both downloads have succeeded; a failure in either makes the next entry fetch
    // both again.
    isDone = true;
    SDKEventManager::DownloadCompleteServerCDN();
    Proceed();
  }

  bool isDone = false;
};

// Lets the boot go on only in the countries that the boot files admit. A refusal never calls
// Proceed, so the boot stays behind the notice.
class Country : public BaseState {
 public:
  Country() : BaseState(NetworkType::Internet) {}

 private:
  void Enter() override {
    if (boot::IsBuild(BuildType::Develop) || IsAdmitted()) return Proceed();
    NoticePopup& notice = PopupUIManager::OpenNotice();
    notice.Text(ui_text::kCountryRefusedText, false);
    notice.ShutDownButton();
    title->EndState();
  }

  // Without rules everyone is admitted. An empty activeCountry admits every country, and
  // deActiveCountry wins over it. With KR and US active and US deactivated, kr gets in, while us
  // and jp do not.
  static bool IsAdmitted() {
    const DataModelManager& models = DataModelManager::Instance();
    if (!models.countryData) return true;
    // Both sides are lowered, so the case used in the lists does not matter.
    const auto listed = [code = ToLower(models.countryCode)](const std::vector<std::string>& countries) {
      return std::ranges::any_of(countries, [&](const std::string& country) { return ToLower(country) == code; });
    };
    const CountryCode& rules = *models.countryData;
    return (rules.activeCountry.empty() || listed(rules.activeCountry)) && !listed(rules.deActiveCountry);
  }
};

// Holds the boot during the maintenance window of the boot files.
class Inseption : public BaseState {
 public:
  Inseption() : BaseState(NetworkType::Internet) {}

 private:
  void Enter() override {
    const CDNManager& content = CDNManager::Instance();
    // Neither way out calls Proceed here. Outside the window the hold is lifted at once, inside it
    // by the popup's callback, and Update then moves the boot on.
    if (!content.CompareInseption()) return title->IgnoreInseption();
    boot::CloseLoading();
    Inspection_UI::Open().Initialize(content.InseptionTime(), {title, [this] { title->IgnoreInseption(); }});
  }

  // Stepped only while the internet is reachable, so a lifted hold still waits for the network.
  void Update() override {
    if (title->ignoreInseption) Proceed();
  }

  // Brings back the loading screen that Enter closed for the popup.
  void Exit() override {
    PopupUIManager::ClosePopup(PopupEnum::INSPECTION_POPUP_UI_Panel);
    boot::OpenLoading();
  }
};

class UpdateVersion : public BaseState {
 public:
  UpdateVersion() : BaseState(NetworkType::Internet) {}

 private:
  void Enter() override {
    // True means that the app must be updated. Nothing in this state proceeds after the popup
    // opens, so the boot is held here.
    if (!CDNManager::Instance().CompareVersion()) return Proceed();
    boot::CloseLoading();
    PopupUIManager::OpenPopup(PopupEnum::VERSION_UPDATE_POPUP_Panel);
  }

  void Exit() override { PopupUIManager::ClosePopup(PopupEnum::VERSION_UPDATE_POPUP_Panel); }
};

// Replaces the built-in tables and texts with those of the archive.
class CDN : public BaseState {
 public:
  CDN() : BaseState(NetworkType::Internet) {}

 private:
  void Enter() override {
    if (FellBack(NetworkType::Internet)) return;
    // A develop build counts as done from the start: it keeps the built-in tables, and Exit still
    // builds the caches from them.
    isDone = isDone || boot::IsBuild(BuildType::Develop);
    if (isDone) return Proceed();
    // The steps run one after another, each started by the success of the one before: manifest,
    // data tables, then texts.
    CDNManager::Instance().BundleVersionAsync({visit(), [this](bool ok) { ResultManifest(ok); }});
  }

  // After a failure the boot waits in this state on the content manager's notice.
  void ResultManifest(bool ok) {
    if (!ok) return;
    CDNManager::Instance().LoadDataTableAsync({visit(), [this](bool loaded) { ResultDataTable(loaded); }});
  }

  void ResultDataTable(bool ok) {
    if (!ok) return Fail();
    CDNManager::Instance().LoadLocalizeAsync({visit(), [this](bool loaded) { ResultLocalize(loaded); }});
  }

  void ResultLocalize(bool ok) {
    if (!ok) return Fail();
    // Must come before Proceed, because Exit reads it to decide whether the caches may be built.
    isDone = true;
    Proceed();
  }

  // Tables or texts that fail to load end the boot here with an offer to restart, whereas a failed
  // manifest leaves the state waiting.
  void Fail() {
    Debug::LogError("데이터 세팅 에러");
    title->EndState();
    boot::OfferRestart();
  }

  void Exit() override {
    // The caches are built once a run, so not from tables that are about to be replaced.
    if (isDone) DataModelManager::Instance().InitData();
    PopupUIManager::ClosePopup(PopupEnum::CDN_Popup_UI);
  }

  // Stays set across visits, so the archive is installed once and later entries go straight on.
  bool isDone = false;
};

}  // namespace

// Gives null for a state that is not made here. A null must not be put into stateDic, since
// ChangeState uses what it finds there unchecked.
std::unique_ptr<BaseState> MakeContentState(State state) {
  switch (state) {
    case State::AWS:
      return std::make_unique<AWS>();
    case State::Country:
      return std::make_unique<Country>();
    case State::Inseption:
      return std::make_unique<Inseption>();
    case State::UpdateVersion:
      return std::make_unique<UpdateVersion>();
    case State::CDN:
      return std::make_unique<CDN>();
    default:
      return nullptr;
  }
}

}  // namespace tfs
