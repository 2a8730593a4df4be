#include <gtest/gtest.h>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "Probe.h"

using namespace engine;
using scenetest::Journal;
using scenetest::Probe;

TEST(Destruction, IsDeferredToTheEndOfTheFrameParentFirst) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* root = GameObject::Create("Root");
  auto* doomed = GameObject::Create("Doomed", root);
  auto* child = GameObject::Create("Child", doomed);
  root->AddComponent<Probe>(j, "root");
  auto* probe = doomed->AddComponent<Probe>(j, "doomed");
  child->AddComponent<Probe>(j, "child");
  pump.Frame();
  j.Take();

  Ref<GameObject> objectRef(doomed);
  Ref<GameObject> childRef(child);
  Ref<Probe> probeRef(probe);
  CancellationToken objectToken = doomed->DestroyToken();
  CancellationToken childToken = child->DestroyToken();
  CancellationToken componentToken = probe->DestroyToken();

  GameObject::Destroy(doomed);
  GameObject::Destroy(doomed);  // twice is harmless
  GameObject::Destroy(child);   // so is a child of a doomed object
  EXPECT_TRUE(doomed->IsDestroyed());
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_TRUE(probe->IsDestroyed());
  EXPECT_FALSE(root->IsDestroyed());
  // Still reachable, named and wired up until the end of the frame.
  EXPECT_EQ(root->FindChild("Doomed"), doomed);
  EXPECT_EQ(doomed->Name(), "Doomed");
  EXPECT_TRUE(objectRef && childRef && probeRef);
  EXPECT_FALSE(objectToken.IsCancellationRequested());

  pump.Frame();
  // Destroyed objects receive no more updates, even within the frame they were destroyed in.
  EXPECT_EQ(j.Take(),
            "root.Update root.LateUpdate doomed.OnDisable child.OnDisable doomed.OnDestroy child.OnDestroy "
            "root.ChildrenChanged");
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(probeRef.Get(), nullptr);
  EXPECT_TRUE(objectToken.IsCancellationRequested());
  EXPECT_TRUE(childToken.IsCancellationRequested());
  EXPECT_TRUE(componentToken.IsCancellationRequested());
  EXPECT_TRUE(root->Children().empty());
  EXPECT_EQ(Scene::Main().PendingDestroyCount(), 0u);
}

TEST(Destruction, OfAComponentLeavesItsObjectAndSiblings) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* o = GameObject::Create("O");
  auto* gone = o->AddComponent<Probe>(j, "gone");
  o->AddComponent<Probe>(j, "kept");
  Ref<Probe> goneRef(gone);
  CancellationToken objectToken = o->DestroyToken();
  CancellationToken componentToken = gone->DestroyToken();
  j.Take();
  GameObject::Destroy(gone);
  pump.Frame();
  EXPECT_EQ(j.Take(), "kept.Start kept.Update kept.LateUpdate gone.OnDisable gone.OnDestroy");
  EXPECT_FALSE(goneRef);
  EXPECT_TRUE(componentToken.IsCancellationRequested());
  EXPECT_FALSE(objectToken.IsCancellationRequested());
  EXPECT_EQ(o->Components().size(), 1u);
  EXPECT_EQ(o->GetComponent<Probe>(), o->Components()[0].get());
}

TEST(Destruction, NeverActiveObjectGetsNoOnDestroyButItsTokenIsCancelled) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* o = GameObject::Create("O");
  o->SetActive(false);
  auto* p = o->AddComponent<Probe>(j, "p");
  CancellationToken token = p->DestroyToken();
  GameObject::Destroy(o);
  pump.Frame();
  EXPECT_EQ(j.Take(), "");
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(Scene::Main().Roots().empty());
}

TEST(Destruction, ChildMovedOutOfADoomedParentSurvives) {
  FramePump pump;
  auto* doomed = GameObject::Create("Doomed");
  auto* child = GameObject::Create("Child", doomed);
  GameObject::Destroy(doomed);
  EXPECT_TRUE(child->IsDestroyed());
  child->Transform().SetParent(nullptr);
  EXPECT_FALSE(child->IsDestroyed());
  Ref<GameObject> ref(child);
  // One destroyed by name goes wherever it moves.
  auto* doomed2 = GameObject::Create("Doomed2");
  auto* named = GameObject::Create("Named", doomed2);
  GameObject::Destroy(doomed2);
  GameObject::Destroy(named);
  named->Transform().SetParent(nullptr);
  EXPECT_TRUE(named->IsDestroyed());
  Ref<GameObject> namedRef(named);
  pump.Frame();
  EXPECT_TRUE(ref);
  EXPECT_FALSE(namedRef);
  EXPECT_EQ(Scene::Main().Roots(), std::vector<GameObject*>{child});
}

TEST(Destruction, DestroyCalledFromOnDestroyIsFlushedInTheSameFrame) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  a->AddComponent<Probe>(j, "a")->onDestroy = [b] { GameObject::Destroy(b); };
  b->AddComponent<Probe>(j, "b");
  Ref<GameObject> bRef(b);
  pump.Frame();
  j.Take();
  GameObject::Destroy(a);
  Scene::Main().FlushDestroyed();
  EXPECT_EQ(j.Take(), "a.OnDisable a.OnDestroy b.OnDisable b.OnDestroy");
  EXPECT_FALSE(bRef);
}

TEST(Destruction, ClearDestroysEverythingAtOnceWithCallbacks) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* a = GameObject::Create("A");
  GameObject::Create("Child", a)->AddComponent<Probe>(j, "child");
  GameObject::Create("B")->AddComponent<Probe>(j, "b");
  Ref<GameObject> aRef(a);
  j.Take();
  Scene::Main().Clear();
  EXPECT_EQ(j.Take(), "child.OnDisable child.OnDestroy b.OnDisable b.OnDestroy");
  EXPECT_FALSE(aRef);
  EXPECT_TRUE(Scene::Main().Roots().empty());
}

TEST(Destruction, ClearFromInsideUpdateStopsThePassSafely) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* o = GameObject::Create("O");
  o->AddComponent<Probe>(j, "first")->onUpdate = [] { Scene::Main().Clear(); };
  o->AddComponent<Probe>(j, "second");
  j.Take();
  pump.Frame();
  EXPECT_EQ(j.Take(),
            "first.Start second.Start first.Update first.OnDisable second.OnDisable first.OnDestroy second.OnDestroy");
}

namespace {

// Starts a wait under its own destroy token; the coroutine touches only the journal after the wait
// fails, never the component, which is gone by then.
class Waiter : public Component {
 public:
  explicit Waiter(Journal& journal) : _journal(journal) {}
  void Start() override { _task = Wait(_journal, DestroyToken(), this); }
  int counter = 0;

 private:
  static Task<void> Wait(Journal& journal, CancellationToken token, Waiter* self) {
    try {
      co_await Delay(1.0, token);
      ++self->counter;
      journal.Add("resumed");
    } catch (const OperationCanceledException&) {
      journal.Add("canceled");
    }
  }
  Journal& _journal;
  Task<void> _task;
};

}  // namespace

TEST(Destruction, WaitUnderTheDestroyTokenUnwindsWithoutTouchingTheFreedObject) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* o = GameObject::Create("O");
  auto* w = o->AddComponent<Waiter>(j);
  pump.Seconds(0.5);
  EXPECT_EQ(j.Take(), "");
  Ref<Waiter> ref(w);
  GameObject::Destroy(o);
  pump.Frame();
  EXPECT_EQ(j.Take(), "canceled");
  EXPECT_FALSE(ref);
  pump.Seconds(2);
  EXPECT_EQ(j.Take(), "");
  EXPECT_EQ(Scheduler::Main().PendingTimers(), 0u);
}

TEST(Destruction, WaitUnderTheDestroyTokenResumesWhenTheObjectLives) {
  Journal j;  // outlives the pump, whose clean-up still calls the probes
  FramePump pump;
  auto* w = GameObject::Create("O")->AddComponent<Waiter>(j);
  pump.Seconds(1.0);
  EXPECT_EQ(j.Take(), "");
  pump.Frame();
  EXPECT_EQ(j.Take(), "resumed");
  EXPECT_EQ(w->counter, 1);
}
