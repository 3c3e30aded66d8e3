// The hub's coupon entry and chat block list.
#include "account/ask.h"
#include "account/chat/chat_server.h"
#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "account/user/user_model.h"
#include "protocol/messages/shop.h"
#include "rules/lookup.h"

using namespace account;

namespace {

constexpr TextKey kCouponExpired{"ERROR", 20};
constexpr TextKey kCouponUsed{"ERROR", 21};
constexpr TextKey kCouponNeedsStage{"ERROR", 22};
constexpr TextKey kCouponAccepted{"ERROR", 23};

void ShowRequiredStage(int number) {
  const cMainStage* stage = rules::MainStageRow(Tables(), number);
  // A number without a row falls back to the last stage of the table. Only an empty table leaves
  // nothing to name, and then the general failure dialog opens instead.
  if (!stage) stage = Tables().MainStage_DataTable.MainStage.Last();
  if (!stage) return ShowDialog(kRequestFailed);
  hooks::popups::OpenNotice(
      Localize::Format(kCouponNeedsStage.sheet, kCouponNeedsStage.key, stage->ChapterIDX, stage->ChapterStageIDX), {});
}

void RecvUseCoupon(const RspConsumeCoupon& reply, const Ref<IEnable>& view) {
  switch (reply.Error) {
    case ErrorCode::Success:
      // The view hears only of success. After a refusal it gets no call from here, and the dialog
      // alone tells the player.
      if (view) view->OnEnabled(true);
      ShowDialog(kCouponAccepted);
      return UserDataModel::instance().MailNoti();
    case ErrorCode::InvalidRequest:
      // This error is taken to mean that a stage is still to be cleared, and Required carries that
      // stage's number.
      return ShowRequiredStage(reply.Required);
    case ErrorCode::ExpiredCoupon:
      return ShowDialog(kCouponExpired);
    case ErrorCode::ConsumedCoupon:
      return ShowDialog(kCouponUsed);
    default:
      return ShowDialog(kRequestFailed);
  }
}

}  // namespace

void DataModelManager::SendUseCoupon(const std::string& code, Ref<IEnable> itr) {
  if (code.empty()) return;
  // The coupon's reward comes as mail, which the mailbox reads in its own request: nothing of the account changes here.
  AskOnly(ReqConsumeCoupon{code}, {this, [itr](const RspConsumeCoupon& reply) { RecvUseCoupon(reply, itr); }});
}

void DataModelManager::AddChatBlock(const BlockData& data) {
  // An account that is already blocked stops here, so the saved list gets no second entry for it
  // and the views hear no second OnBlock.
  if (ChatServer::IsBlocked(data.accID)) return;
  SaveData_Script::Send_Data().Chating_Block.push_back(data);
  SaveData_Script::Save(false);
  blockChat.Notify(&IBlockChat::OnBlock, data);
}

void DataModelManager::RemoveChatBlock(const BlockData& data) {
  const uint64_t id = data.accID;  // `data` may be the entry that goes
  if (!ChatServer::IsBlocked(id)) return;
  // The views are told while the entry is still in the list, and they get the id alone.
  blockChat.Notify(&IBlockChat::OnRelease, id);
  // From here on `data` must not be read: erasing destroys or moves the entries, and the reference
  // may point at one of them.
  std::erase_if(SaveData_Script::Send_Data().Chating_Block, [id](const BlockData& entry) { return entry.accID == id; });
  SaveData_Script::Save(false);
  ChatServer::Instance().UpdateChat();
}
