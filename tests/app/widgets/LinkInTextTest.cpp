#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/widgets/LinkInText.h"
#include "engine/core/Log.h"
#include "engine/host/HostRecord.h"
#include "engine/host/java/UrlOpener.h"
#include "engine/ui/Text.h"
#include "WidgetFixture.h"

using namespace engine;

namespace {

class LinkInTextClicks : public widgettest::WidgetFixture {
 protected:
  LinkInTextClicks() {
    HostRecord::Main().Clear();
    Log::AddSink(log);
    auto* o = Box("policy", root, {40, 800, 1000, 300});
    text = o->AddComponent<ui::Text>();
    text->fontPath = uitest::kFont;
    text->fontSize = 36;
    text->SetText(
        "Read the <link=\"https://example.org/privacy\">privacy policy</link> or "
        "<link=\"file:///etc/passwd\">this file</link>, then <link=\"HTTP://EXAMPLE.ORG/faq\">the FAQ</link>.");
    o->AddComponent<app::LinkInText>();
    pump.Frame();
  }
  ~LinkInTextClicks() override {
    Log::RemoveSink(log);
  }

  // The centre of the link's first run, on screen (canvas units are screen pixels here).
  Vec2 LinkPoint(size_t index) {
    const auto& link = text->Layout().Links().at(index);
    return text->rectTransform().TransformPoint(link.rects.front().center());
  }

  ui::Text* text = nullptr;
  std::vector<std::string> launched;
  java::UrlOpener::ScopedLauncher launcher{[this](const std::string& url) {
    launched.push_back(url);
    return std::string();
  }};
  std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
};

TEST_F(LinkInTextClicks, AClickOnAWebLinkOpensItsAddress) {
  Tap(LinkPoint(0));
  Tap(LinkPoint(2));
  EXPECT_EQ(launched, (std::vector<std::string>{"https://example.org/privacy", "HTTP://EXAMPLE.ORG/faq"}));
  EXPECT_EQ(HostRecord::Main().Urls(), launched);
}

TEST_F(LinkInTextClicks, OtherSchemesAndPlainTextOpenNothing) {
  Tap(LinkPoint(1));
  Vec2 plain = text->rectTransform().TransformPoint(text->Layout().Lines()[0].runs[0].rect.center());
  Tap(plain);
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(HostRecord::Main().Urls().empty());
  EXPECT_TRUE(log->Contains(LogLevel::Warning, "file:///etc/passwd"));
}

TEST(LinkInTextAddresses, OnlyHttpAndHttpsWithSomethingAfterTheScheme) {
  struct Case {
    const char* link;
    bool web;
  } cases[] = {
      {"https://example.org", true}, {"http://a", true},       {"HtTpS://x.y/z?q=1", true},
      {"https://", false},           {"ftp://example.org", false}, {"javascript:alert(1)", false},
      {"mailto:a@b", false},         {"https://a b", false},   {"https://a\nb", false},
      {"httpx://a", false},          {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::LinkInText::IsWebAddress(c.link), c.web) << c.link;
}

}  // namespace
