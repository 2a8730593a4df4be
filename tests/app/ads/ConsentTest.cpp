/*
 * Checks that the consent requester calls back exactly once, one frame after the SDK's answer,
 * whether the answer is a choice, no form or an error. Request starts it and records the count,
 * time and thread of the callback, and a shared check compares these with the simulator's own call
 * records. Errors must also reach the log and the analytics file, which Reports reads back.
 * Configure has to run before Request, and a requester destroyed while waiting must stay silent.
 */
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ads/ConsentFormRequester.h"
#include "engine/core/Time.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/CorvidConsentInformation.h"
#include "tests/support/AdsTestSupport.h"

namespace {

class ConsentTest : public adstest::AdsTest {
 protected:
  // Changes the consent part alone and writes the configuration back whole, so the network
  // settings stay as they are.
  static void Configure(const std::function<void(engine::sdk::ConsentConfig&)>& change) {
    auto config = engine::sdk::CurrentSimulatorConfig();
    change(config.consent);
    engine::sdk::SetSimulatorConfig(config);
  }

  void Request() {
    engine::GameObject* object = engine::GameObject::Create("ConsentFormRequester");
    requester = object->AddComponent<app::ConsentFormRequester>();
    // The shared instance must be this new requester, so an earlier one has to be destroyed before
    // Request is called again.
    ASSERT_EQ(app::ConsentFormRequester::Instance(), requester);
    // The callback writes into the fixture through this, and the tests compare what it left there.
    requester->RequestConsent([this] {
      ++callbacks;
      callbackTime = engine::Time::UnscaledTime();
      callbackThread = std::this_thread::get_id();
    });
  }

  // The time of the SDK's last answer to the requester.
  static double LastAnswerTime() {
    // Takes the latest answer, since one test makes several requests. With no answer yet it gives
    // -1.
    auto answers = Calls("consent", "answered");
    return answers.empty() ? -1.0 : answers.back().time;
  }

  static std::vector<nlohmann::json> Reports() {
    std::vector<nlohmann::json> out;
    std::ifstream in(engine::sdk::Analytics::ReportsFile());
    // Reads the file afresh on each call. If it does not exist the loop ends at once and the list
    // is empty; a line that is not valid JSON throws and fails the test.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  void ExpectCallbackOnceOnTheFrameAfterTheAnswer() {
    // Three seconds are about 180 more frames. A second callback in that time would raise the
    // count and also move callbackTime away from the answer.
    pump.Seconds(3.0);  // and never again
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(callbackTime - LastAnswerTime(), 1.0 / 60.0, 1e-6);
    // The callback must run on the thread that pumps the frames, even if the answer was prepared
    // elsewhere.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
  }

  app::ConsentFormRequester* requester = nullptr;
  int callbacks = 0;
  double callbackTime = -1.0;
  std::thread::id callbackThread;
};

TEST_F(ConsentTest, NoFormNeededCallsBackOnceOnTheNextFrame) {
  Configure([](engine::sdk::ConsentConfig& c) { c.formRequired = false; });
  Request();
  pump.Frame();
  EXPECT_EQ(callbacks, 0) << "never before the SDK has answered";
  ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }));
  ExpectCallbackOnceOnTheFrameAfterTheAnswer();
  EXPECT_EQ(Details("consent", "update"), std::vector<std::string>{"tagForUnderAgeOfConsent=false"});
  EXPECT_FALSE(IsOnScreen("Host/ConsentForm"));
  EXPECT_TRUE(log.Sink().Lines().empty());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ConsentTest, AnUpdateErrorIsLoggedReportedAndStillCallsBack) {
  Configure([](engine::sdk::ConsentConfig& c) { c.updateError = "Consent servers unreachable"; });
  Request();
  ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }));
  ExpectCallbackOnceOnTheFrameAfterTheAnswer();
  EXPECT_EQ(LinesAt(engine::LogLevel::Error), std::vector<std::string>{"Consent servers unreachable"});
  EXPECT_TRUE(Calls("consent", "loadAndShowIfRequired").empty()) << "no form is requested";
  auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["kind"], "exception");
  EXPECT_EQ(reports[0]["message"], "Consent servers unreachable");
  // A failed update is reported as an exception with its type, while a failed form is reported as
  // an error with a stack trace.
  EXPECT_EQ(reports[0]["type"], "std::runtime_error");
}

TEST_F(ConsentTest, TheFormWaitsForTheUsersChoiceAndRemembersIt) {
  struct Case {
    const char* button;
    const char* remembered;
  };
  for (Case c : {Case{"consentButton", "consent"}, Case{"doNotConsentButton", "doNotConsent"}}) {
    SCOPED_TRACE(c.button);
    // Forgets the choice of the previous pass, as otherwise the second pass would see no form.
    engine::PreferenceStore::Main().DeleteAll();
    callbacks = 0;
    Request();
    ASSERT_TRUE(RunUntil([&] { return IsOnScreen("Host/ConsentForm"); }));
    pump.Seconds(10.0);
    EXPECT_EQ(callbacks, 0) << "the form stays until the user chooses";
    ASSERT_TRUE(Press(std::string("//ConsentForm//") + c.button));
    // The press closes the form within this frame, and the callback follows one frame after the
    // answer.
    pump.Frame();
    EXPECT_FALSE(IsOnScreen("Host/ConsentForm"));
    ExpectCallbackOnceOnTheFrameAfterTheAnswer();
    EXPECT_EQ(engine::PreferenceStore::Main().GetString(engine::sdk::CorvidConsentInformation::kDecisionKey),
              c.remembered);
    EXPECT_TRUE(log.Sink().Lines().empty());
    // Frees the shared instance before the next Request asserts that it is the new requester. The
    // pumped frame carries out the destruction.
    engine::GameObject::Destroy(&requester->gameObject());
    pump.Frame();
  }

  // A remembered decision: no form on the next start.
  callbacks = 0;
  // The stored choices are not deleted this time, so doNotConsent from the last pass is still
  // there.
  Request();
  ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }));
  // Obtained means that the user has made a choice, not that they agreed: the remembered decision
  // here is a refusal.
  EXPECT_EQ(engine::sdk::CorvidConsentInformation::ConsentStatus(), engine::sdk::CorvidConsentStatus::Obtained);
  EXPECT_FALSE(IsOnScreen("Host/ConsentForm"));
  // One decision for each of the two passes. The third start added none.
  EXPECT_EQ(Calls("consent", "decision").size(), 2u);
}

TEST_F(ConsentTest, AFormErrorIsLoggedReportedWithAStackTraceAndStillCallsBack) {
  Configure([](engine::sdk::ConsentConfig& c) { c.formError = "The consent form failed to load"; });
  Request();
  ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }));
  ExpectCallbackOnceOnTheFrameAfterTheAnswer();
  EXPECT_FALSE(IsOnScreen("Host/ConsentForm"));
  EXPECT_EQ(LinesAt(engine::LogLevel::Error), std::vector<std::string>{"The consent form failed to load"});
  auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["kind"], "error");
  EXPECT_EQ(reports[0]["message"], "The consent form failed to load");
  EXPECT_FALSE(reports[0]["stackTrace"].get<std::string>().empty());
}

TEST_F(ConsentTest, ARequesterDestroyedBeforeTheAnswerIsLeftAlone) {
  Request();
  pump.Frame();
  engine::GameObject::Destroy(&requester->gameObject());
  // Long enough for the answer to arrive after the requester has gone. It must then find nobody to
  // call.
  pump.Seconds(3.0);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(app::ConsentFormRequester::Instance(), nullptr);
}

TEST_F(ConsentTest, AnalyticsAppendsOneJsonLinePerReport) {
  auto& analytics = engine::sdk::Analytics::Main();
  // Moves the run time to 1.5 s, which both reports must carry.
  pump.Seconds(1.5);
  analytics.ReportUnhandledException(std::out_of_range("index 7 out of range"));
  // The text holds quotes and a line break. They have to be escaped in the file, or the report
  // would spread over two lines and Reports could not parse it.
  analytics.ReportError("Form failed \"quoted\"\nsecond line", "frame 1\nframe 2\n");
  auto reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["kind"], "exception");
  EXPECT_EQ(reports[0]["type"], "std::out_of_range");
  EXPECT_EQ(reports[0]["message"], "index 7 out of range");
  EXPECT_EQ(reports[1]["message"], "Form failed \"quoted\"\nsecond line");
  EXPECT_EQ(reports[1]["stackTrace"], "frame 1\nframe 2\n");
  for (const auto& r : reports) {
    EXPECT_NEAR(r["runTime"].get<double>(), 1.5, 1e-6);
    // The date takes 10 characters, the T one, the time 8 and the Z one, which makes 20.
    EXPECT_EQ(r["time"].get<std::string>().size(), 20u) << r["time"];  // 2024-01-02T03:04:05Z
  }
  EXPECT_EQ(engine::sdk::Analytics::ReportsFile(), dataDir / "analytics" / "reports.jsonl");
}

}  // namespace
