// Every request of both servers, so that a fuzz target can decode a body as whatever its message number says.
#pragma once

#include <utility>

#include "protocol/messages/all.h"
#include "protocol/packet.h"

namespace fuzz {

// clang-format off
#define FUZZ_GAME_REQUESTS(X) \
  X(ReqAcceptGuildJoinRequest) \
  X(ReqAccountUnlink) \
  X(ReqAndroidDailyReward) \
  X(ReqAndroidKillRecord) \
  X(ReqAntiquityRelicLvUp) \
  X(ReqArenaBattleResult) \
  X(ReqArenaBattleStart) \
  X(ReqBanishGuildMember) \
  X(ReqBuyGoods) \
  X(ReqChangeGuildMaster) \
  X(ReqChangeNickName) \
  X(ReqCharLvUp) \
  X(ReqCharStatusReset) \
  X(ReqCharStatusUp) \
  X(ReqCheatReport) \
  X(ReqCheckMaintenance) \
  X(ReqCompanionGradeUp) \
  X(ReqCompanionLvUp) \
  X(ReqCompanionOptionChange) \
  X(ReqCompanionOptionLock) \
  X(ReqCompanionSkillLvUp) \
  X(ReqConsumeCoupon) \
  X(ReqCostumeMount) \
  X(ReqCostumeOptionChange) \
  X(ReqCostumeOptionLock) \
  X(ReqCreateGuild) \
  X(ReqDeleteGuildJoinRequest) \
  X(ReqDungeonClear) \
  X(ReqDungeonStart) \
  X(ReqDungeonSweep) \
  X(ReqEnterGame) \
  X(ReqEquipmentLvUp) \
  X(ReqEquipmentMerge) \
  X(ReqEquipmentMergeAll) \
  X(ReqEquipmentMount) \
  X(ReqEquipmentOptionChange) \
  X(ReqEquipmentOptionLock) \
  X(ReqEquipmentSlotLvUp) \
  X(ReqGameNoti) \
  X(ReqGetAchievementReward) \
  X(ReqGetAllQuestReward) \
  X(ReqGetArenaBattlePointReward) \
  X(ReqGetArenaInfo) \
  X(ReqGetArenaMatchingInfo) \
  X(ReqGetArenaPlayerInfo) \
  X(ReqGetArenaRanking) \
  X(ReqGetAttendanceEventReward) \
  X(ReqGetCompanion) \
  X(ReqGetCompanionProfileReward) \
  X(ReqGetEventPackageSchedule) \
  X(ReqGetGuildBossDungeonReward) \
  X(ReqGetGuildInfo) \
  X(ReqGetGuildJoinRequestList) \
  X(ReqGetGuildMedalReward) \
  X(ReqGetGuildMemberDiaReward) \
  X(ReqGetGuildMemberMedalReward) \
  X(ReqGetGuildMemberRanking) \
  X(ReqGetGuildRanking) \
  X(ReqGetMailList) \
  X(ReqGetMailReward) \
  X(ReqGetMainStageRanking) \
  X(ReqGetMyArenaRanking) \
  X(ReqGetMyGuildInfo) \
  X(ReqGetMyMainStageRanking) \
  X(ReqGetNewQuest) \
  X(ReqGetPetReward) \
  X(ReqGetPlayerInfo) \
  X(ReqGetPrevArenaTierReward) \
  X(ReqGetPrevGuildRanking) \
  X(ReqGetQuestReward) \
  X(ReqGetRecommendGuildList) \
  X(ReqGetResearch) \
  X(ReqGetRouletteItem) \
  X(ReqGetSkill) \
  X(ReqGetSummonLvReward) \
  X(ReqGrowthStatusUp) \
  X(ReqGuildAttendance) \
  X(ReqGuildDamageRecord) \
  X(ReqGuildJoinRequest) \
  X(ReqGuildLvUp) \
  X(ReqGuildMemberPromotion) \
  X(ReqGuildMemberRelegation) \
  X(ReqJoinGameEvent) \
  X(ReqLeaveGuild) \
  X(ReqLogin) \
  X(ReqMainStageDailyReward) \
  X(ReqMakeNickName) \
  X(ReqOfflineReward) \
  X(ReqPetGradeUp) \
  X(ReqPetOptionChange) \
  X(ReqPetOptionLock) \
  X(ReqPetPieceMerge) \
  X(ReqPetPieceMergeAll) \
  X(ReqPing) \
  X(ReqProfileFrameMount) \
  X(ReqProfileImageMount) \
  X(ReqProfileTitleMount) \
  X(ReqRelicLvUp) \
  X(ReqResearchLvUp) \
  X(ReqResearchOptionChange) \
  X(ReqResearchOptionLock) \
  X(ReqRingGradeUp) \
  X(ReqRingLvUp) \
  X(ReqRingMerge) \
  X(ReqRingMergeAll) \
  X(ReqRingMount) \
  X(ReqRingOptionChange) \
  X(ReqRingOptionLock) \
  X(ReqSaveData) \
  X(ReqSearchGuild) \
  X(ReqSetBreakThrough) \
  X(ReqSetCompanionDeck) \
  X(ReqSetPetDeck) \
  X(ReqSetSkillDeck) \
  X(ReqSkillGradeUp) \
  X(ReqSummonItem) \
  X(ReqSummonRelic) \
  X(ReqSwitchCompanionDeck) \
  X(ReqSwitchPetDeck) \
  X(ReqSwitchResearchOptionDeck) \
  X(ReqSwitchSkillDeck) \
  X(ReqTechResearchLvUp) \
  X(ReqUpdateArenaPlayerInfo) \
  X(ReqUpdateDailyInfo) \
  X(ReqUpdateGuildInfo) \
  X(ReqUpdateGuildMemberComment) \
  X(ReqUpdateGuildName) \
  X(ReqUpdatePlayerInfo) \
  X(ReqUpgradeDungeonItemMount) \
  X(ReqUpgradeDungeonItemOptionChange) \
  X(ReqUpgradeDungeonItemOptionLock) \
  X(ReqUseConsumeItem) \
  X(ReqVersionCheck) \
  X(ReqVurAvuriCrystalLvUp)

// Requests numbered from PacketDefine::ChattingPacket up belong here and the lower ones in the
// game list. VisitRequest searches just one of the lists, so an entry in the wrong one would never
// be found by its number, even though Each would still visit it and its seeds would still be
// written.
#define FUZZ_CHAT_REQUESTS(X) \
  X(ReqChatLogin) \
  X(ReqChatLogout) \
  X(ReqChatPing) \
  X(ReqChatReport) \
  X(ReqChatSend) \
  X(ReqGetRecentChat) \
  X(ReqMoveChannel)
// clang-format on

template <class... Requests>
struct RequestList {
  // Counts the requests alone, since the leading void has been dropped by then: 7 for the chat
  // list.
  static constexpr size_t size = sizeof...(Requests);

  // Calls `visit.template operator()<Request>()` for the request at `index`, which must be below `size`.
  template <class Visit>
  static void At(size_t index, Visit&& visit) {
    // The fold runs left to right and counts up once for each type, so just one comparison
    // matches. With index 2 in the chat list, the counts 0 and 1 are passed over and ReqChatPing
    // is visited. The zeros give both branches the type int, so that the visitor may return void.
    size_t at = 0;
    ((at++ == index ? (visit.template operator()<Requests>(), 0) : 0), ...);
  }

  // Visits in the order of the list, with the same visitor object throughout, so a lambda can
  // carry a count or a flag from one request to the next. What the visitor returns is dropped and
  // cannot end the walk early.
  template <class Visit>
  static void Each(Visit&& visit) {
    (visit.template operator()<Requests>(), ...);
  }
};

// Each list starts with a void that the macro's leading commas need, and drops it.
#define FUZZ_LIST_ENTRY(Request) , Request
// Used only inside decltype, so Tail needs no body and is never called.
struct Listed {
  // Deduction splits off the first type: a list of void, ReqChatLogin and ReqChatLogout comes back
  // as one of ReqChatLogin and ReqChatLogout.
  template <class First, class... Rest>
  static RequestList<Rest...> Tail(RequestList<First, Rest...>);
};
using GameRequests = decltype(Listed::Tail(std::declval<RequestList<void FUZZ_GAME_REQUESTS(FUZZ_LIST_ENTRY)>>()));
using ChatRequests = decltype(Listed::Tail(std::declval<RequestList<void FUZZ_CHAT_REQUESTS(FUZZ_LIST_ENTRY)>>()));
#undef FUZZ_LIST_ENTRY

// Calls `visit` for the request whose message number `pid` is, if any: game numbers lie below the chat's.
template <class Visit>
bool VisitRequest(int pid, Visit&& visit) {
  // Both the result and the stop sign: Each cannot break off, so later candidates check this flag
  // and do nothing.
  bool found = false;
  // Turns a number known only at run time into a type: it is instantiated for each request of a
  // list, and the one whose kId equals `pid` passes its type on to `visit`.
  const auto try_each = [&]<class Request>() {
    if (!found && static_cast<int>(Request::kId) == pid) {
      // Set before the visit, so at most one request is visited for a number; if two shared it,
      // the first in the list would win.
      found = true;
      visit.template operator()<Request>();
    }
  };
  // The boundary number itself counts as chat, the same split that the server's fuzz target makes
  // when it picks the service for a request.
  if (pid < PacketDefine::ChattingPacket) {
    GameRequests::Each(try_each);
  } else {
    ChatRequests::Each(try_each);
  }
  // False means that `visit` was not called, which lets a caller go on to the numbers that name no
  // request.
  return found;
}

}  // namespace fuzz
