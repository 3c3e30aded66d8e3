/*
 * Collects what the debug log writes in a sink and compares it line by line. The DebugLog fixture
 * switches the log on before a test body, then off again before it ends the run, so state set in
 * one test does not reach the next.
 */
#include "foundation/debug.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "foundation/hooks.h"
#include "foundation/local_debug.h"
#include "platform/services.h"

namespace {

using testing::ElementsAre;

class DebugLog : public testing::Test {
 protected:
  DebugLog() { Debug::bShowDebug = true; }
  ~DebugLog() override {
    Debug::bShowDebug = false;
    EndRun();
  }

  std::vector<std::string> lines;
  ScopedLogSink sink{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(DebugLog, CutsLongTextsByCharactersAndIsSilentWhenOff) {
  // Each 가 takes three bytes in UTF-8, so the piece is 1500 bytes long; that it comes out whole
  // shows the limit of 500 counts characters.
  const std::string piece = EncodeUtf8(std::u32string(500, U'가'));
  Debug::Log("");
  Debug::Log(piece + "나");
  // A formatted line is written whole.
  Debug::LogFormat("{0}{1}", piece, "다");
  Debug::bShowDebug = false;
  Debug::Log("a");
  Debug::LogError("b");
  EXPECT_THAT(lines, ElementsAre(piece, "나", piece + "다"));
}

TEST_F(DebugLog, TracesOnlyCurrencies) {
  // The hook gives the amount left, 70, and the traced line works back from it: 70 + 30 = 100
  // before the decrease.
  foundation::hooks::store::Get_Currency.Bind(Lifetime::Forever(), [](eItemType) { return 70; });
  // Nothing is written here, because isLogFinance is not yet set.
  LocalDebug::FinanceMinusLog(eItemType::IT_Gold, 1);
  LocalDebug::Trace().isLogFinance = true;
  LocalDebug::RewardAddLog(static_cast<eItemType>(101), 1);
  LocalDebug::FinanceMinusLog(eItemType::IT_Gold, 30);
  EXPECT_THAT(lines, ElementsAre("[재화] 재화 타입 : IT_Gold 수량 감소 : 100 - 30 = 70"));
}

TEST_F(DebugLog, TheRequestFileGrowsAcrossRuns) {
  const TemporaryDirectory directory;
  for (const int tid : {1, 2}) {
    const platform::Services services(directory.path());
    LocalDebug::Log({.tid = -1});
    LocalDebug::Init();
    LocalDebug::Log({.tid = tid});
    EndRun();
  }
  // Two runs leave two entries: those logged with tid -1 before Init are not in the file.
  const auto data = FromJson<LocalDebug::Data>(ReadFile(directory.path() / "Server_Log.json").value()).value();
  ASSERT_EQ(data.log.size(), 2u);
  EXPECT_EQ(data.log[1].tid, 2);
}

TEST(UnhandledExceptionDeathTest, IsReportedWhileTheLogIsOff) {
  DebugExecption::AddExceptionHandler();
  EXPECT_DEATH(std::thread([] { throw std::runtime_error("lost"); }).join(), "\\[Unhandled\\] lost : ");
}

}  // namespace
