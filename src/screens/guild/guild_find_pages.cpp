/*
 * Runs the pages through which a player finds or founds a guild. The recommendation and search
 * pages send a request through GuildDataModel, cut the introductions of the reply with
 * ShortenIntroductions and hand the entries to a scroll, where tapping one asks for that guild's
 * information. The founding page gathers its choices in one GuildInfoData, which the input
 * handlers update and OnClickCreate checks and sends. Callbacks hold a Ref to their page and test
 * it first, so a reply that outlives the page is dropped.
 */
#include "screens/guild/guild_find_pages.h"

#include "screens/guild/guild_notices.h"
#include "screens/guild/guild_setting_choices.h"

#include <algorithm>

#include "account/item_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "base/strings.h"
#include "boot/popups/nickname_checker.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "rules/names.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(GuildRecommandSlot);
REGISTER_COMPONENT(GuildInfoScroll);
REGISTER_COMPONENT(GuildMarkSlot);
REGISTER_COMPONENT(GuildMarkScroll);
REGISTER_COMPONENT(GuildRecommandPage);
REGISTER_COMPONENT(GuildSearchPage);
REGISTER_COMPONENT(GuildCreatePage);
REGISTER_ACTIONS(&GuildRecommandPage::OnClickListUpdate, &GuildSearchPage::OnClickSearch,
                 &GuildCreatePage::OnClickJoinType, &GuildCreatePage::OnClickLevel, &GuildCreatePage::InputName,
                 &GuildCreatePage::InputIntroduce, &GuildCreatePage::InputLevel, &GuildCreatePage::OnClickCreate);

using account::DeviceNow;
using account::Game;
using account::ServerNow;

namespace {

constexpr float kIntroduceWidth = 270;
constexpr int kRefreshMinutes = 3;
constexpr int kSearchLeast = 2;  // characters

void Toast(std::string_view table, int key) { PopupUIManager::Notice().Text(table, key); }

}  // namespace

// Each order holds all four types once, so the recommendation page can walk through them without
// asking twice. The first one also becomes the LangType of a guild founded here.
std::vector<eGuildUserLanguagetype> GuildLanguages() {
  using enum eGuildUserLanguagetype;
  switch (SaveData_Script::Save_Data().Language_Index) {
    case DeviceLanguage::Korean:
      return {GULT_Korea, GULT_Global, GULT_Japan, GULT_China};
    case DeviceLanguage::Japanese:
      return {GULT_Japan, GULT_Global, GULT_China, GULT_Korea};
    case DeviceLanguage::ChineseSimplified:
    case DeviceLanguage::ChineseTraditional:
      return {GULT_China, GULT_Global, GULT_Japan, GULT_Korea};
    default:
      break;
  }
  return {GULT_Global, GULT_Korea, GULT_Japan, GULT_China};
}

// Tries ever shorter prefixes, one UTF-16 unit less each time, until the measured width is within
// kIntroduceWidth. If 21 units measure 275 and 20 measure 268, the result is those 20 units and
// three dots. Null entries and texts that already fit are left alone.
void ShortenIntroductions(Text& measure, std::vector<GuildEntry>& guilds) {
  for (GuildEntry& guild : guilds) {
    if (!guild) continue;
    std::string text = guild->Introduce;
    measure.SetText(text);
    if (measure.preferred_width() <= kIntroduceWidth) continue;
    for (int units = Utf16Length(text) - 1; units > 0; --units) {
      text = std::string(Utf16Prefix(guild->Introduce, units));
      measure.SetText(text);
      if (measure.preferred_width() <= kIntroduceWidth) break;
    }
    // Entries are shared pointers, so the cut goes into a fresh copy; writing through the old
    // pointer would change the introduction for every other holder of that guild.
    guild = std::make_shared<GuildInfoData>(*guild);
    guild->Introduce = text + "...";
  }
  measure.SetText("");
}

void GuildRecommandSlot::InitUI() {
  if (!data) return;
  guildMark->SetSprite(GuildDataModel::GuildMark(data->Mark));
  guildName->SetText(UserDataModel::ConvertName(data->GuildName));
  guildLevel->SetText(Localize::Format("UI", ui_text::kLevelText, data->Level));
  memberCount->SetText(
      Localize::Format("UI", ui_text::kFractionText, data->MemberCount, GuildDataModel::GuildMember(data->Level)));
  joinType->SetText(GuildDataModel::GuildJoinType(data->JoinType));
  introduce->SetText(rules::PlayerText(data->Introduce));
}

void GuildMarkSlot::InitUI() { markImage->SetSprite(GuildDataModel::GuildMark(data)); }

void GuildMarkSlot::SetAction(std::function<void(eGuildMarkName, int)> action) {
  // Reads data and idx at the time of the tap, so a slot reused for another mark reports the one
  // it shows now.
  ui::WireFirstButton(*this, ui::ButtonsOf(*this, "sendButton"), [this, action] { action(data, idx); });
}

// Compares marks, not positions, so the index is ignored and InitData may pass 0 for the default
// mark wherever it stands. prevMark is kept because UpdateSlotIdx takes the highlight of later
// filled slots from it.
void GuildMarkScroll::SlotActive(eGuildMarkName mark, int) {
  prevMark = mark;
  for (ScrollSlot<eGuildMarkName>* slot : slots) {
    static_cast<GuildMarkSlot*>(slot)->SetSelected(slot->data == mark);
  }
}

void GuildMarkScroll::SetAction(std::function<void(eGuildMarkName, int)> action) {
  WireSlots<GuildMarkSlot>([action](GuildMarkSlot& slot) { slot.SetAction(action); });
}

void GuildMarkScroll::UpdateSlotIdx(ScrollSlot<eGuildMarkName>& slot, int idx) {
  slot.Initialize(datas[idx], idx);
  // Set on every fill, or a slot that moves from the chosen mark to another would keep the
  // highlight.
  static_cast<GuildMarkSlot&>(slot).SetSelected(datas[idx] == prevMark);
}

// --- Recommended guilds

void GuildRecommandPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  langugageList = GuildLanguages();
  langugageIdx = 0;
  scroll->InitData();
  scroll->SetAction(ScrollButtonSlot<GuildEntry>::Action([this](GuildEntry guild, int) {
    if (guild && !Busy()) GuildDataModel::instance().SendGuildInfo(guild->GuildId);
  }));
}

void GuildRecommandPage::OpenPage() {
  GuildPage::OpenPage();
  scroll->ScrollIndex(0);
  if (scroll->datas.empty()) SendGuildList();
}

void GuildRecommandPage::OnClickListUpdate() {
  if (!Busy()) SendGuildList();
}

void GuildRecommandPage::SendGuildList() {
  // Too early a call ends here without a message. After a request at 12:00 the next can go out at
  // 12:03. The time is set when asking, so a request that fails uses up the interval too.
  if (DeviceNow() < nextTime || Busy() || GuildDataModel::instance().CalcServer()) return;
  nextTime = DeviceNow().AddMinutes(kRefreshMinutes);
  Delay(true);
  langugageIdx = 1;
  AskGuildList(langugageList.front());
}

// Skips the checks of SendGuildList, as it continues a request already under way. With four
// languages the retries ask for indexes 1, 2 and 3 and leave langugageIdx at 4, where
// RecvGuildList stops retrying and shows the empty list.
void GuildRecommandPage::SendAgainGuildList() {
  if (langugageIdx >= langugageList.size()) langugageIdx = 0;
  AskGuildList(langugageList[langugageIdx++]);
}

void GuildRecommandPage::AskGuildList(eGuildUserLanguagetype language) {
  GuildDataModel::instance().SendRecommendedGuilds(language, [view = Ref(this)](const RspGetRecommendGuildList& reply) {
    if (view) view->RecvGuildList(reply);
  });
}

void GuildRecommandPage::RecvGuildList(const RspGetRecommendGuildList& reply) {
  if (reply.Error != ErrorCode::Success) {
    scroll->InitData();
  } else if (reply.GuildData.empty() && langugageIdx < langugageList.size()) {
    // Returns with Delay still on, since another answer is due; the other branches reach
    // Delay(false) below.
    return SendAgainGuildList();
  } else {
    std::vector<GuildEntry> guilds(reply.GuildData.begin(), reply.GuildData.end());
    ShortenIntroductions(*testText, guilds);
    scroll->InitData(std::move(guilds));
    scroll->ScrollIndex(0);
  }
  Delay(false);
}

// --- Search

void GuildSearchPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  scroll->SetAction(ScrollButtonSlot<GuildEntry>::Action([this](GuildEntry guild, int) {
    if (guild && !Busy()) GuildDataModel::instance().SendGuildInfo(guild->GuildId);
  }));
}

void GuildSearchPage::OpenPage() {
  GuildPage::OpenPage();
  prevStr.clear();
  inputText->SetText("");
  nonSearch->SetActive(true);
  scroll->ScrollIndex(0);
}

void GuildSearchPage::ClosePage() {
  GuildPage::ClosePage();
  scroll->InitData();
}

void GuildSearchPage::OnClickSearch() {
  if (Busy()) return;
  const std::string& text = inputText->text();
  if (Utf16Length(text) < kSearchLeast) return Toast("ERROR", 29);
  if (text.find_first_not_of(' ') == std::string::npos) return Toast("ERROR", 29);
  SendSearchGuild();
}

// prevStr holds the text as typed, while the request carries it without spaces: "a b" is sent as
// "ab", and a repeated "a b" is ignored until the text changes or OpenPage clears prevStr.
void GuildSearchPage::SendSearchGuild() {
  const std::string text = inputText->text();
  if (text == prevStr || Busy() || GuildDataModel::instance().CalcServer()) return;
  prevStr = text;
  std::string name = text;
  std::erase(name, ' ');
  GuildDataModel::instance().SendSearchGuild(name, [view = Ref(this)](const RspSearchGuild& reply) {
    if (view) view->RecvSearchGuild(reply);
  });
}

void GuildSearchPage::RecvSearchGuild(const RspSearchGuild& reply) {
  if (reply.Error != ErrorCode::Success) {
    scroll->InitData();
  } else {
    std::vector<GuildEntry> guilds(reply.GuildData.begin(), reply.GuildData.end());
    ShortenIntroductions(*testText, guilds);
    scroll->InitData(std::move(guilds));
    scroll->ScrollIndex(0);
  }
  // Covers a failure as well as an empty result, so the node shows whenever the list is empty.
  nonSearch->SetActive(reply.GuildData.empty() || reply.Error != ErrorCode::Success);
  Delay(false);
}

// --- Founding

void GuildCreatePage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  const auto& system = DataTables::instance().GuildSystemTable;
  std::vector<eGuildMarkName> marks;
  for (const cGuild_Mark& row : system.Guild_Mark) {
    marks.push_back(row.GuildMarkName);
    if (row.DefaultMark && baseMark == eGuildMarkName{}) baseMark = row.GuildMarkName;
  }
  // Without a row flagged as default the first mark serves. It must be read before marks is moved
  // into the scroll; with an empty table baseMark stays unset.
  if (baseMark == eGuildMarkName{} && !marks.empty()) baseMark = marks.front();
  scroll->InitData(std::move(marks));
  scroll->SetAction([this](eGuildMarkName mark, int idx) { SelectMark(mark, idx); });
  maxLevel = static_cast<int>(system.Guild_PlayerLevelSetting.size());
  for (const cGuild_PlayerLevelSetting& row : system.Guild_PlayerLevelSetting) {
    if (row.DefaultLevel) {
      baseLevel = row.PlayerLevel;
      break;
    }
  }
  // Sets LangType for the life of the page: InitData resets the other choices at each opening but
  // not the language.
  info = {.LangType = GuildLanguages().front()};
  diaCost->SetText(Format("{0:N0}", GameConst::GUILD_CREATE_DIA_COST));
  ShowDiamondIcon(*diaIcon);
}

void GuildCreatePage::OpenPage() {
  GuildPage::OpenPage();
  InitData();
}

// Clears the choices and their widgets together, so that nothing from an earlier visit reaches
// OnClickCreate. levelIdx and inputLevel are reset before CheckLevelButton, which reads both.
void GuildCreatePage::InitData() {
  info.GuildName.clear();
  info.Mark = baseMark;
  info.JoinType = eGuildJoinType::GJT_JoinFreedom;
  info.RequiredLevel = baseLevel;
  info.Introduce.clear();
  levelIdx = 0;
  inputName->SetText("");
  inputIntroduce->SetText("");
  inputLevel->SetText("");
  nameLength->SetText(Counted("", GuildDataModel::GUILD_NAME));
  introduceLength->SetText(Counted("", GameConst::GUILD_INTRODUCTION_MAX_TEXT_COUNT));
  SelectMark(baseMark, 0);
  CheckTypeButton();
  CheckLevelButton();
}

void GuildCreatePage::SelectMark(eGuildMarkName mark, int idx) {
  info.Mark = mark;
  selectMark->SetSprite(GuildDataModel::GuildMark(mark));
  scroll->SlotActive(mark, idx);
}

void GuildCreatePage::CheckTypeButton() { selectType->SetText(GuildDataModel::GuildJoinType(info.JoinType)); }

// ShowLevelChoice returns a level if the current choice stands for one; otherwise the typed text
// decides. Both branches rewrite info.RequiredLevel, so this has to follow each change of
// levelIdx.
void GuildCreatePage::CheckLevelButton() {
  if (const auto level = ShowLevelChoice(levelIdx, maxLevel, *selectLevel, *inputLevel)) {
    info.RequiredLevel = *level;
  } else {
    InputLevel(inputLevel->text());
  }
}

void GuildCreatePage::OnClickJoinType(int left) {
  info.JoinType = StepJoinType(info.JoinType, left != 0);
  CheckTypeButton();
}

void GuildCreatePage::OnClickLevel(int left) {
  levelIdx = StepLevelChoice(levelIdx, maxLevel, left != 0);
  CheckLevelButton();
}

void GuildCreatePage::InputName(const std::string& name) {
  nameLength->SetText(Counted(name, GuildDataModel::GUILD_NAME));
  info.GuildName = name;
}

void GuildCreatePage::InputIntroduce(const std::string& text) {
  introduceLength->SetText(Counted(text, GameConst::GUILD_INTRODUCTION_MAX_TEXT_COUNT));
  info.Introduce = text;
}

// Text that yields no level becomes 0, which GuildInfoPage shows as no required level.
void GuildCreatePage::InputLevel(const std::string& text) {
  info.RequiredLevel = ReadTypedLevel(text, *inputLevel).value_or(0);
}

// True means refused: the name is empty or fails the checker, or the mark or join type is unset.
// Wait is the one checker result that passes.
bool GuildCreatePage::CalcGuilData() const {
  if (info.GuildName.empty()) return true;
  if (NickNameChecker::CheckNickName(info.GuildName) != NickNameChecker::ErroType::Wait) {
    Toast("Error", 18);
    return true;
  }
  return info.Mark == eGuildMarkName{} || info.JoinType == eGuildJoinType{};
}

void GuildCreatePage::OnClickCreate() {
  if (Busy() || !GuildStageReached()) return;
  if (!ItemDataModel::CompareItemAmount(eItemType::IT_Dia, GameConst::GUILD_CREATE_DIA_COST)) {
    return PopupUIManager::Notice().Text(ui_text::kNotEnoughCurrencyText);
  }
  const TimeSpan wait = Server_Data_Info_Script::instance().sPlayerData->GuildJoinableTime - ServerNow();
  // If the player may join from 12:00, a tap at 11:50 server time leaves ten minutes and shows the
  // wait; at exactly 12:00 the difference is 0 and founding goes on.
  if (wait.ticks > 0) {
    return ShowRejoinWait(wait);
  }
  if (GuildDataModel::instance().CalcServer()) return;
  if (CalcGuilData()) return Toast("ERROR", 41);
  Delay(true);
  // The outcome comes by two ways. A returned code other than Success is handled right here, where
  // Delay is taken off again; the callback's result goes to RecvCreateGuild, which takes it off
  // itself.
  const ErrorCode verdict =
      GuildDataModel::instance().SendCreateGuild(info, [page = Ref<GuildCreatePage>(this)](ErrorCode result) {
        if (page) page->RecvCreateGuild(result);
      });
  if (verdict != ErrorCode::Success) {
    Delay(false);
    Toast("ERROR", 41);
  }
}

void GuildCreatePage::RecvCreateGuild(ErrorCode verdict) {
  if (verdict == ErrorCode::DuplicatedOrFatal) {
    Toast("ERROR", 17);
  } else if (verdict != ErrorCode::Success) {
    Toast("ERROR", 41);
  }
  Delay(false);
}
