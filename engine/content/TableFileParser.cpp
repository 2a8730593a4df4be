#include "engine/content/TableFileParser.h"

#include "engine/content/Locale.h"

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsSpace(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (IsSpace(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char next = s[i + 1];
      if (next == 'n') { out += '\n'; ++i; continue; }
      if (next == 't') { out += '\t'; ++i; continue; }
      if (next == '\\') { out += '\\'; ++i; continue; }
    }
    out += s[i];
  }
  return out;
}

}  // namespace

std::optional<LocalizedTable> TableFileParser::Parse(std::string_view text, const std::string& fileName,
                                                     std::vector<std::string>& errors) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // editors on Windows add a BOM

  LocalizedTable table;
  bool named = false;
  std::string entry;          // the entry being read; empty before the first
  bool skippingEntry = false; // a rejected [entry] header: its lines are ignored
  std::string* lastText = nullptr;  // where a continuation line goes
  bool skippingText = false;        // a rejected text: its continuation lines go with it
  int lineNumber = 0;
  auto fail = [&](const std::string& problem) {
    errors.push_back(fileName + ", line " + std::to_string(lineNumber) + ": " + problem);
  };

  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view line = Trim(raw);

    if (line.empty()) {
      lastText = nullptr;
      skippingText = false;
      continue;
    }
    if (line.front() == '#') continue;

    if (IsSpace(raw.front())) {
      if (lastText) {
        *lastText += '\n';
        *lastText += Unescape(line);
      } else if (!skippingEntry && !skippingText) {
        fail("an indented line continues a text, but there is no text above it");
      }
      continue;
    }
    lastText = nullptr;
    skippingText = false;

    if (line.front() == '[') {
      if (line.back() != ']') {
        fail("an entry header must end with ']'");
        skippingEntry = true;
        continue;
      }
      std::string key(Trim(line.substr(1, line.size() - 2)));
      if (!named) {
        fail("the file must start with \"table: <name>\" before its first entry");
        named = true;  // reported once; the entries still load under the file's own name
        table.SetName(fileName);
      }
      if (key.empty()) {
        fail("an entry needs a key between '[' and ']'");
        skippingEntry = true;
      } else if (table.HasEntry(key)) {
        fail("entry \"" + key + "\" appears a second time; the first one is kept");
        skippingEntry = true;
      } else {
        entry = key;
        skippingEntry = false;
        table.AddEntry(entry);
      }
      continue;
    }

    size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      if (!skippingEntry) fail("expected \"<locale>: <text>\", \"[<entry>]\" or a # comment");
      continue;
    }
    std::string_view key = Trim(line.substr(0, colon));
    std::string_view value = Trim(line.substr(colon + 1));

    if (entry.empty() && !skippingEntry) {
      if (key == "table" && !named) {
        if (value.empty()) {
          fail("the table needs a name after \"table:\"");
          continue;
        }
        table.SetName(std::string(value));
        named = true;
      } else if (key == "table") {
        fail("the table is named twice");
      } else {
        fail("a text must follow an \"[<entry>]\" header");
      }
      continue;
    }
    if (skippingEntry) continue;
    if (!IsLocaleCode(key)) {
      fail("\"" + std::string(key) + "\" is not a locale code");
      continue;
    }
    std::string code(key);
    lastText = table.Set(entry, code, Unescape(value));
    skippingText = !lastText;
    if (!lastText) fail("entry \"" + entry + "\" has a second \"" + code + "\" text; the first one is kept");
  }

  if (!named) {
    errors.push_back(fileName + ", line 1: the file has no \"table: <name>\" line");
    return std::nullopt;
  }
  return table;
}

}  // namespace engine
