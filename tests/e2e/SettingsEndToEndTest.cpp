#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/AppRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Ads that never fill, and no consent form: every back button goes straight through.
const char* kNoAds =
    R"({"consent":{"formRequired":false},"networkA":{"appOpen":{"fill":false},"interstitial":{"fill":false}},)"
    R"("networkB":{"interstitial":{"fill":false}}})";

class SettingsEndToEnd : public ::testing::Test {
 protected:
  SettingsEndToEnd() {
    base = fs::temp_directory_path() /
           ("addoncrate-settings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
    adsSim = base / "ads.json";
    std::ofstream(adsSim) << kNoAds;
  }
  ~SettingsEndToEnd() override { fs::remove_all(base); }

  AppAnswers Run(const std::vector<std::string>& script, const std::string& options) {
    auto answers = AppRun::Run(base / "data", script, options);
    EXPECT_EQ(answers.size(), script.size() + 1);
    for (size_t i = 0; i + 1 < answers.size() && i < script.size(); ++i)
      EXPECT_EQ(answers[i]["ok"], true) << script[i] << ": " << answers[i].dump();
    return answers;
  }
  AppAnswers RunWithoutAds(const std::vector<std::string>& script) {
    return Run(script, "--seed 1 --ads-sim '" + adsSim.string() + "'");
  }

  fs::path base;
  fs::path adsSim;
};

// Every node of that name in a `tree` answer, depth first.
void Collect(const json& node, const std::string& name, std::vector<json>& out) {
  if (node.value("name", "") == name) out.push_back(node);
  if (node.contains("children"))
    for (const auto& child : node["children"]) Collect(child, name, out);
}
std::vector<json> All(const json& answer, const std::string& name) {
  std::vector<json> nodes;
  Collect(answer["tree"], name, nodes);
  return nodes;
}
// The text of the first node of that name.
std::string TextOf(const json& answer, const std::string& name) {
  auto nodes = All(answer, name);
  return nodes.empty() ? "<no " + name + ">" : nodes.front().value("text", "<no text>");
}
std::string ChildText(const json& node, const std::string& name) {
  std::vector<json> nodes;
  Collect(node, name, nodes);
  return nodes.empty() ? "<no " + name + ">" : nodes.front().value("text", "<no text>");
}
float Top(const json& node) { return node["rect"][1].get<float>() + node["rect"][3].get<float>(); }
float CentreX(const json& node) { return node["rect"][0].get<float>() + node["rect"][2].get<float>() / 2; }

// The name under the flag that rests at the row's centre, the selected one.
std::string CentredLanguage(const json& rowAnswer) {
  const json& row = rowAnswer["tree"];
  for (const auto& flag : All(rowAnswer, "LanguageScrollImage"))
    if (std::fabs(CentreX(flag) - CentreX(row)) < 1.0f) return ChildText(flag, "languageNameText");
  return "<none centred>";
}

}  // namespace

TEST_F(SettingsEndToEnd, DraggingTheFlagsSwitchesTheAppsLanguageAndARestartKeepsIt) {
  auto first = RunWithoutAds({
      "advance 2.5", "tap //continueButton", "advance 1",
      "tree //MainMenuScreenView",
      "tap //settingsButton", "advance 1.5",
      "tree //SettingsScreenView",
      "tree //languageScroll",
      "drag //languageScroll -150 0 0.3",  // a short swipe to the left: the next flag
      "advance 1",
      "state",
      "tree //SettingsScreenView",
      "tree //languageScroll",
      "tap //SettingsScreenView//backButton", "advance 1.5",
      "state",
      "tree //MainMenuScreenView",
      "quit",
  });
  ASSERT_EQ(first.size(), 19u);
  EXPECT_EQ(ChildText(All(first.To("tree //MainMenuScreenView"), "settingsButton").at(0), "label"), "Settings");
  EXPECT_EQ(TextOf(first.To("tree //SettingsScreenView"), "titleText"), "Settings");
  EXPECT_EQ(TextOf(first.To("tree //SettingsScreenView"), "languageTitle"), "Language");
  EXPECT_EQ(All(first.To("tree //languageScroll"), "LanguageScrollImage").size(), 6u) << "one flag per shipped language";
  EXPECT_EQ(CentredLanguage(first.To("tree //languageScroll")), "English");

  EXPECT_EQ(first.To("state")["locale"], "ru");
  EXPECT_EQ(first.To("state")["screen"], "Settings");
  EXPECT_EQ(TextOf(first.To("tree //SettingsScreenView", 1), "titleText"), "Настройки");
  EXPECT_EQ(TextOf(first.To("tree //SettingsScreenView", 1), "languageTitle"), "Язык");
  EXPECT_EQ(ChildText(All(first.To("tree //SettingsScreenView", 1), "privacyPolicyButton").at(0), "label"), "Политика конфиденциальности");
  EXPECT_EQ(CentredLanguage(first.To("tree //languageScroll", 1)), "Русский") << "the row settled on the new language's flag";

  EXPECT_EQ(first.To("state", 1)["screen"], "MainMenu");
  EXPECT_EQ(first.To("state", 1)["locale"], "ru");
  EXPECT_EQ(ChildText(All(first.To("tree //MainMenuScreenView", 1), "settingsButton").at(0), "label"), "Настройки");
  EXPECT_EQ(ChildText(All(first.To("tree //MainMenuScreenView", 1), "instructionButton").at(0), "label"), "Инструкция");
  EXPECT_EQ(first.back()["exit"], 0);

  // The same data dir: the app starts in the chosen language, and the row shows it.
  auto second = RunWithoutAds({
      "advance 2.5", "state", "tap //continueButton", "advance 1",
      "tree //MainMenuScreenView",
      "tap //settingsButton", "advance 1.5",
      "tree //languageScroll",
      "quit",
  });
  ASSERT_EQ(second.size(), 10u);
  EXPECT_EQ(second.To("state")["locale"], "ru");
  EXPECT_EQ(ChildText(All(second.To("tree //MainMenuScreenView"), "settingsButton").at(0), "label"), "Настройки");
  EXPECT_EQ(CentredLanguage(second.To("tree //languageScroll")), "Русский");
}

TEST_F(SettingsEndToEnd, BackAndAcceptOnThePrivacyPolicyBothReturnToTheSettings) {
  auto answers = RunWithoutAds({
      "advance 2.5", "tap //continueButton", "advance 1", "tap //settingsButton", "advance 1.5",
      "tap //privacyPolicyButton", "advance 1.5",
      "state",
      "tree //PrivacyPolicyScreenView//policyScroll",
      "tap //PrivacyPolicyScreenView//backButton", "advance 1.5",
      "state",
      "tap //privacyPolicyButton", "advance 1.5",
      "tap //PrivacyPolicyScreenView//acceptButton", "advance 1.5",
      "state",
      "find PrivacyPolicyScreenView",
      "find SettingsScreenView",
  });
  ASSERT_EQ(answers.size(), 20u);
  EXPECT_EQ(answers.To("state")["screen"], "PrivacyPolicy");
  const json policy = answers.To("tree //PrivacyPolicyScreenView//policyScroll");
  EXPECT_EQ(TextOf(policy, "policyText").rfind("Addon Crate is a free app", 0), 0u);
  // The policy opens at its start: the content's top edge is the scroll view's.
  const json content = All(policy, "content").at(0);
  EXPECT_NEAR(Top(content), Top(policy["tree"]), 1.0f);
  EXPECT_EQ(answers.To("state", 1)["screen"], "Settings");
  EXPECT_EQ(answers.To("state", 2)["screen"], "Settings");
  EXPECT_TRUE(answers.To("find PrivacyPolicyScreenView")["paths"].empty()) << "the policy's view is gone";
  EXPECT_EQ(answers.To("find SettingsScreenView")["paths"].size(), 1u) << "one settings view, built anew";
}

TEST_F(SettingsEndToEnd, TheInstructionsShowTheGuideInItsOrderAndBackReturnsToTheMainMenu) {
  auto answers = RunWithoutAds({
      "advance 2.5", "tap //continueButton", "advance 1", "tap //instructionButton", "advance 1.5",
      "state",
      "tree //TextScrollRect",
      "tap //InstructionScreenView//backButton", "advance 1.5",
      "state",
      "find InstructionScreenView",
  });
  ASSERT_EQ(answers.size(), 12u);
  EXPECT_EQ(answers.To("state")["screen"], "Instructions");
  std::vector<std::string> kinds;
  std::vector<std::string> pictures;
  const json guide = answers.To("tree //TextScrollRect");
  const json& view = guide["tree"];
  const json content = All(guide, "content").at(0);
  for (const auto& child : content["children"]) {
    kinds.push_back(child["name"]);
    if (child["name"] == "ImageTemplate") pictures.push_back(child["image"]["sprite"]);
  }
  const std::string T = "TextTemplate", I = "ImageTemplate";
  EXPECT_EQ(kinds, (std::vector<std::string>{T, T, I, T, I, T, I, T, I, T, I, T}));
  EXPECT_EQ(pictures, (std::vector<std::string>{"Assets/Guide/en/1.png", "Assets/Guide/en/2.png",
                                                "Assets/Guide/en/3.png", "Assets/Guide/en/4.png",
                                                "Assets/Guide/en/5.png"}));
  const auto& blocks = content["children"];
  EXPECT_EQ(blocks[0]["text"].get<std::string>().rfind("Installing an add-on", 0), 0u);
  EXPECT_EQ(blocks[1]["text"].get<std::string>().rfind("<b>1. Choose an add-on</b>", 0), 0u);  // its heading
  // The guide opens at its start: the content's top edge is the scroll view's.
  EXPECT_NEAR(Top(content), Top(view), 1.0f);

  EXPECT_EQ(answers.To("state", 1)["screen"], "MainMenu");
  EXPECT_TRUE(answers.To("find InstructionScreenView")["paths"].empty());
}

TEST_F(SettingsEndToEnd, BackFromTheSettingsShowsTheInterstitialFirstAndLeavesWhenItCloses) {
  // The default simulators fill every ad; the app-open ad stays away so the menu is reached.
  std::ofstream(adsSim) << R"({"networkA":{"appOpen":{"fill":false}}})";
  auto answers = Run(
      {
          "advance 2.5", "tap //ConsentForm//consentButton", "advance 0.6", "tap //continueButton", "advance 1.5",
          "tap //settingsButton", "advance 1.5",
          "tap //privacyPolicyButton", "advance 1.5",
          "tap //PrivacyPolicyScreenView//acceptButton", "frames 2",
          "find CorvidFullscreenAd",                                 // none on the policy's way back
          "advance 1.5",
          "tap //SettingsScreenView//backButton", "frames 2",
          "find CorvidFullscreenAd",
          "tree //CorvidFullscreenAd//formatText",
          "advance 2",
          "state",                                                   // still the settings
          "find SettingsScreenView",
          "tap //CorvidFullscreenAd//closeButton", "advance 1.5",
          "find CorvidFullscreenAd",
          "state",
      },
      "--seed 1 --ads-sim '" + adsSim.string() + "'");
  ASSERT_EQ(answers.size(), 25u);
  EXPECT_TRUE(answers.To("find CorvidFullscreenAd")["paths"].empty());
  EXPECT_EQ(answers.To("find CorvidFullscreenAd", 1)["paths"], json::array({"Host/CorvidFullscreenAd"}));
  EXPECT_EQ(answers.To("tree //CorvidFullscreenAd//formatText")["tree"]["text"], "Interstitial ad");
  EXPECT_EQ(answers.To("state")["screen"], "Settings") << "the screen waits for the ad";
  EXPECT_EQ(answers.To("find SettingsScreenView")["paths"].size(), 1u) << "the settings stay shown beneath the ad";
  EXPECT_TRUE(answers.To("find CorvidFullscreenAd", 2)["paths"].empty());
  EXPECT_EQ(answers.To("state", 1)["screen"], "MainMenu");
}
