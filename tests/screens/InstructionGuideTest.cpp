#include <gtest/gtest.h>

#include "app/screens/Instructions/InstructionScreenView.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

struct GuideFixture {
  GuideFixture() {
    root = GameObject::Create("InstructionScreenView");
    auto* scrollObject = GameObject::Create("TextScrollRect", root);
    auto* content = GameObject::Create("content", scrollObject);
    scroll = scrollObject->AddComponent<ui::ScrollRect>();
    scroll->content = Ref<GameObject>(content);
    view = root->AddComponent<app::InstructionScreenView>();
    view->TextScrollRect = scroll;
    view->TextTemplate = [](GameObject* parent, const LocalizedString& text) {
      return GameObject::Create("text:" + text.tableEntryReference, parent);
    };
    view->ImageTemplate = [](GameObject* parent, const std::string& key) {
      return GameObject::Create("image:" + key, parent);
    };
  }
  ~GuideFixture() { GameObject::Destroy(root); }

  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (auto* child : scroll->Content()->gameObject().Children()) names.push_back(child->Name());
    return names;
  }

  GameObject* root = nullptr;
  ui::ScrollRect* scroll = nullptr;
  app::InstructionScreenView* view = nullptr;
};

TEST(InstructionGuideTest, BuildsTextsAndPicturesInListOrderSkippingEmptyAndPreferringText) {
  GuideFixture guide;
  guide.view->SetInstructionContent({
      {{"Instructions", "Intro"}, ""},
      {{}, "Assets/Guide/1.png"},
      {{}, ""},                                        // neither: nothing
      {{"Instructions", "Step2"}, "Assets/Guide/2.png"},  // both: the text only
      {{"Instructions", ""}, ""},                      // an empty entry is no text
  });
  EXPECT_EQ(guide.ChildNames(),
            (std::vector<std::string>{"text:Intro", "image:Assets/Guide/1.png", "text:Step2"}));
}

}  // namespace
