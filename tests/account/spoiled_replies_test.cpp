// A game server that answers a screen's request with a reply that no sound server could send, or never answers it.
// Whatever the request, the client must go on, tell the player that the reply could not be read, and keep the
// account as it was before the request, also where it had changed the account ahead of the answer.
#include <gmock/gmock.h>

#include <map>

#include "foundation/content_archive.h"
#include "request_kinds.h"
#include "rules/companions.h"
#include "rules/differences.h"
#include "rules/equipment.h"
#include "rules/lookup.h"
#include "scripted_game.h"
#include "server/accounts/grown_player.h"

namespace {

using testing::IsEmpty;

NAMED_ENUM(Spoiling, Unreadable = 0, WrongShape = 1, OutOfRange = 2, NeverComes = 3)

std::vector<uint8_t> SpoiledReply(Spoiling spoiling, const PacketHeader& asked) {
  switch (spoiling) {
    case Spoiling::Unreadable:
      return Packet::Frame(asked, std::vector<uint8_t>{0xc1});  // a byte that no MessagePack value begins with
    case Spoiling::WrongShape:
      return Packet::Frame(asked, std::vector<uint8_t>{0xa1, 'x'});  // a text where a message's fields belong
    case Spoiling::OutOfRange:
      // A result code beyond the 32 bits that every code fits in.
      return Packet::Frame(asked, std::vector<uint8_t>{0x91, 0xcf, 0, 0, 1, 0, 0, 0, 0, 0});
    case Spoiling::NeverComes:
      break;
  }
  return {};
}

// The screens' requests by family. A request that no family names is of "others".
const std::map<std::string, std::string, std::less<>>& FamilyOf() {
  static const auto* families = [] {
    const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
        {"gear",
         {"UpgradeDungeonItemMount", "EquipmentMount", "RingMount", "CostumeMount", "EquipmentLvUp",
          "EquipmentSlotLvUp", "RingGradeUp", "EquipmentMerge", "EquipmentMergeAll", "RingMerge", "RingMergeAll",
          "RingLvUp"}},
        {"options",
         {"EquipmentOptionChange", "RingOptionChange", "CostumeOptionChange", "CompanionOptionChange",
          "PetOptionChange", "UpgradeDungeonItemOptionChange", "ResearchOptionChange", "EquipmentOptionLock",
          "RingOptionLock", "CostumeOptionLock", "CompanionOptionLock", "PetOptionLock", "UpgradeDungeonItemOptionLock",
          "ResearchOptionLock"}},
        {"growth",
         {"RelicLvUp", "AntiquityRelicLvUp", "GrowthStatusUp", "CharLvUp", "CharStatusUp", "CharStatusReset",
          "VurAvuriCrystalLvUp", "TechResearchLvUp"}},
        {"allies",
         {"GetCompanion", "CompanionLvUp", "CompanionGradeUp", "CompanionSkillLvUp", "GetCompanionProfileReward"}},
        {"decks",
         {"SwitchSkillDeck", "SwitchCompanionDeck", "SwitchPetDeck", "SetSkillDeck", "SetCompanionDeck", "SetPetDeck"}},
        {"skills", {"GetSkill", "SkillGradeUp"}},
        {"pets", {"PetGradeUp", "GetPetReward"}},
        {"summons", {"SummonItem", "SummonRelic", "GetSummonLvReward"}},
        {"quests", {"GetQuestReward", "GetAllQuestReward", "GetAchievementReward", "GetNewQuest"}},
        {"mail", {"GetMailList", "GetMailReward"}},
        {"dungeons",
         {"SetBreakThrough", "DungeonSweep", "AndroidDailyReward", "MainStageDailyReward", "OfflineReward"}},
        {"arena", {"GetArenaBattlePointReward", "ArenaBattleStart", "ArenaBattleResult", "GetPrevArenaTierReward"}},
        {"shop", {"BuyGoods", "UseConsumeItem", "GetRouletteItem", "ConsumeCoupon"}},
        {"events", {"GetAttendanceEventReward", "JoinGameEvent"}},
        {"profile", {"ProfileTitleMount", "ProfileImageMount", "ProfileFrameMount"}},
        {"guild",
         {"GetMyGuildInfo",
          "GetGuildInfo",
          "GetGuildMemberRanking",
          "GetRecommendGuildList",
          "SearchGuild",
          "CreateGuild",
          "GuildJoinRequest",
          "GuildAttendance",
          "GetGuildJoinRequestList",
          "AcceptGuildJoinRequest",
          "DeleteGuildJoinRequest",
          "UpdateGuildInfo",
          "UpdateGuildName",
          "GuildLvUp",
          "GuildMemberPromotion",
          "GuildMemberRelegation",
          "ChangeGuildMaster",
          "BanishGuildMember",
          "UpdateGuildMemberComment",
          "GetGuildRanking",
          "GetPrevGuildRanking",
          "GetGuildMedalReward",
          "GetGuildMemberMedalReward",
          "LeaveGuild",
          "GetResearch",
          "ResearchLvUp",
          "SwitchResearchOptionDeck",
          "GuildDamageRecord",
          "GetGuildBossDungeonReward",
          "GetGuildMemberDiaReward"}},
    };
    auto* of = new std::map<std::string, std::string, std::less<>>;
    for (const auto& [family, names] : table) {
      for (const std::string& name : names) of->emplace(name, family);
    }
    return of;
  }();
  return *families;
}

std::string Family(const std::string& kind) {
  const auto found = FamilyOf().find(kind);
  return found == FamilyOf().end() ? "others" : found->second;
}

std::vector<std::string> Families() {
  std::vector<std::string> families{"others"};
  for (const auto& [kind, family] : FamilyOf()) {
    if (std::ranges::find(families, family) == families.end()) families.push_back(family);
  }
  return families;
}

// A game on grown heroes whose replies the test spoils.
class GrownHeroes : public ScriptedGame {
 protected:
  GrownHeroes() {
    DataTables::SetInstance(ContentArchive::BuiltIn().tables);
    for (const int stage : {kLateStage, kMidStage, kEarlyStage}) heroes.push_back(Hero(stage));
  }

  // A hero who has cleared `stage`, with a full bag and some mail, so that the screens have something to ask.
  RspEnterGame Hero(int stage) const {
    const DataTables& tables = DataTables::instance();
    rules::Account hero = server::GrownPlayer(tables, stage);
    server::FillBag(tables, hero);
    hero.sCharacterData->Exp = int64_t{1} << 40;
    // Every ancient piece: every other one with all its option slots open, the rest with a slot waiting to be opened
    // and what opens it.
    std::vector<eItemType> ancient;
    const auto& slots = tables.Equipment_DataTable.AncientEnchantConditionData;
    for (const cAncientEnchantConditionData& row : slots) {
      if (std::ranges::find(ancient, row.ItemType) == ancient.end()) ancient.push_back(row.ItemType);
    }
    RewardData materials;
    for (size_t i = 0; i < ancient.size(); ++i) {
      const eItemType type = ancient[i];
      const auto piece = rules::FindOrAddItem(hero.sEquipmentData, type);
      const auto own = slots.FindAll(&cAncientEnchantConditionData::ItemType, type);
      const auto [first, last] = std::ranges::minmax(own, {}, &cAncientEnchantConditionData::SlotLv);
      if (i % 2 == 0) {
        piece->SlotLevel = last->SlotLv;
        continue;
      }
      piece->Level = first->SlotGetLv;
      piece->SlotLevel = first->SlotLv - 1;
      for (const ItemCount& material : first->Material) {
        if (material.Item != eItemType::IT_None) rules::AppendItem(tables, materials, material.Item, material.Count);
      }
    }
    rules::CreditReward(tables, hero, materials);
    // Options rolled on everything that has them, to lock and roll again, and many of each piece.
    const std::vector<OptionEffect> rolled(
        4, OptionEffect{.Idx = 1, .Rarity = 1, .EffectType = eEffectType::ET_AttackPower});
    for (const auto* owned :
         {&hero.sEquipmentData, &hero.sRingData, &hero.sCostumeData, &hero.sPetData, &hero.sUpgradeDungeonItemData}) {
      for (const auto& item : *owned) {
        item->OptionEffect = rolled;
        item->Amount = std::max<int64_t>(item->Amount, 1'000);  // pieces to merge and grade up with
      }
    }
    // Half the companions and passive skills that it could have, to be recruited and learnt; the decks hold the last
    // companions and no passive skill.
    const auto passive = [](const std::shared_ptr<SkillData>& skill) {
      return static_cast<int>(skill->SkillIdx) > rules::kLastActiveSkill;
    };
    for (auto skill = hero.sSkillData.begin(); skill != hero.sSkillData.end();) {
      const bool drop = passive(*skill) && (skill - hero.sSkillData.begin()) % 2 == 0;
      skill = drop ? hero.sSkillData.erase(skill) : skill + 1;
    }
    const auto unused = std::min(std::ssize(hero.sCompanionData) / 2, std::ssize(hero.sCompanionData) - 3);
    if (unused > 0) hero.sCompanionData.erase(hero.sCompanionData.begin(), hero.sCompanionData.begin() + unused);
    // Every other companion at the top level of its grade, to be promoted.
    for (const auto& companion : hero.sCompanionData) {
      companion->OptionEffect = rolled;
      const cCompanionPromotion* grade = rules::PromotionRow(tables, companion->Grade);
      if (!grade || (&companion - hero.sCompanionData.data()) % 2 == 1) continue;
      companion->Level = grade->MaxLv;
      hero.Finance_Client[grade->PromotionStone] += int64_t{grade->Cost} * 1'000;
    }
    // Rings of the grade that opens their option slots, every other one at the top level of its grade, to be raised.
    for (const auto& ring : hero.sRingData) {
      ring->Grade = std::max(ring->Grade, 4);
      const cRingBase* row = rules::RingRow(tables, ring->ItemType);
      const cRingGradeLevel* grade = row ? rules::RingGradeRow(tables, row->EquipmentRarity, ring->Grade) : nullptr;
      if (grade && (&ring - hero.sRingData.data()) % 2 == 0) ring->Level = grade->MaxLevel;
    }
    hero.Finance_Client[eItemType::IT_Conversionstone] += 1'000'000;
    // Goods that the main quests have opened.
    server::SkipPassedMainQuests(tables, hero);
    if (stage == kLateStage) {
      auto research = std::make_shared<ResearchData>(ResearchData{eResearchSystemType::RST_GuildResearch, 1});
      for (auto& deck : research->OptionDeck) deck = rolled;
      hero.sResearchData.push_back(research);
    }
    // The android dungeon cleared some way, with its daily reward due.
    if (const auto android = hero.FindDungeon(eKlvModeType::KMT_AndroidDungeon)) {
      android->MaxClearId = std::max(android->MaxClearId, 10);
      android->AndroidDailyRewardTime = {};
    }
    // Quests achieved, and summon levels with rewards to claim.
    for (const cQuestBase& row : tables.Quest_DataTable.QuestBase) {
      if (row.QuestGroupType != eQuestGroupType::QGT_DailyQuest || hero.FindQuest(row.QuestIDX)) continue;
      hero.sQuestData->QuestInfo.push_back(std::make_shared<QuestInfo>(QuestInfo{row.QuestIDX, 1}));
    }
    for (const auto& quest : hero.sQuestData->QuestInfo) quest->State = eQuestStatusType::QST_ActiveQuestAchieve;
    // Relics are summoned at the first level only.
    for (const auto& summon : hero.sSummonData) {
      if (!rules::IsRelicSummon(summon->SummonType)) summon->Level = std::max(summon->Level, 2);
    }
    RspEnterGame grown = hero.Snapshot();
    grown.ServerTime = snapshot.ServerTime;
    for (uint64_t mail = 1; mail <= 3; ++mail) {
      grown.MailData.push_back(std::make_shared<MailData>(MailData{
          .MailId = mail, .EndTime = grown.ServerTime.AddDays(7), .ItemRewards = {{eItemType::IT_Gold, 100}}}));
    }
    return grown;
  }

  // Makes the player the master of a guild, or of none, as the server's reply to the guild screen would.
  void SetGuild(bool in_guild) {
    GuildDataModel::instance().SendMyGuildData(false);
    RspGetMyGuildInfo guild;
    if (!in_guild) {
      Answer<ReqGetMyGuildInfo>(guild);
      return;
    }
    guild.GuildData = std::make_shared<GuildInfoData>(GuildInfoData{.GuildId = 3,
                                                                    .GuildName = "Emberhold",
                                                                    .Level = 1,
                                                                    .JoinType = eGuildJoinType::GJT_JoinApproval,
                                                                    .MemberCount = 2});
    guild.GuildDetail = std::make_shared<GuildDetail>(GuildDetail{.Level = 1});
    guild.GuildMember = {
        std::make_shared<GuildMember>(GuildMember{.AccId = kAccount, .MemberGrade = eGuildMemberRankType::GMRT_R1}),
        std::make_shared<GuildMember>(GuildMember{.AccId = 99, .MemberGrade = eGuildMemberRankType::GMRT_R3})};
    guild.GuildBossDungeon = std::make_shared<GuildBossDungeon>(GuildBossDungeon{.AccId = kAccount});
    Answer<ReqGetMyGuildInfo>(guild);
    // The standings of the season that has ended, whose rewards are still to be claimed.
    RspGetGuildMemberRanking members;
    members.MedalRanking = {std::make_shared<GuildMemberMedalRankData>(GuildMemberMedalRankData{.AccId = kAccount})};
    Answer<ReqGetGuildMemberRanking>(members);
    Connect();
    GuildDataModel::instance().SendPrevRank();
    RspGetPrevGuildRanking guilds;
    guilds.PrevMyGuildRankingData =
        std::make_shared<GuildMedalRankingData>(GuildMedalRankingData{.Rank = 1, .GuildId = 3});
    Answer<ReqGetPrevGuildRanking>(guilds);
  }

  // What a request needs before it: an arena result the battle that the server has started, a guild-boss record the
  // run that the server has started.
  void Prepare(const RequestKind& kind) {
    if (kind.packet == PacketId::ArenaBattleResult) {
      Network_Example_Script::Send_ArenaStart(eArenaDifficultyLevelType::ADLT_Normal,
                                              {&screen, [](const RspArenaBattleStart&) {}});
      if (Sent()) Answer<ReqArenaBattleStart>();
    } else if (kind.packet == PacketId::GuildDamageRecord) {
      StartGuildBossRun();
      if (Sent()) Answer<ReqDungeonStart>();
    }
  }

  // Whether the client sent what was asked: the hub knows it in the frame that sends, and the frame is then awaited
  // however long the machine takes to carry it.
  bool Sent() {
    engine.RunFrame();
    if (!hub.isSendGame) return false;
    WaitUntil([this] { return peer.HasInput(0); });
    return true;
  }

  // A fresh connection and account, in a guild or not.
  void Begin(const RspEnterGame& hero, bool in_guild) {
    Connect();
    // The models start again as in a newly loaded game scene, so that nothing waits from the row before.
    hub.InitScene();
    snapshot = hero;
    Enter();
    AD_MAX_Script::i().ADMAX_Init();  // goods sold for an advert are bought once it has played
    if (in_guild) SetGuild(true);
    Connect();  // the requests that joining brings are dropped
    refusals.clear();
  }

  // Asks `kind` with arguments until the client sends it, at most a few times; false if it keeps every one back.
  bool AskUntilSent(const RequestKind& kind, Random& random, RspEnterGame& before) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      before = store.Clone().Snapshot();
      kind.ask(Arguments{random, store}, screen);
      if (Sent()) return true;
      EXPECT_THAT(rules::ListDifferences(DataTables::instance(), store, before), IsEmpty()) << "kept back, and changed";
      refusals.clear();
    }
    return false;
  }

  // Spoils the reply to the request that went out, and lets the client deal with it.
  void Spoil(Spoiling spoiling) {
    const RecvPacket request = peer.ReadFrame();
    if (spoiling == Spoiling::NeverComes) {
      // The connection supervisor gives the connection up once the reply is past its wait, and makes a new one.
      network.Server_Disconnect(SERVER_KIND::GAME);
      Run(0.1);
      Connect();
      return;
    }
    const auto& session = *network.Game_Session_Sript();
    const int64_t received = session.FramesReceived();
    peer.Write(SpoiledReply(spoiling, request.Header));
    WaitUntil([&] { return session.FramesReceived() > received; });
    Run(0.1);
  }

  static constexpr int kLateStage = 760;
  static constexpr int kMidStage = 150;
  static constexpr int kEarlyStage = 30;
  static constexpr uint64_t kAccount = 7;
  std::vector<RspEnterGame> heroes;
  Screen screen;
};

class SpoiledReplies : public GrownHeroes, public testing::WithParamInterface<std::string> {};

// Every request of the family, spoiled four ways.
TEST_P(SpoiledReplies, LeaveTheClientRunningWithTheAccountAsItWas) {
  std::vector<std::string> never_sent, unnoticed, changed, disconnected;
  int spoiled = 0;
  LogIn();
  for (const RequestKind& kind : kRequests) {
    if (Family(kind.name) != GetParam()) continue;
    for (const Spoiling spoiling : EnumValues<Spoiling>()) {
      const std::string row = kind.name + " " + EnumName(spoiling);
      SCOPED_TRACE(row);
      Random random(static_cast<uint64_t>(spoiled) + 1);
      RspEnterGame before;
      bool sent = false;
      for (size_t tried = 0; tried < 2 * heroes.size() && !sent; ++tried) {
        Begin(heroes[tried / 2], tried % 2 == 1);
        Prepare(kind);
        sent = AskUntilSent(kind, random, before);
      }
      if (!sent) {
        never_sent.push_back(kind.name);
        break;
      }
      ++spoiled;
      Spoil(spoiling);
      if (spoiling != Spoiling::NeverComes) {
        if (!game.IsConnect()) disconnected.push_back(row);
        if (!std::ranges::count(refusals, ErrorCode::ReplyUnreadable)) unnoticed.push_back(row);
      }
      if (!rules::ListDifferences(DataTables::instance(), store, before).empty()) changed.push_back(row);
    }
  }
  std::cout << GetParam() << ": spoiled " << spoiled << ", kept back " << never_sent.size() << ", no notice "
            << unnoticed.size() << ", account changed " << changed.size() << "\n";
  EXPECT_THAT(never_sent, IsEmpty()) << "kept back throughout";
  EXPECT_THAT(disconnected, IsEmpty());
  EXPECT_THAT(unnoticed, IsEmpty()) << "no notice";
  EXPECT_THAT(changed, IsEmpty()) << "the account changed";
}

// Two changes made ahead of their replies: the first is answered soundly and stays, the second is put back.
TEST_F(GrownHeroes, ASpoiledReplyPutsBackOnlyWhatItWasFor) {
  LogIn();
  Begin(heroes.front(), false);
  ASSERT_EQ(account::Ask(ReqSwitchSkillDeck{1}), ErrorCode::Success);
  const RspEnterGame after_first = store.Clone().Snapshot();
  ASSERT_EQ(account::Ask(ReqSwitchSkillDeck{2}), ErrorCode::Success);
  Answer<ReqSwitchSkillDeck>();
  Spoil(Spoiling::Unreadable);
  EXPECT_THAT(rules::ListDifferences(DataTables::instance(), store, after_first), IsEmpty());
  EXPECT_THAT(refusals, testing::ElementsAre(ErrorCode::ReplyUnreadable));
}

INSTANTIATE_TEST_SUITE_P(Families, SpoiledReplies, testing::ValuesIn(Families()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
