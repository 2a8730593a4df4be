/*
 * Builds a small tree, Root holding A and B, and A holding A1, and checks which components each
 * lookup returns, in what order, and how deactivating a branch changes that.
 */
#include <gtest/gtest.h>

#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {
 public:
  // The owner is reachable while the constructor runs.
  Other() : ownerName(gameObject().Name()) {}
  std::string ownerName;
};

}  // namespace

TEST(ComponentLookup, FindsBySelfThenDepthFirstAndHonoursInactive) {
  FramePump pump;
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", root);
  auto* a1 = GameObject::Create("A1", a);
  auto* b = GameObject::Create("B", root);
  auto* inA1 = a1->AddComponent<Derived>();
  auto* inB = b->AddComponent<Base>();
  auto* other = root->AddComponent<Other>();

  EXPECT_EQ(other->ownerName, "Root");
  EXPECT_EQ(root->GetComponent<Base>(), nullptr);
  // The Derived on A1 answers a request for Base, and A's whole branch is searched before B.
  EXPECT_EQ(root->GetComponentInChildren<Base>(), inA1);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{inA1, inB}));
  EXPECT_EQ(a1->GetComponentInParent<Other>(), other);
  EXPECT_EQ(a1->GetComponentInParent<Base>(), inA1);
  EXPECT_EQ(other->GetComponent<Other>(), other);

  // Only A is switched off, yet A1 below it drops out too, even when the search starts at A1
  // itself.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Base>(), inB);
  EXPECT_EQ(root->GetComponentInChildren<Base>(true), inA1);
  EXPECT_EQ(a1->GetComponentInChildren<Derived>(), nullptr);

  EXPECT_EQ(b->GetOrAddComponent<Base>(), inB);
  auto* added = b->GetOrAddComponent<Other>();
  EXPECT_EQ(b->GetOrAddComponent<Other>(), added);
  // The Base and a single Other: the repeated GetOrAddComponent calls added nothing.
  EXPECT_EQ(b->GetComponents<Component>().size(), 2u);
}
