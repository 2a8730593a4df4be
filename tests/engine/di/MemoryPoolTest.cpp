#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/di/MemoryPool.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

struct Icons {
  std::string theme = "icons";
};

class Card : public Component, public Injectable {
 public:
  std::shared_ptr<Icons> icons;
  std::string record;
  std::vector<std::string> trace;
  void Inject(DiContainer& c) override {
    icons = c.Resolve<Icons>();
    trace.push_back("inject");
  }
};

Card* BuildCard(GameObject* parent) { return GameObject::Create("Card", parent)->AddComponent<Card>(); }

class CardPool : public MemoryPool<std::string, Card> {
 public:
  using MemoryPool::MemoryPool;
  int built = 0;

 protected:
  void OnCreated(Card& card) override {
    ++built;
    MemoryPool::OnCreated(card);
  }
  void Reinitialize(const std::string& record, Card& card) override {
    card.record = record;
    card.trace.push_back(card.gameObject().ActiveSelf() ? "reinit active" : "reinit inactive");
  }
};

struct PoolTest : ::testing::Test {
  FramePump pump;
  DiContainer container;
  GameObject* saveZone = GameObject::Create("SaveZoneParent");

  PoolTest() {
    container.Bind<Icons>().AsSingle([](DiContainer&) { return std::make_shared<Icons>(); });
  }
  std::shared_ptr<CardPool> BindPool(MemoryPoolSettings settings = {}) {
    GameObject* parent = saveZone;
    container.BindMemoryPool<CardPool>(BuildCard, [parent] { return parent; }, settings);
    return container.Resolve<CardPool>();
  }
};

}  // namespace

TEST_F(PoolTest, SpawnBuildsInjectsActivatesThenReinitialises) {
  auto pool = BindPool();
  EXPECT_EQ(pool, container.Resolve<CardPool>());
  EXPECT_EQ(pool->NumTotal(), 0u);  // nothing built ahead by default
  Card* card = pool->Spawn("addon 1");
  EXPECT_EQ(card->record, "addon 1");
  EXPECT_EQ(card->icons, container.Resolve<Icons>());
  EXPECT_EQ(card->trace, (std::vector<std::string>{"inject", "reinit active"}));
  EXPECT_EQ(card->gameObject().Parent(), saveZone);
  EXPECT_EQ(pool->NumActive(), 1u);
}

TEST_F(PoolTest, DespawnedCardSurvivesItsListAndComesBackWithTheNewRecord) {
  auto pool = BindPool();
  auto* list = GameObject::Create("ViewItemsParent");
  Card* first = pool->Spawn("addon 1");
  Card* second = pool->Spawn("addon 2");
  first->rectTransform().SetParent(list);
  second->rectTransform().SetParent(list);
  pool->Despawn(first);
  pool->Despawn(second);
  EXPECT_FALSE(first->gameObject().ActiveSelf());
  EXPECT_EQ(first->gameObject().Parent(), saveZone);
  GameObject::Destroy(list);
  pump.Frame();

  Card* again = pool->Spawn("addon 3");
  Card* again2 = pool->Spawn("addon 4");
  EXPECT_EQ(pool->built, 2);
  EXPECT_TRUE((again == first && again2 == second) || (again == second && again2 == first));
  EXPECT_TRUE(again->gameObject().ActiveSelf());
  EXPECT_EQ(again->record, "addon 3");
  EXPECT_EQ(again->trace.front(), "inject");
  EXPECT_EQ(std::count(again->trace.begin(), again->trace.end(), "inject"), 1);  // injected once, when built
}

TEST_F(PoolTest, InitialAndMaximumSizes) {
  auto pool = BindPool({2, 1});
  Card* a = pool->Spawn("a");
  EXPECT_EQ(pool->built, 2);
  Card* b = pool->Spawn("b");
  Card* c = pool->Spawn("c");
  EXPECT_EQ(pool->built, 3);
  pool->Despawn(a);
  pool->Despawn(b);  // beyond the one kept: destroyed
  pool->Despawn(c);
  pump.Frame();
  EXPECT_EQ(pool->NumInactive(), 1u);
  EXPECT_EQ(saveZone->Children().size(), 1u);
}

TEST_F(PoolTest, ReturningTwiceOrReturningAStrangerIsAClearError) {
  auto pool = BindPool();
  Card* card = pool->Spawn("a");
  pool->Despawn(card);
  EXPECT_THROW(pool->Despawn(card), DiError);
  Card* stranger = BuildCard(saveZone);
  EXPECT_THROW(pool->Despawn(stranger), DiError);
  EXPECT_THROW(pool->Despawn(nullptr), DiError);
  EXPECT_EQ(pool->NumInactive(), 1u);
}

TEST_F(PoolTest, CardsDestroyedWithTheirParentDropOutOfThePool) {
  auto pool = BindPool();
  auto* list = GameObject::Create("List");
  Card* card = pool->Spawn("a");
  card->rectTransform().SetParent(list);
  GameObject::Destroy(list);
  pump.Frame();
  EXPECT_EQ(pool->NumActive(), 0u);
  Card* fresh = pool->Spawn("b");
  EXPECT_EQ(pool->built, 2);
  EXPECT_EQ(fresh->record, "b");
}
