#include "app/widgets/LinkInText.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/host/java/UrlOpener.h"
#include "engine/scene/GameObject.h"

namespace app {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// The link comes from content: control characters are masked so it cannot forge log lines.
std::string ForLog(std::string link) {
  for (char& c : link)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return link;
}

}  // namespace

LinkInText::LinkInText() { _text = GetComponent<engine::ui::Text>(); }

// The text may be added after this component; it is looked up again until found.
void LinkInText::Awake() { TextWidget(); }

engine::ui::Text* LinkInText::TextWidget() {
  if (!_text) _text = GetComponent<engine::ui::Text>();
  return _text;
}

bool LinkInText::IsWebAddress(const std::string& link) {
  size_t schemeLength = 0;
  if (StartsWithNoCase(link, "https://")) {
    schemeLength = 8;
  } else if (StartsWithNoCase(link, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  if (link.size() == schemeLength) return false;
  for (char c : link)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

void LinkInText::OnPointerClick(engine::ui::PointerEventData& eventData) {
  engine::ui::Text* text = TextWidget();
  if (!text) return;
  std::string link = text->FindLinkAtScreenPoint(eventData.position);
  if (link.empty()) return;
  if (!IsWebAddress(link)) {
    engine::Log::Warning("A link that is not an http or https address was not opened: " + ForLog(link));
    return;
  }
  engine::java::UrlOpener::Open(link);
}

}  // namespace app
