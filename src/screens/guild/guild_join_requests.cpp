/*
 * Lists the players asking to join and sends the officer's answer to each. OpenUI copies the
 * model's requests into the scroll, so an answered request has to be removed from both lists.
 * Accepting and declining run alike: the send stores the request's id and sets serverDelay, the
 * matching Recv method drops the entry, and Answered redraws and frees the popup. One id and one
 * target are kept, which is why one answer at a time may be under way.
 */
#include "screens/guild/guild_join_requests.h"

#include <algorithm>

#include "account/user/user_model.h"
#include "foundation/localize.h"
#include "foundation/text_keys/ui.h"
#include "screens/guild/shorthand.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(GuildRequestSlot);
REGISTER_COMPONENT(GuildJoinReqScroll);
REGISTER_COMPONENT(GuildJoinRequestVC);

void GuildRequestSlot::InitUI() {
  if (!data) return;
  portrait->Show(data->ProfileImage, data->ProfileFrame);
  nickName->SetText(UserDataModel::ConvertName(data->NickName));
  level->SetText(Localize::Format("UI", ui_text::kLevelText, data->Level));
}

// Entries that are null are left alone, and an id that is not found changes nothing but still
// redraws the view.
void GuildJoinReqScroll::RemoveData(uint64_t reqId) {
  std::erase_if(datas, [reqId](const JoinRequestEntry& entry) { return entry && entry->RequestId == reqId; });
  InitView();
}

void GuildJoinRequestVC::OnCreate() {
  using Action = ScrollButtonSlot<JoinRequestEntry>::Action;
  // The order of the actions matches the slot's buttons: the first accepts, the second declines.
  scroll->SetAction(std::vector<Action>{[this](JoinRequestEntry req, int) { SendAcceptReq(req); },
                                        [this](JoinRequestEntry req, int) { SendCancel(req); }});
}

void GuildJoinRequestVC::Init(GuildPage* info_page) { page = info_page; }

void GuildJoinRequestVC::OpenUI() {
  PopupUIBase::OpenUI();
  // Without guild info the capacity is 0, and every accept is then turned down before it is sent.
  maxAmount = Model().info ? GuildDataModel::GuildMember(Model().info->Level) : 0;
  scroll->InitData(std::vector<JoinRequestEntry>(Model().requestList.begin(), Model().requestList.end()));
  scroll->ScrollIndex(0);
  voidPanel->SetActive(scroll->datas.empty());
}

void GuildJoinRequestVC::SendAcceptReq(const JoinRequestEntry& req) {
  if (!req || serverDelay || Model().CalcServer()) return;
  // A full guild is caught here without asking the server: with a capacity of 30, the 30th member
  // closes the door. Declining has no such test.
  if (static_cast<int>(Model().memberList.size()) >= maxAmount) return PopupUIManager::Notice().Text("ERROR", 25);
  serverDelay = true;
  // The reply brings only an error code, so the applicant is kept for RecvAccept to add to the
  // members.
  target = req;
  id = req->RequestId;
  const ErrorCode verdict = Model().SendAcceptJoin(id, [view = Ref(this)](ErrorCode error) {
    if (view) view->RecvAccept(error);
  });
  if (verdict != ErrorCode::Success) RecvAccept(verdict);
}

void GuildJoinRequestVC::RecvAccept(ErrorCode error) {
  // InvalidRequest also removes the entry, because the server no longer accepts an answer to it;
  // after other errors it stays and can be tried again.
  if (error == ErrorCode::Success || error == ErrorCode::InvalidRequest) {
    std::erase_if(Model().requestList, [this](const auto& entry) { return entry->RequestId == id; });
    scroll->RemoveData(id);
  }
  if (error == ErrorCode::InvalidRequest) {
    PopupUIManager::Notice().Text("ERROR", 24);
  } else if (error != ErrorCode::Success) {
    PopupUIManager::Notice().Text("ERROR", 26);
  } else if (target) {
    // The new member is built from the request itself, so the list is right without fetching the
    // guild again.
    Model().AddMember(*target);
    Model().UpdateUI();
  }
  Answered();
}

void GuildJoinRequestVC::SendCancel(const JoinRequestEntry& req) {
  if (!req || serverDelay || Model().CalcServer()) return;
  serverDelay = true;
  id = req->RequestId;
  const ErrorCode verdict = Model().SendDeclineJoin(id, [view = Ref(this)](ErrorCode error) {
    if (view) view->RecvCancel(error);
  });
  if (verdict != ErrorCode::Success) RecvCancel(verdict);
}

// A request that could not be declined stays in the list.
void GuildJoinRequestVC::RecvCancel(ErrorCode error) {
  if (error == ErrorCode::Success || error == ErrorCode::InvalidRequest) {
    std::erase_if(Model().requestList, [this](const auto& entry) { return entry->RequestId == id; });
    scroll->RemoveData(id);
  }
  Answered();
}

void GuildJoinRequestVC::Answered() {
  voidPanel->SetActive(scroll->datas.empty());
  if (page) page->UpdatePage();
  Model().VovDot();
  // Cleared last, so no new answer can start while the page and the badges are being redrawn.
  serverDelay = false;
}

void GuildJoinRequestVC::CloseUI() {
  PopupUIBase::CloseUI();
  // While an accept is still under way, RecvAccept needs the target to add the member, so closing
  // must not drop it.
  if (!serverDelay) target.reset();
}
