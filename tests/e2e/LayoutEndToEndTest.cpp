#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e/AppRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double Right() const { return x + w; }
  double Top() const { return y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
};

Box BoxOf(const json& rect) { return {rect[0], rect[1], rect[2], rect[3]}; }

Box Intersection(const Box& a, const Box& b) {
  double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.Right(), b.Right()) - x, std::min(a.Top(), b.Top()) - y};
}

// Rectangles from the driver are floating point; a pixel of rounding is not an overlap.
constexpr double kSlack = 1.0;

bool Overlap(const Box& a, const Box& b) {
  Box i = Intersection(a, b);
  return i.w > kSlack && i.h > kSlack;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Right() <= outer.Right() + kSlack &&
         inner.Top() <= outer.Top() + kSlack;
}

bool IsButtonName(const std::string& name) {
  return name == "soundToggle" || (name.size() > 6 && name.compare(name.size() - 6, 6, "Button") == 0);
}

struct Control {
  std::string path;
  Box box;
};

const json& ChildrenOf(const json& node) {
  static const json none = json::array();
  auto it = node.find("children");
  return it != node.end() ? *it : none;
}

// The active buttons under `node`, each clipped to the scroll viewport it lies in (cards scrolled out
// of the viewport are not on screen and are left out).
void CollectButtons(const json& node, std::optional<Box> clip, std::vector<Control>& out) {
  if (!node.value("activeInHierarchy", false)) return;
  Box box = BoxOf(node["rect"]);
  std::string name = node["name"];
  if (IsButtonName(name)) {
    Box shown = clip ? Intersection(box, *clip) : box;
    if (!shown.Empty()) out.push_back({node["path"], shown});
  }
  if (name == "scrollView") clip = clip ? Intersection(*clip, box) : box;
  for (const auto& child : ChildrenOf(node)) CollectButtons(child, clip, out);
}

const json* FindNode(const json& node, const std::string& name) {
  if (node.value("name", "") == name && node.value("activeInHierarchy", false)) return &node;
  for (const auto& child : ChildrenOf(node))
    if (const json* found = FindNode(child, name)) return found;
  return nullptr;
}

struct Shape {
  const char* name;
  std::string size;
  std::string safeArea;  // empty: the whole screen
  Box safe;
};

struct LayoutCase {
  Shape shape;
  std::string locale;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.shape.size << " " << c.locale; }

std::string CaseName(const testing::TestParamInfo<LayoutCase>& info) {
  return std::string(info.param.shape.name) + "_" + (info.param.locale == "pt-BR" ? "ptBR" : info.param.locale);
}

// One walk through the app: looks (a scene tree and a screenshot) and taps, in order.
class Walk {
 public:
  explicit Walk(fs::path shots) : _shots(std::move(shots)) {}

  // Looks at a screen: its buttons are checked within the subtree named `view`.
  void Look(const std::string& label, const std::string& view) {
    _looks.push_back({_script.size(), label, view});
    _script.push_back("tree");
    std::string number = (_looks.size() < 10 ? "0" : "") + std::to_string(_looks.size());  // sorts in a listing
    _script.push_back("screenshot " + (_shots / (number + "-" + label + ".png")).string());
  }
  // Taps the button named `name` as the latest look found it; the tap must reach it.
  void Tap(const std::string& path, const std::string& name, double wait = 1.2) {
    _taps.push_back({_script.size(), name, _looks.size() - 1});
    _script.push_back("tap " + path);
    _script.push_back("advance " + std::to_string(wait));
  }
  void Command(const std::string& command) { _script.push_back(command); }

  struct LookAt {
    size_t index;
    std::string label, view;
  };
  struct TapAt {
    size_t index;
    std::string name;
    size_t look;
  };
  std::vector<std::string> _script;
  std::vector<LookAt> _looks;
  std::vector<TapAt> _taps;
  fs::path _shots;
};

// Every main screen in the order a user meets them, each button tapped once at its centre.
Walk BuildWalk(const fs::path& shots) {
  Walk w(shots);
  w.Command("advance 2.5");
  w.Look("start", "StartGameScreenView");
  w.Tap("//continueButton", "continueButton", 1.5);
  w.Look("menu", "MainMenuScreenView");
  w.Tap("//soundToggle", "soundToggle", 0.3);
  w.Tap("//soundToggle", "soundToggle", 0.3);
  w.Tap("//settingsButton", "settingsButton", 1.5);
  w.Look("settings", "SettingsScreenView");
  w.Tap("//nextLanguageButton", "nextLanguageButton", 1.0);
  w.Tap("//previousLanguageButton", "previousLanguageButton", 1.0);
  w.Tap("//privacyPolicyButton", "privacyPolicyButton", 1.5);
  w.Look("policy", "PrivacyPolicyScreenView");
  w.Tap("//PrivacyPolicyScreenView//acceptButton", "acceptButton", 1.5);
  w.Look("settings", "SettingsScreenView");
  w.Tap("//privacyPolicyButton", "privacyPolicyButton", 1.5);
  w.Look("policy", "PrivacyPolicyScreenView");
  w.Tap("//PrivacyPolicyScreenView//backButton", "backButton", 1.5);
  w.Look("settings", "SettingsScreenView");
  w.Tap("//SettingsScreenView//backButton", "backButton", 1.5);
  w.Look("menu", "MainMenuScreenView");
  w.Tap("//instructionButton", "instructionButton", 1.5);
  w.Look("guide", "InstructionScreenView");
  w.Tap("//InstructionScreenView//backButton", "backButton", 1.5);
  w.Look("menu", "MainMenuScreenView");
  w.Tap("//addonListButton", "addonListButton", 1.5);
  w.Look("list", "AddonListScreenView");
  w.Tap("//AddonListCardView[1]/openAddonButton", "openAddonButton", 2.0);
  w.Look("page", "AddonScreenView");
  w.Tap("//versionsButton", "versionsButton", 1.0);
  w.Look("versions", "AddonVersionsPopup");
  w.Tap("//AddonVersionsPopup//closeButton", "closeButton", 1.0);
  w.Look("page", "AddonScreenView");
  w.Tap("//installButton", "installButton", 1.5);
  w.Command("advance 4");
  w.Look("installed", "OpenAddonScreenView");
  w.Tap("//rateUsButton", "rateUsButton", 0.5);
  w.Tap("//openAddonButton", "openAddonButton", 0.5);
  w.Look("opened", "OpenAddonScreenView");
  w.Tap("//shareButton", "shareButton", 4.0);
  w.Tap("//OpenAddonScreenView//backButton", "backButton", 1.5);
  w.Look("list", "AddonListScreenView");
  w.Tap("//AddonListCardView[0]/openAddonButton", "openAddonButton", 2.0);
  w.Look("page", "AddonScreenView");
  w.Tap("//AddonScreenView//backButton", "backButton", 1.5);
  w.Look("list", "AddonListScreenView");
  w.Tap("//AddonListScreenView//backButton", "backButton", 1.5);
  w.Look("menu", "MainMenuScreenView");
  w.Command("state");
  return w;
}

class LayoutEndToEnd : public testing::TestWithParam<LayoutCase> {};

}  // namespace

// At every screen shape and in a long language, with a banner showing: every button of every main
// screen lies inside the safe area, clear of the banner and of every other button, and a tap at its
// centre reaches it. Screenshots of each screen go to layout-screens/ in the build folder.
TEST_P(LayoutEndToEnd, EveryButtonIsInsideTheSafeAreaClearOfTheBannerAndReachable) {
  const LayoutCase& c = GetParam();
  std::string id = CaseName({c, 0});
  auto base = fs::temp_directory_path() / ("addoncrate-layout-" + id + "-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  auto shots = fs::path(ADDONCRATE_BINARY).parent_path() / "layout-screens" / id;
  fs::remove_all(shots);
  fs::create_directories(shots);
  auto adsSim = base / "ads.json";
  // No full-screen ads in the way: every back button goes straight on; the banner fills.
  std::ofstream(adsSim) << R"({"consent": {"formRequired": false},
    "networkA": {"appOpen": {"fill": false}, "interstitial": {"fill": false}},
    "networkB": {"interstitial": {"fill": false}}})";

  Walk walk = BuildWalk(shots);
  std::string options = "--size " + c.shape.size + " --locale " + c.locale + " --seed 1 --opener /bin/true --ads-sim '" +
                        adsSim.string() + "'";
  if (!c.shape.safeArea.empty()) options += " --safe-area " + c.shape.safeArea;
  auto answers = AppRun::Run(base / "data", walk._script, options);
  ASSERT_EQ(answers.size(), walk._script.size() + 1);
  EXPECT_EQ(answers.back()["exit"], 0);
  for (size_t i = 0; i < walk._script.size(); ++i) {
    ASSERT_EQ(answers[i]["ok"], true) << walk._script[i];
  }
  EXPECT_EQ(answers[walk._script.size() - 1]["screen"], "MainMenu") << "the walk came back to the menu";

  std::vector<std::vector<Control>> seen;
  for (const auto& look : walk._looks) {
    SCOPED_TRACE(look.label);
    const json& tree = answers[look.index]["tree"];
    const json* view = FindNode(tree, look.view);
    ASSERT_NE(view, nullptr) << look.view << " is on screen";
    std::vector<Control> buttons;
    CollectButtons(*view, std::nullopt, buttons);
    EXPECT_FALSE(buttons.empty());
    const json* banner = FindNode(tree, "TallowBanner");
    if (!banner) banner = FindNode(tree, "CorvidBanner");
    ASSERT_NE(banner, nullptr) << "a banner is showing";
    Box bannerBox = BoxOf((*banner)["rect"]);
    EXPECT_TRUE(Inside(bannerBox, c.shape.safe)) << "the banner keeps to the safe area";
    for (size_t i = 0; i < buttons.size(); ++i) {
      const Control& b = buttons[i];
      EXPECT_TRUE(Inside(b.box, c.shape.safe)) << b.path << " lies outside the safe area";
      EXPECT_FALSE(Overlap(b.box, bannerBox)) << b.path << " lies under the banner";
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const Control& o = buttons[j];
        bool nested = o.path.rfind(b.path + "/", 0) == 0 || b.path.rfind(o.path + "/", 0) == 0;
        if (!nested) {
          EXPECT_FALSE(Overlap(b.box, o.box)) << b.path << " overlaps " << o.path;
        }
      }
    }
    if (look.view == "InstructionScreenView") {
      // The guide's pictures are the ones drawn for the language shown.
      const json* content = FindNode(*view, "content");
      ASSERT_NE(content, nullptr);
      int pictures = 0;
      for (const auto& block : ChildrenOf(*content)) {
        if (block["name"] != "ImageTemplate") continue;
        ++pictures;
        EXPECT_EQ(block["image"]["sprite"].get<std::string>().rfind("Assets/Guide/" + c.locale + "/", 0), 0u);
      }
      EXPECT_EQ(pictures, 5);
    }
    seen.push_back(std::move(buttons));
  }
  for (const auto& tap : walk._taps) {
    SCOPED_TRACE(walk._script[tap.index]);
    const json& hit = answers[tap.index]["hit"];
    ASSERT_TRUE(hit.is_string()) << "the tap reached something";
    const auto& buttons = seen[tap.look];
    auto it = std::find_if(buttons.begin(), buttons.end(), [&](const Control& b) {
      return b.path.size() >= tap.name.size() &&
             b.path.compare(b.path.size() - tap.name.size(), tap.name.size(), tap.name) == 0 &&
             hit.get<std::string>().rfind(b.path, 0) == 0;
    });
    EXPECT_TRUE(it != buttons.end()) << "the tap reached " << hit.get<std::string>();
  }
  fs::remove_all(base);
}

namespace {

const Shape kShapes[] = {
    {"compact", "720x1280", "", {0, 0, 720, 1280}},
    {"phone", "1080x1920", "", {0, 0, 1080, 1920}},
    {"tall", "1440x3120", "", {0, 0, 1440, 3120}},
    {"notch", "1080x2340", "0,90,1080,2130", {0, 90, 1080, 2130}},
    {"landscape", "1920x1080", "", {0, 0, 1920, 1080}},
    {"wide", "2400x1080", "120,0,2160,1080", {120, 0, 2160, 1080}},
};

std::vector<LayoutCase> Cases() {
  std::vector<LayoutCase> cases;
  for (const char* locale : {"en", "de"})
    for (const Shape& shape : kShapes) cases.push_back({shape, locale});
  return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutEndToEnd, testing::ValuesIn(Cases()), CaseName);
