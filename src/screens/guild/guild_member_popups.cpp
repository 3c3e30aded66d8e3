/*
 * Holds the member rows of the guild's lists and the popups for renaming the guild, handing it
 * over, choosing a deputy and expelling a member. The rows build on one another: each InitUI calls
 * its base first and then adds or overrides widgets. The popups share one pattern: a click is
 * checked locally, serverDelay is set, and a Recv method clears it and reports the result. What
 * the reply will need, such as the target or the nickname, is stored beforehand, because the reply
 * carries only an error code. Rights and the presence of a deputy are read from the model at each
 * use, so they follow its changes.
 */
#include "screens/guild/guild_member_popups.h"

#include <algorithm>

#include "account/chat/chat_line.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "rules/amounts.h"
#include "rules/guild.h"
#include "rules/names.h"
#include "screens/guild/guild_notices.h"
#include "screens/guild/shorthand.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(GuildMemberSlot);
REGISTER_COMPONENT(GuildRankMemberSlot);
REGISTER_COMPONENT(GuildDelegationSlot);
REGISTER_COMPONENT(GuildDelegationScroll);
REGISTER_COMPONENT(GuildNameVC);
REGISTER_COMPONENT(GuildDelegationVC);
REGISTER_COMPONENT(GuildDeportVC);
REGISTER_ACTIONS(&GuildNameVC::OnClickChange, &GuildDeportVC::OnClickDeport, &GuildRankMemberSlot::Input,
                 &GuildRankMemberSlot::End);

namespace {

using Grade = eGuildMemberRankType;

// Without a member record the player counts as an ordinary member, the grade with no rights.
Grade MyGrade() { return Model().member ? Model().member->MemberGrade : Grade::GMRT_R3; }

bool HasDeputy() {
  return std::ranges::any_of(Model().memberList, [](const auto& m) { return m->MemberGrade == Grade::GMRT_R2; });
}

void Dialog(const char* table, int key) { PopupUIManager::OpenNotice().InitContent(Localize::Format(table, key)); }

}  // namespace

void ShowRowPlace(const std::vector<Ref<Node>>& marks, Text& number, int position) {
  constexpr int kTopRows = 3;
  // The first three places have a mark each and later ones share the last: with four marks,
  // position 0 shows mark 0 and number 1, position 7 shows mark 3 and number 8. With no marks the
  // loop does not run and just the number is set.
  const size_t shown = position < kTopRows ? static_cast<size_t>(position) : marks.size() - 1;
  for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(i == shown);
  number.SetText(std::to_string(position + 1));
}

void GuildMemberSlot::InitUI() {
  GuildInfoMemberSlot::InitUI();
  // The medal widget is optional, so lists without it can use the same slot.
  if (data && medal) medal->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, data->Medal));
}

void GuildRankMemberSlot::OnCreate() {
  inputText->character_limit = GameConst::GUILD_MEMBER_INTRODUCTION_MAX_TEXT_COUNT;
}

void GuildRankMemberSlot::InitUI() {
  GuildMemberSlot::InitUI();
  if (!data) return;
  ShowRowPlace(rankObj, *rankText, idx);
  const bool own = data->AccId == Server_Data_Info_Script::instance().AccId;
  const std::string words = CensorMessage(rules::PlayerText(data->MemberComment));
  toolButton->SetActive(own);
  // The player's own row stays visible even when empty, since that is where a comment is written;
  // another member's empty comment hides the row.
  commentRow->SetActive(own || !words.empty());
  // The input field and the plain text take the same place, so exactly one of them is on, and both
  // are set each time because the slot can be drawn for another member.
  inputText->node()->SetActive(own);
  comment->node()->SetActive(!own);
  if (own) {
    inputText->SetText(words);
  } else {
    comment->SetText(words);
  }
  const Grade mine = MyGrade();
  // The master may expel anyone else, the deputy only ordinary members, and an ordinary member
  // nobody. The player's own row never has the button.
  kickButotn->SetActive(!own &&
                        (mine == Grade::GMRT_R1 || (mine == Grade::GMRT_R2 && data->MemberGrade == Grade::GMRT_R3)));
}

void GuildRankMemberSlot::Input() {
  // The text is remembered before editing starts, so that End can tell a real change from a field
  // merely opened and left.
  prevComment = inputText->text();
  inputText->Focus();
}

void GuildRankMemberSlot::End(const std::string& text) {
  // An emptied field differs from the old text too, so clearing a comment is sent like any other
  // change.
  if (data && text != prevComment) Model().SendComment(text);
}

// The delegation popup counts the medals without grouping.
void GuildDelegationSlot::InitUI() {
  GuildMemberSlot::InitUI();
  // Runs after the base has written the grouped number and replaces it: 1234 stays 1234.
  if (data && medal) medal->SetText(std::to_string(data->Medal));
  // isLeader outlives the row's data, so a slot given another member must work out its buttons
  // again.
  UpdateUI();
}

void GuildDelegationSlot::UpdateUI() {
  if (!data) return;
  const bool deputy = data->MemberGrade == Grade::GMRT_R2;
  // The mark for the current deputy belongs to the deputy's list and is kept off when handing
  // over.
  selected->SetActive(!isLeader && deputy);
  // When handing over, each row is open. In the deputy's list, once there is a deputy only that
  // row stays open, so a second one cannot be appointed before the first is dismissed.
  SendButtonEnable(isLeader || deputy || !HasDeputy());
  SetInteract(isLeader || deputy || !HasDeputy());
}

// Handing over has one button; the deputy's list has two, appoint and dismiss.
void GuildDelegationSlot::ChangeButton(bool value) {
  isLeader = value;
  buttonText->SetText(Localize::Format("UI", value ? ui_text::kHandOverText : ui_text::kAppointText));
  const ui::Buttons buttons = sendButton();
  // Starts at 1 because the first button serves both lists, with a different text; the ones after
  // it appear in the deputy's list alone.
  for (size_t i = 1; i < buttons.size(); ++i) buttons[i]->node()->SetActive(!value);
  UpdateUI();
}

void GuildNameVC::OnCreate() {
  costText->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, GameConst::GUILD_NAME_CHANGE_DIA_COST));
  ShowDiamondIcon(*costIcon);
  nameText->character_limit = GuildDataModel::GUILD_NAME;
}

void GuildNameVC::OpenUI() {
  PopupUIBase::OpenUI();
  // Each opening starts with an empty field and a live button, whatever the last visit left
  // behind.
  nameText->SetText("");
  confirm->SetInteractable(true);
}

void GuildNameVC::OnClickChange() {
  const GuildDataModel& model = Model();
  if (serverDelay || !Server_Data_Info_Script::instance().isGuild) return;
  const std::string& name = nameText->text();
  // The guild's present name gets the same message as a name the server reports as taken.
  if (name == model.info->GuildName) return Dialog("ERROR", 17);
  if (rules::Currency(Server_Data_Info_Script::instance(), eItemType::IT_Dia) < GameConst::GUILD_NAME_CHANGE_DIA_COST) {
    return Dialog("UI", ui_text::kNotEnoughCurrencyText);
  }
  // The wait is measured against server time; once it reaches zero or less, renaming is allowed
  // again.
  if (const TimeSpan wait = model.detail->NameChangeableTime - account::ServerNow(); wait.ticks > 0) {
    return ShowWait("UI", ui_text::kRenameWaitText, wait);
  }
  if (!rules::IsGuildNameValid(DataTables::instance(), name)) return PopupUIManager::Notice().Text("ERROR", 18, 2);
  // In a season's settlement the guild lock closes the guild's popups with its own notice, and nothing goes out.
  if (Model().CalcServer()) return;
  guildName = name;
  const ErrorCode sent = Model().SendGuildName(name, [view = Ref(this)](ErrorCode error) {
    if (view) view->RecvGuildName(error);
  });
  // The button and serverDelay are locked after this test, so a request refused at once leaves the
  // popup ready for another try.
  if (sent != ErrorCode::Success) return Dialog("ERROR", 18);
  confirm->SetInteractable(false);
  serverDelay = true;
}

void GuildNameVC::RecvGuildName(ErrorCode error) {
  // Unlocked before the verdict is read, so that a failure leaves the popup open with the typed
  // name still there to correct.
  confirm->SetInteractable(true);
  serverDelay = false;
  if (error == ErrorCode::DuplicatedOrFatal) return Dialog("ERROR", 17);
  if (error != ErrorCode::Success) return Dialog("ERROR", 18);
  Dialog("UI", ui_text::kRenamedText);
  CloseUI();
}

void GuildDelegationVC::OpenType(bool leader) {
  isLeader = leader;
  curName->SetText(Localize::Format("UI", leader ? ui_text::kHandOverTitleText : ui_text::kDeputyTitleText));
  using Action = ScrollButtonSlot<GuildMemberEntry>::Action;
  if (leader) {
    // The popup serves both purposes, so the actions are wired at each opening: one for the single
    // button when handing over, two in the order appoint, dismiss for the deputy.
    scroll->WireSlots<GuildDelegationSlot>([this](GuildDelegationSlot& slot) {
      slot.SetAction(Action([this](GuildMemberEntry member, int) { LeaderDelegation(member); }));
    });
  } else {
    scroll->WireSlots<GuildDelegationSlot>([this](GuildDelegationSlot& slot) {
      slot.SetAction(std::vector<Action>{[this](GuildMemberEntry member, int) { DeputiDelegation(member); },
                                         [this](GuildMemberEntry member, int) { DeputiRelegation(member); }});
    });
  }
  // Needs isLeader to be set already, because it passes the mode on to the slots.
  Refresh();
  scroll->ScrollIndex(0);
}

void GuildDelegationVC::Refresh() {
  std::vector<GuildMemberEntry> members;
  std::ranges::copy_if(Model().memberList, std::back_inserter(members),
                       [](const auto& m) { return m->MemberGrade != Grade::GMRT_R1; });
  scroll->InitData(std::move(members));
  voidPanel->SetActive(scroll->datas.empty());
  const bool leader = isLeader;
  // The slots are updated by hand after the list is loaded, because a change of deputy affects the
  // buttons of the other rows as well as the one pressed.
  for (const auto& each : scroll->slots) {
    if (auto* slot = dynamic_cast<GuildDelegationSlot*>(each.get())) slot->ChangeButton(leader);
  }
}

void GuildDelegationVC::LeaderDelegation(const GuildMemberEntry& member) {
  if (!member || serverDelay || Model().CalcServer()) return;
  // Kept for the name in the success notice.
  target = member;
  serverDelay = true;
  Model().SendChangeMaster(member->AccId, [view = Ref(this)](ErrorCode error) {
    if (view) view->RecvLeader(error);
  });
}

void GuildDelegationVC::RecvLeader(ErrorCode error) {
  serverDelay = false;
  if (error == ErrorCode::InvalidRequest) return PopupUIManager::Notice().Text("ERROR", 39);
  if (error != ErrorCode::Success) return;
  PopupUIManager::Notice().Text("ERROR", 49, target ? UserDataModel::ConvertName(target->NickName) : std::string());
  // The player has given the guild away, so the popup closes here, while the deputy's replies
  // below refresh the list and leave it open.
  CloseUI();
}

void GuildDelegationVC::DeputiDelegation(const GuildMemberEntry& member) {
  if (!member || serverDelay || Model().CalcServer()) return;
  target = member;
  serverDelay = true;
  Model().SendPromotion(member->AccId, [view = Ref(this)](ErrorCode error) {
    if (view) view->RecvDeputi(error);
  });
}

void GuildDelegationVC::RecvDeputi(ErrorCode error) {
  serverDelay = false;
  if (error == ErrorCode::InvalidRequest) return PopupUIManager::Notice().Text("ERROR", 34);
  if (error != ErrorCode::Success) return PopupUIManager::Notice().Text("ERROR", 39);
  PopupUIManager::Notice().Text("ERROR", 48);
  // The new deputy's row gets its mark and the other rows are barred, which takes a full redraw.
  Refresh();
}

void GuildDelegationVC::DeputiRelegation(const GuildMemberEntry& member) {
  if (!member || serverDelay || Model().CalcServer()) return;
  target = member;
  serverDelay = true;
  // Unlike the other two requests, this one carries no account id, so the pressed row is not
  // passed on.
  Model().SendRelegation([view = Ref(this)](ErrorCode error) {
    if (view) view->RecvRelegation(error);
  });
}

void GuildDelegationVC::RecvRelegation(ErrorCode error) {
  serverDelay = false;
  if (error == ErrorCode::InvalidRequest) return PopupUIManager::Notice().Text("ERROR", 39);
  if (error != ErrorCode::Success) return;
  PopupUIManager::Notice().Text("ERROR", 47);
  Refresh();
}

void GuildDelegationVC::CloseUI() {
  PopupUIBase::CloseUI();
  // With a reply still pending the target stays, because RecvLeader takes the name from it.
  if (!serverDelay) target.reset();
}

void GuildDeportVC::Init(const GuildMemberEntry& member) {
  if (!member) return;
  slot->Initialize(member, 0);
  // Name and id are copied out, so the notice can still name the member after the expulsion.
  nickName = UserDataModel::ConvertName(member->NickName);
  accId = member->AccId;
}

void GuildDeportVC::OnClickDeport() {
  if (serverDelay) return;
  // The grade is read again at the click: a player who has lost the office since opening gets the
  // popup closed and nothing sent.
  if (MyGrade() == Grade::GMRT_R3) return CloseUI();
  // The count must be below the limit: if the limit were 3, counts 0 to 2 would pass and 3 would
  // bring the notice with the limit in it.
  if (Model().detail->BanishCount >= GameConst::GUILD_MEMBER_EXPEL_LIMIT) {
    return PopupUIManager::Notice().Text("ERROR", 33, GameConst::GUILD_MEMBER_EXPEL_LIMIT);
  }
  serverDelay = true;
  Model().SendBanish(accId, [view = Ref(this)](ErrorCode error) {
    if (view) view->RecvDeport(error);
  });
}

void GuildDeportVC::RecvDeport(ErrorCode error) {
  serverDelay = false;
  if (error != ErrorCode::Success) return;
  accId = 0;
  PopupUIManager::Notice().Text("ERROR", 51, nickName);
  CloseUI();
}
