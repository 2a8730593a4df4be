#include <gtest/gtest.h>

#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"

using namespace engine;

namespace {

// RootCanvas
//   Screen
//     List: Card (with openButton), Card (openButton, extra), Card (inactive, openButton)
//     Form / Panel / consentButton
//   Hidden (inactive) / consentButton
// Host / Ad
struct PathScene {
  FramePump pump;
  GameObject* canvas = GameObject::Create("RootCanvas");
  GameObject* screen = GameObject::Create("Screen", canvas);
  GameObject* list = GameObject::Create("List", screen);
  GameObject* cards[3] = {GameObject::Create("Card", list), GameObject::Create("Card", list),
                          GameObject::Create("Card", list)};
  GameObject* buttons[3] = {GameObject::Create("openButton", cards[0]), GameObject::Create("openButton", cards[1]),
                            GameObject::Create("openButton", cards[2])};
  GameObject* extra = GameObject::Create("extra", cards[1]);
  GameObject* form = GameObject::Create("Form", screen);
  GameObject* consent = GameObject::Create("consentButton", GameObject::Create("Panel", form));
  GameObject* hidden = GameObject::Create("Hidden", canvas);
  GameObject* hiddenConsent = GameObject::Create("consentButton", hidden);
  GameObject* host = GameObject::Create("Host");
  GameObject* ad = GameObject::Create("Ad", host);
  PathScene() {
    cards[2]->SetActive(false);
    hidden->SetActive(false);
  }
};

}  // namespace

TEST(ObjectPath, FindsByChildChainsIndicesAndAnyDepth) {
  PathScene s;
  struct Case {
    const char* path;
    GameObject* expected;
    bool includeInactive = false;
  };
  const Case cases[] = {
      {"RootCanvas", s.canvas},
      {"Host/Ad", s.ad},
      {"/Host/Ad", s.ad},
      {"RootCanvas/Screen/List/Card[1]/openButton", s.buttons[1]},
      {"//Card[1]/openButton", s.buttons[1]},
      {"//Card/openButton", s.buttons[0]},
      {"//Card[0]", s.cards[0]},
      {"//openButton", s.buttons[0]},
      {"RootCanvas/Screen/List/Card/extra", s.extra},  // the first Card has none: the next one matches
      {"//Form//consentButton", s.consent},
      {"RootCanvas//consentButton", s.consent},  // the hidden one comes later and is inactive anyway
      {"//Host", s.host},
      {"//RootCanvas//Ad", nullptr},
      {"Screen", nullptr},  // not a root
      {"RootCanvas/List", nullptr},
      {"//Card[2]/openButton", nullptr},  // inactive
      {"//Card[2]/openButton", s.buttons[2], true},
      {"//Card[3]", nullptr},
      {"RootCanvas/Hidden/consentButton", nullptr},
      {"RootCanvas/Hidden/consentButton", s.hiddenConsent, true},
      {"//Missing", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(FindByPath(c.path, c.includeInactive), c.expected) << c.path;
}

TEST(ObjectPath, FindAllListsActiveMatchesInSearchOrder) {
  PathScene s;
  EXPECT_EQ(FindAllByName("openButton"), (std::vector<GameObject*>{s.buttons[0], s.buttons[1]}));
  EXPECT_EQ(FindAllByName("consentButton"), std::vector<GameObject*>{s.consent});
  EXPECT_EQ(FindAllByPath("//Card/openButton"), (std::vector<GameObject*>{s.buttons[0], s.buttons[1]}));
  EXPECT_EQ(FindAllByPath("//consentButton", true), (std::vector<GameObject*>{s.consent, s.hiddenConsent}));
  // Nested matches of "//" reach the same object once.
  auto* inner = GameObject::Create("Form", s.form);
  auto* deep = GameObject::Create("x", inner);
  EXPECT_EQ(FindAllByPath("//Form//x"), std::vector<GameObject*>{deep});
}

TEST(ObjectPath, FullPathIndexesSharedNamesAndRoundTrips) {
  PathScene s;
  EXPECT_EQ(FullPath(*s.buttons[1]), "RootCanvas/Screen/List/Card[1]/openButton");
  EXPECT_EQ(FullPath(*s.cards[2]), "RootCanvas/Screen/List/Card[2]");
  EXPECT_EQ(FullPath(*s.consent), "RootCanvas/Screen/Form/Panel/consentButton");
  EXPECT_EQ(FullPath(*s.host), "Host");
  GameObject* all[] = {s.canvas, s.cards[0], s.cards[1], s.buttons[0], s.extra, s.consent, s.ad};
  for (GameObject* o : all) EXPECT_EQ(FindByPath(FullPath(*o)), o) << FullPath(*o);
  GameObject* inactive[] = {s.cards[2], s.buttons[2], s.hiddenConsent};
  for (GameObject* o : inactive) {
    EXPECT_EQ(FindByPath(FullPath(*o)), nullptr) << FullPath(*o);
    EXPECT_EQ(FindByPath(FullPath(*o), true), o) << FullPath(*o);
  }
}

TEST(ObjectPath, MalformedPathsAreRejectedWithAReason) {
  PathScene s;
  const char* bad[] = {"", "/", "//", "RootCanvas/", "RootCanvas//", "A///B", "Card[", "Card[x]",
                       "Card[-1]", "Card[]", "[1]", "Card]", "Card[1]x", "Card[1][2]", "A//[0]"};
  for (const char* path : bad) {
    EXPECT_THROW(FindByPath(path), ObjectPathError) << path;
    std::string why = ValidateObjectPath(path);
    EXPECT_NE(why.find("Malformed path"), std::string::npos) << path;
  }
  EXPECT_EQ(ValidateObjectPath("//Card[12]/openButton"), "");
  auto segments = ParseObjectPath("A//B[3]/C");
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_FALSE(segments[0].anyDepth);
  EXPECT_TRUE(segments[1].anyDepth);
  EXPECT_EQ(segments[1].index, 3);
  EXPECT_EQ(segments[2].name, "C");
}
