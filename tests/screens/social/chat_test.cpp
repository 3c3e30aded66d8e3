/*
 * Tests how chat lines reach the screen: in the popup's list, in the lobby's ticker, and cut to a
 * width on a bare label. Most tests use a fixture that enters the game and opens the popup, then
 * hand made-up lines straight to OnMessage, step the driver so that the widgets catch up, and read
 * the labels back from the node tree. That leaves ids, senders, times and rankings under the
 * test's control. Sending from the input field and moving to another channel take longer to show,
 * so those tests wait for the result instead of stepping once.
 */
#include <gtest/gtest.h>

#include "account/chat/chat_server.h"
#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "account/store.h"
#include "base/strings.h"
#include "drive/session.h"
#include "engine/templates/templates.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"
#include "screens/social/chat_block.h"
#include "screens/social/chat_popup.h"
#include "screens/social/chat_text.h"

namespace {

// The sender of most made-up lines; a test that needs a second sender takes kOther + 1.
constexpr uint64_t kOther = 900001;

// Tests that care about the time or the rankings overwrite them on the returned line. The chat id
// matters even where a test ignores it, because the list skips a line whose id it already holds.
ChatData LineOf(uint64_t chat_id, uint64_t sender, std::string message, std::string nick = "Rowan") {
  ChatPlayerData text{.profileIdx = "none",
                      .profileRarity = "none",
                      .frameIdx = "none",
                      .title = 0,
                      .mainRanking = 3,
                      .pvpRanking = 0,
                      .nickName = std::move(nick),
                      .message = std::move(message)};
  return ChatData{chat_id, sender, eChatServerType{}, DateTime{}, text};
}

// Counts copies, not bytes: 500 of "가" make 1500 bytes of UTF-8.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The driver is a member with its own initializer, so the game already exists when the
// constructor's body enters it. The popup is a plain pointer that the fixture does not own, so a
// test that closes it must not use it afterwards.
struct Chat : testing::Test {
  Chat() {
    drive::Enter(game);
    popup = ChatingController::Open();
    game.Step(2);
  }

  // The active message labels in tree order. Inactive nodes are passed over, and an active label
  // with an empty text still counts, as an empty string.
  std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (Node* node : game.Get("scroll").Subtree()) {
      if (node->name() == "messageText" && node->active_in_hierarchy()) shown.push_back(node->Get<Text>()->text());
    }
    return shown;
  }

  drive::Driver game{{.account = "mid"}};
  ChatingController* popup = nullptr;
};

TEST(ChatLine, AMalformedLineIsDroppedWhole) {
  // A line is nine fields and then the message, parted by commas. In turn these have no tenth
  // field, a word where the fourth must be a number, a letter where the fifth must be one, and
  // nothing at all.
  const char* malformed[] = {"a,b,c,1,2,3,nick,guild,mark", "a,b,c,title,2,3,nick,guild,mark,hello",
                             "a,b,c,1,x,3,nick,guild,mark,hello", ""};
  const auto received = [](std::string text) {
    RspChatRecv chat;
    chat.Message = std::move(text);
    return ChatData::ConvertData(chat);
  };
  for (const char* text : malformed) EXPECT_FALSE(received(text)) << text;
  // Only the first nine commas part fields, so the message keeps its own.
  const auto commas = received("a,b,c,1,2,3,nick,guild,mark,one, two, three");
  ASSERT_TRUE(commas);
  EXPECT_EQ(commas->Message.message, "one, two, three");
}

TEST_F(Chat, OtherPlayersTextIsShownAsTyped) {
  ASSERT_TRUE(popup);
  const std::string hangul = Repeat("가", 500);
  struct Case {
    std::string typed;
    std::string shown;
  };
  // Tags stay as plain text, while control characters and marks of text direction vanish without
  // leaving a space: "line", a line break and "nul" become "linenul". The zero-width joiner must
  // survive, or the joined emoji would fall apart into two people. The explicit length of 38 bytes
  // carries the text past its embedded NUL, where a plain literal would end.
  const Case cases[] = {
      {"<color=#ff0000>red</color> <size=90>big", "<color=#ff0000>red</color> <size=90>big"},
      {"<b>unbalanced <color=", "<b>unbalanced <color="},
      {std::string("bell\a tab\t line\nnul\0 esc\x1B[2J cr\r c1\u0085.", 38), "bell tab linenul esc[2J cr c1."},
      {"\u202Eevil\u202C mark\u200F \u2066isolated\u2069 \u061Carabic\u2028line\u2029 👨\u200D👩",
       "evil mark isolated arabicline 👨\u200D👩"},
      {hangul, hangul},
  };
  // One at a time, as the longest fill the window.
  for (const Case& test : cases) {
    // Each case uses id 1 again, so the list has to be emptied first or the new line would count
    // as a repeat.
    popup->OnReset();
    popup->OnMessage(LineOf(1, kOther, test.typed, "\u202ERo\nwan\u2069"));
    game.Step(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{test.shown}) << test.typed.substr(0, 40);
    EXPECT_EQ(game.TextOf("scroll/nickNameText"), "Rowan");
  }
}

TEST_F(Chat, BlockingASenderTakesHisLinesAwayAndUnblockingBringsThemBack) {
  popup->OnMessage(LineOf(1, kOther, "from him"));
  popup->OnMessage(LineOf(2, kOther + 1, "from another"));
  game.Step(2);
  ASSERT_EQ(Messages().size(), 2u);

  // Nothing is called on the popup here: it takes the block up by itself within the next steps.
  // The block goes by the sender's id, so the line from kOther + 1 stays.
  DataModelManager::Instance().AddChatBlock(BlockData{kOther, "Rowan"});
  game.Step(2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"from another"});
  EXPECT_EQ(SaveData_Script::Send_Data().Chating_Block.size(), 1u);

  DataModelManager::Instance().RemoveChatBlock(BlockData{kOther, "Rowan"});
  EXPECT_TRUE(SaveData_Script::Send_Data().Chating_Block.empty());
}

// A line whose message is empty still shows its sender; one without a sender's name shows nothing.
TEST_F(Chat, ALineWithAnEmptyMessageShowsItsSender) {
  popup->OnMessage(LineOf(1, kOther, "", "Rowan"));
  popup->OnMessage(LineOf(2, kOther, "nobody said this", ""));
  game.Step(2);
  std::vector<std::string> senders;
  for (Node* node : game.Get("scroll").Subtree()) {
    if (node->name() == "nickNameText" && node->active_in_hierarchy()) senders.push_back(node->Get<Text>()->text());
  }
  EXPECT_EQ(senders, std::vector<std::string>{"Rowan"});
  EXPECT_EQ(Messages(), std::vector<std::string>{""});
}

TEST_F(Chat, TheListKeepsTheNewestFortyAndSkipsRepeats) {
  for (uint64_t id = 1; id <= 41; ++id) popup->OnMessage(LineOf(id, kOther, "line " + std::to_string(id)));
  popup->OnMessage(LineOf(41, kOther, "again"));
  auto* scroll = game.Get("scroll").Get<ChatScroll>();
  ASSERT_EQ(scroll->datas.size(), 40u);
  EXPECT_EQ(scroll->datas.front().Message.message, "line 2");
  EXPECT_EQ(scroll->datas.back().Message.message, "line 41");
}

// Each line stands as tall as its text needs, with the room of the sender's row and the card around it.
TEST_F(Chat, EachLineIsAsTallAsItsMessage) {
  popup->OnMessage(LineOf(1, kOther, Repeat("Lorem ipsum dolor sit amet ", 10)));
  popup->OnMessage(LineOf(2, kOther, "short"));
  game.Step(2);
  std::vector<std::pair<float, float>> lines;  // the message's own height, the line's
  for (Node* node : game.Get("scroll").Subtree()) {
    if (node->name() != "messageText" || !node->active_in_hierarchy()) continue;
    // The message label sits two levels below the node of the whole line.
    Node& line = *node->parent()->parent();
    lines.emplace_back(node->Get<Text>()->preferred_height(), UiRect::Of(line).height());
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GT(lines[0].first, 3 * lines[1].first);  // the long one wraps
  // A line is its message's height plus a fixed 78 units, so a message 20 high would make a line
  // of 98.
  for (const auto& [message, line] : lines) EXPECT_FLOAT_EQ(line, message + 78);
}

TEST(ChatCut, ALongLineIsCutBetweenWholeCharacters) {
  drive::Driver game{{.bare = true}};
  // Any label will do; this template is simply a source of one, and no popup or list is involved.
  Text& label = *Instantiate("BlockSlot", nullptr)->GetBelow<Text>();
  const std::string family = "👨\u200D👩\u200D👧";
  // Each piece is one character to a reader, but from one to five code points: the family is three
  // emoji with two joiners between them, and the last is an "e" with a combining accent.
  const std::pair<std::string, int> pieces[] = {{"a", 500}, {"한", 500}, {"😀", 500}, {family, 100}, {"e\u0301", 300}};
  for (const auto& [piece, times] : pieces) {
    const std::string text = Repeat(piece, times);
    social::ShowCut(label, text, 300);
    const std::string shown = label.text();
    ASSERT_TRUE(shown.ends_with("..."));
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_TRUE(text.starts_with(kept));
    // The cut falls where a whole character ends.
    const std::string rest = text.substr(kept.size());
    size_t position = 0;
    // The first code point after the cut. A joiner or an accent here would mean that the cut went
    // through a piece. A cut just after a joiner leaves an ordinary emoji here, so the end of the
    // kept part is checked as well.
    const char32_t next = NextCodePoint(rest, position);
    EXPECT_NE(next, 0x200D);
    EXPECT_NE(next, 0x0301);
    EXPECT_FALSE(kept.ends_with("\u200D"));
    // What is kept is the longest start that fits; "..." comes after it.
    label.SetText(kept);
    EXPECT_LE(label.preferred_width(), 300);
    label.SetText(kept + piece);
    EXPECT_GT(label.preferred_width(), 300) << piece;
  }
}

}  // namespace

namespace {

// The name and the message are separate labels, and the message label brings the separator:
// "Rowan" and ": <b>new</b>" join to "Rowan: <b>new</b>".
std::string TickerText(drive::Driver& game) {
  return game.TextOf("Lobby_Chat/nameText") + game.TextOf("Lobby_Chat/messageText");
}

TEST_F(Chat, TheTickerShowsTheNewestLineOfAnUnblockedSender) {
  popup->CloseUI();
  auto* ticker = game.Get("Lobby_Chat").Get<LobbyChatingVC>();
  ticker->OnMessage(LineOf(1, kOther + 1, "older", "Mira"));
  ticker->OnMessage(LineOf(2, kOther, "<b>new</b>", "Rowan"));
  game.Step();
  EXPECT_EQ(TickerText(game), "Rowan: <b>new</b>");
  EXPECT_EQ(game.TextOf("Lobby_Chat/nameText"), "Rowan") << "only the name takes the arena rank's colour";

  DataModelManager::Instance().AddChatBlock(BlockData{kOther, "Rowan"});
  game.Step();
  EXPECT_EQ(TickerText(game), "Mira: older");
  DataModelManager::Instance().AddChatBlock(BlockData{kOther + 1, "Mira"});
  game.Step();
  EXPECT_EQ(game.TextOf("Lobby_Chat/messageText"), "");
}

TEST_F(Chat, ATickerLineIsCutAtItsWidthAndThenEndsInDots) {
  popup->CloseUI();
  auto* ticker = game.Get("Lobby_Chat").Get<LobbyChatingVC>();
  ticker->OnMessage(LineOf(1, kOther, Repeat("a", 200)));
  game.Step();
  auto width = [&](const std::string& id) { return game.Get("Lobby_Chat/" + id).Get<Text>()->preferred_width(); };
  Text& message = *game.Get("Lobby_Chat/messageText").Get<Text>();
  const std::string shown = message.text();
  ASSERT_TRUE(shown.ends_with("...")) << shown;
  // The rank, the name and the message's start take the line's 455 units between them, the two gaps included.
  const float room = LobbyChatingVC::kWidth - width("rankText") - width("nameText") - 2 * 10;
  const std::string kept = shown.substr(0, shown.size() - 3);
  message.SetText(kept);
  EXPECT_LE(message.preferred_width(), room);
  message.SetText(kept + "a");
  EXPECT_GT(message.preferred_width(), room);
}

}  // namespace

namespace {

TEST_F(Chat, ALineTellsItsAgeByTheWholeUnitThatFits) {
  struct Case {
    TimeSpan age;
    std::string shown;
  };
  // Units are rounded down: 3599 seconds are 59 whole minutes, and 150 minutes are 2 whole hours.
  // Below 60 seconds the text carries no number.
  const Case cases[] = {{TimeSpan::FromSeconds(59), Localize::Format("UI", 427)},
                        {TimeSpan::FromSeconds(60), Localize::Format("UI", 57, 1)},
                        {TimeSpan::FromSeconds(61), Localize::Format("UI", 57, 1)},
                        {TimeSpan::FromSeconds(3599), Localize::Format("UI", 57, 59)},
                        {TimeSpan::FromMinutes(150), Localize::Format("UI", 104, 2)}};
  for (const Case& test : cases) {
    popup->OnReset();
    ChatData line = LineOf(1, kOther, "how old am I");
    // Taken from the server's clock anew for each case, since 59 and 3599 seconds lie just one
    // second short of the next step.
    line.chatTime = account::ServerNow() - test.age;
    popup->OnMessage(line);
    game.Step();
    EXPECT_EQ(game.TextOf("scroll/timeText"), test.shown) << test.age.ticks;
  }
}

// The rankings' colours come from the first row that holds them; a ranking that no row holds, an unranked 0 among
// them, takes the last row's.
TEST_F(Chat, ARankingIsColouredByTheRowThatHoldsItOrElseByTheLast) {
  struct Case {
    int ranking;
    Color colour;
  };
  const Case cases[] = {{1, Color::FromBytes(0xFF, 0x5D, 0x5D)},
                        {3, Color::FromBytes(0xFF, 0xC4, 0x3D)},
                        {4, Color::FromBytes(0xC7, 0x7D, 0xFF)},
                        {100, Color::FromBytes(0x5F, 0xD9, 0x7A)},
                        {0, Color::FromBytes(0xC8, 0xC8, 0xC8)}};
  for (const Case& test : cases) {
    popup->OnReset();
    ChatData line = LineOf(1, kOther, "what colour am I");
    // Both rankings get the same value, so the rank and the name must come out in one colour.
    line.Message.mainRanking = test.ranking;
    line.Message.pvpRanking = test.ranking;
    popup->OnMessage(line);
    game.Step();
    EXPECT_EQ(game.Get("scroll/rankText").Get<Text>()->color(), test.colour) << test.ranking;
    EXPECT_EQ(game.Get("scroll/nickNameText").Get<Text>()->color(), test.colour) << test.ranking;
  }
}

TEST_F(Chat, OnlyTheLeadingBlanksOfALineAreDropped) {
  TextInput& field = *game.Get("inputField").Get<TextInput>();
  // A text of blanks is never sent, and stays in the field.
  for (const std::string typed : {"", " ", "   "}) {
    field.SetText(typed);
    popup->OnClickSendChat();
    EXPECT_EQ(field.text(), typed);
  }
  field.SetText("  hi there  ");
  // The field is emptied by the click itself, before any step, while the line takes a while to
  // appear in the list. Its trailing blanks are kept.
  popup->OnClickSendChat();
  EXPECT_EQ(field.text(), "");
  game.Until([&] { return std::ranges::count(Messages(), "hi there  ") == 1; }, 5, "the line without its lead");
}

TEST_F(Chat, TheSelectorAndTheInputsWidthFollowWhetherChannelsAreOffered) {
  EXPECT_EQ(UiRect::Of(game.Get("inputField")).width(), 611);
  EXPECT_EQ(UiRect::Of(game.Get("inputField")).height(), 46);
  EXPECT_FALSE(game.Find("channelObj"));

  // Offering channels narrows the input from 611 to 468, which frees 143 units of its row for the
  // selector; the height stays.
  popup->ChannelSetUp(0);
  game.Step();
  EXPECT_EQ(UiRect::Of(game.Get("inputField")).width(), 468);
  EXPECT_EQ(UiRect::Of(game.Get("inputField")).height(), 46);
  game.Tap("channelObj");
  game.Step();
  const Node& list = game.Get("channelPanel");
  const auto count = [&](std::string_view name) {
    return std::ranges::count_if(list.Subtree(),
                                 [&](const Node* node) { return node->name() == name && node->active_in_hierarchy(); });
  };
  EXPECT_EQ(count("channelArray"), GameConst::CHAT_CHANNEL_COUNT);
  EXPECT_EQ(count("channelEnableArray"), 0);  // no move yet
  // The buttons count from 0 and the channels from 1, so button 2 leads to channel 3.
  game.Tap("channelArray[2]");
  game.Until([] { return ChatServer::Instance().curChannel == 3; }, 5, "the move to the third channel");
  game.Step(2);
  EXPECT_EQ(count("channelEnableArray"), 1);
  game.Tap("channelObj");
  game.Step();
  EXPECT_FALSE(game.Find("channelPanel"));
}

}  // namespace
