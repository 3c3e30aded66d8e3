// The boot's first states, which prepare the device and its services, and the wait for the network.
#include "account/data_model_manager.h"
#include "account/server_clock.h"
#include "account/store.h"
#include "base/strings.h"
#include "boot/boot_support.h"
#include "boot/popups/consent_popups.h"
#include "boot/services/device_plugin.h"
#include "boot/services/firebase_login.h"
#include "boot/services/firebase_sdk.h"
#include "boot/services/push_manager.h"
#include "boot/services/sdk_events.h"
#include "boot/title/title_state.h"
#include "foundation/debug.h"
#include "foundation/local_debug.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "platform/services.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace tfs {
namespace {

// Read afresh on each call, so no state keeps a copy of the device's facts.
const platform::Device& Device() { return platform::Services::Current().device; }

class Language : public BaseState {
 public:
  Language() : BaseState(NetworkType::Local) {}

 private:
  // Clears the login mark on every entry, since the list may start over, but sets logo, languages
  // and version text just once. `Title` later appends a server suffix to that same text and does
  // so once too, so writing the text again here would lose the suffix.
  void Enter() override {
    Server_Data_Info_Script::instance().isLogined = false;
    if (!std::exchange(isInit, true)) {
      // No saved data has been read yet, so the device's language picks the logo for now.
      // `LoadData` replaces it with the saved choice when it ends.
      title->ChangeLogo(Device().language);
      Localize::SetSupportLangugaList(boot::UsableLanguages());
      title->versionText->SetText(Device().app_version + BuildSuffix());
    }
    Proceed();
  }

  static const char* BuildSuffix() {
    if (boot::IsBuild(BuildType::Develop)) return "_Dev";
    return boot::IsBuild(BuildType::Inseption) ? "_Ins" : "";
  }

  bool isInit = false;
};

class LoadData : public BaseState {
 public:
  LoadData() : BaseState(NetworkType::Local) {}

 private:
  // The first entry must set up the save data before anything below reads it, such as the screen
  // resolution. The event and scene setup is outside the guard and is repeated on every pass
  // through the list.
  void Enter() override {
    UI_Manager_Script& hub = UI_Manager_Script::instance();
    if (!std::exchange(isInit, true)) {
      SaveData_Script::Data_Init();
      SaveData_Script::FirstLangugae();
      FireBaseLogin::Instance().InitAuth();
      hub.Init();
    }
    if (boot::IsBuild(BuildType::Release) && ClientBuildSetting::Instance().isShowErrorDebug) {
      DebugExecption::AddExceptionHandler();
    }
    // The resize call takes no argument, so the saved resolution has to be stored in the hub
    // first.
    hub.Screen_Resolution = SaveData_Script::Save_Data().Screen_Resolution;
    hub.Screen_Resolution_Resize();

    DataModelManager& models = DataModelManager::Instance();
    models.InitEvent();
    models.InitScene();
    models.InitEventData();
    UpdateInfo::InitTimeEvent();
    Proceed();
  }

  void Exit() override {
    title->ChangeLogo(SaveData_Script::Save_Data().Language_Index);
    boot::OpenLoading();
  }

  bool isInit = false;
};

class PushPopup : public BaseState {
 public:
  PushPopup() : BaseState(NetworkType::Local) {}

 private:
  void Enter() override {
    PushManager::Instance().Init();
    if (ClientBuildSetting::Instance().isRecordServerLog) LocalDebug::Init();
    Proceed();
  }
};

// Asks for consent to the terms of use, in the countries that have them.
class GDPR : public BaseState {
 public:
  GDPR() : BaseState(NetworkType::Local) {}

 private:
  // Records the country for the rest of the program before deciding anything. A country without a
  // row, or consent already saved, passes straight on. Otherwise the popup opens and the state
  // stays until `Update` sees the saved mark.
  void Enter() override {
    const std::string country = ReadCountry();
    DataModelManager::Instance().countryCode = country;

    const auto& tables = DataTables::instance().GDPR_DataTable;
    const cGDPR_NationList* nation =
        tables.GDPR_NationList.FindIf([&](const cGDPR_NationList& row) { return ToLower(row.CountryCode) == country; });
    if (!nation || SaveData_Script::Save_Data().GDPR_Check) return Proceed();

    auto* popup = PopupUIManager::OpenUI<GDPR_UI_Script>(PopupEnum::GDPR_UI_Panel_R);
    const auto type = nation->IsGDPR ? eTermsOfUseType::TOUT_GDPR : eTermsOfUseType::TOUT_CCPA;
    if (const cTermsOfUse_Info* terms = tables.TermsOfUse_Info.Find(&cTermsOfUse_Info::TermsOfUseType, type)) {
      // The table keeps the window title as text. Text that does not parse as a number gives 0.
      popup->Initialize(ParseNumber<int>(terms->PopupWindowTitle).value_or(0), terms->ExternalLink);
    }
  }

  // No callback reports the answer: the state polls the saved consent on each update and moves on
  // once it is set.
  void Update() override {
    if (SaveData_Script::Save_Data().GDPR_Check) Proceed();
  }

  void Exit() override { PopupUIManager::ClosePopup(PopupEnum::GDPR_UI_Panel_R); }

  static std::string ReadCountry() {
    const std::string country = HWP_PLUGIN_Script::i().Get_Country();
    Debug::Log("[ 국가코드 ] : " + country);
    // A Korean system that reports no country, or the single space some report instead, is taken for Korea.
    const bool none = country.empty() || country == " ";
    // The whole `&&` is the condition. On a Korean device " " becomes "kr", on any other device it
    // stays " ", and a reported "us" is returned unchanged on both.
    return none && Device().language == DeviceLanguage::Korean ? "kr" : country;
  }
};

// `StoryBoard` and `ADX`, which only keep their places in the list.
class PassThrough : public BaseState {
 public:
  PassThrough() : BaseState(NetworkType::Local) {}

 private:
  void Enter() override { Proceed(); }
};

// Starts the push and analytics service, until it is available.
class Firebase : public BaseState {
 public:
  // Needs the internet, so losing it makes the title manager's `OnNeedUnmet` change to `Network`
  // instead of leaving this state waiting.
  Firebase() : BaseState(NetworkType::Internet) {}

 private:
  static constexpr float kRetrySeconds = 2;

  // The object is kept between visits, so the timer must go back to 0. If the service became
  // available on an earlier pass, the state proceeds without initializing it again.
  void Enter() override {
    SDKEventManager::Init();
    time = 0;
    if (FIREBASE_SDK_Script::i().Firebase_Available_Check) return Proceed();
    FIREBASE_SDK_Script::i().Firebase_Init(true);
  }

  void Update() override {
    if (FIREBASE_SDK_Script::i().Firebase_Available_Check) return Proceed();
    time += RealStep();
    if (time > kRetrySeconds) FIREBASE_SDK_Script::i().Firebase_Init(true);
  }

  // Hands over the saved push choice on the way out, when the startup attempts of this state are
  // behind it.
  void Exit() override { FIREBASE_SDK_Script::FCMEnable(SaveData_Script::Save_Data().Push_Popup); }
};

// Waits for the network, and then starts the list again.
class Network : public BaseState {
 public:
  // The need must stay `Local`. An unmet need leads to this very state, so asking for a connection
  // here would make it give way to itself.
  Network() : BaseState(NetworkType::Local) {}

 private:
  void Enter() override {
    boot::OpenLoading();
    Reconnect();
  }

  // The time limit is tested before the connection, so the step that passes the limit offers the
  // retry even if the network has just returned. While that notice is up nothing is tested, and
  // only `Reconnect` sets the waiting going again.
  void Update() override {
    if (isStop) return;
    time += RealStep();
    if (time > GameConst::LOADINGSCREEN_OUTPUT_STANDARD_TIME) {
      isStop = true;
      boot::OfferRetry({visit(), [this] { Reconnect(); }});
    } else if (IsReachable()) {
      // Starts at the head of the sequence and does not use this state's own `nextState`.
      title->StartState();
    }
  }

  void Exit() override {
    Debug::Log("Network connected!!");
    PopupUIManager::ClosePopup(PopupEnum::Notice_Popup_UI);
  }

  // Shared by a new entry and by the retry of the notice. Both fields must be reset together: with
  // the old time left in place, the next update would put the notice up again at once.
  void Reconnect() {
    isStop = false;
    time = 0;
  }

  bool isStop = false;  // the notice is up
};

}  // namespace

// Null means that the state belongs to another factory, and `MakeState` then asks the next one.
// `StoryBoard` and `ADX` share a class but get separate objects, because each carries its own
// `nextState`.
std::unique_ptr<BaseState> MakeDeviceState(State state) {
  switch (state) {
    case State::Language:
      return std::make_unique<Language>();
    case State::LoadData:
      return std::make_unique<LoadData>();
    case State::PushPopup:
      return std::make_unique<PushPopup>();
    case State::GDPR:
      return std::make_unique<GDPR>();
    case State::StoryBoard:
    case State::ADX:
      return std::make_unique<PassThrough>();
    case State::Firebase:
      return std::make_unique<Firebase>();
    case State::Network:
      return std::make_unique<Network>();
    default:
      return nullptr;
  }
}

}  // namespace tfs
