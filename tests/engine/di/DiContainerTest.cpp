#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

struct Service {
  int id;
  explicit Service(int i) : id(i) {}
};
struct Client {
  std::shared_ptr<Service> service;
  explicit Client(std::shared_ptr<Service> s) : service(std::move(s)) {}
};
struct Unbound {};

struct IModel {
  virtual ~IModel() = default;
  virtual std::string Name() const = 0;
};
// A second base placed first, so a wrong upcast would point at the wrong part of the object.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {1, 2, 3};
};
struct StartModel : Padding, IModel {
  std::string Name() const override { return "start"; }
};
struct MenuModel : Padding, IModel {
  std::string Name() const override { return "menu"; }
};

}  // namespace

TEST(DiContainer, ScopesHandOutTheRightObjects) {
  DiContainer c;
  Service scene(7);
  int singlesMade = 0;
  c.Bind<Service>().FromInstance(&scene);
  c.Bind<Client>().AsTransient([](DiContainer& c) { return std::make_shared<Client>(c.Resolve<Service>()); });
  c.Bind<std::string>().AsSingle([&](DiContainer&) {
    ++singlesMade;
    return std::make_shared<std::string>("single");
  });

  EXPECT_EQ(c.Resolve<Service>().get(), &scene);
  auto a = c.Resolve<Client>();
  auto b = c.Resolve<Client>();
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->service.get(), &scene);
  EXPECT_EQ(singlesMade, 0);  // constructed on first request only
  EXPECT_EQ(c.Resolve<std::string>().get(), c.Resolve<std::string>().get());
  EXPECT_EQ(singlesMade, 1);
}

TEST(DiContainer, TransientWithArgumentGivesEveryNewObjectTheSameFixedArgument) {
  DiContainer c;
  Service templ(3);
  c.Bind<Client>().AsTransientWithArgument(&templ, [](DiContainer&, Service* const& t) {
    return std::make_shared<Client>(std::shared_ptr<Service>(std::shared_ptr<void>(), t));
  });
  auto first = c.Resolve<Client>();
  auto second = c.Resolve<Client>();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->service.get(), &templ);
  EXPECT_EQ(second->service.get(), &templ);
}

TEST(DiContainer, EagerBindingsResolveOnceInBindingOrderAndLazyOnesWait) {
  DiContainer c;
  std::vector<std::string> made;
  c.Bind<Service>().AsSingle([&](DiContainer&) {
    made.push_back("service");
    return std::make_shared<Service>(1);
  }).NonLazy();
  c.Bind<std::string>().AsSingle([&](DiContainer&) {
    made.push_back("lazy");
    return std::make_shared<std::string>();
  });
  c.Bind<Client>().AsTransient([&](DiContainer& c) {
    made.push_back("transient");
    return std::make_shared<Client>(c.Resolve<Service>());
  }).NonLazy();
  c.Bind<int>().FromInstance(std::make_shared<int>(4)).NonLazy();
  EXPECT_TRUE(made.empty());
  c.ResolveEagerBindings();
  EXPECT_EQ(made, (std::vector<std::string>{"service", "transient"}));
  c.ResolveEagerBindings();
  EXPECT_EQ(made.size(), 2u);
}

TEST(DiContainer, MisuseFailsWithMessagesNamingTheTypes) {
  DiContainer c;
  auto message = [](auto&& fn) {
    try {
      fn();
    } catch (const DiError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(message([&] { c.Resolve<Unbound>(); }).find("No binding for type (anonymous namespace)::Unbound"),
            std::string::npos);
  EXPECT_EQ(c.TryResolve<Unbound>(), nullptr);

  c.Bind<Service>().FromInstance(std::make_shared<Service>(1));
  EXPECT_NE(message([&] { c.Bind<Service>(); }).find("Service is already bound"), std::string::npos);
  EXPECT_NE(message([&] {
              c.Bind<Client>().FromInstance(std::make_shared<Client>(nullptr)).AsTransient([](DiContainer&) {
                return std::make_shared<Client>(nullptr);
              });
            }).find("Client already has a source"),
            std::string::npos);

  c.Bind<std::string>();
  EXPECT_NE(message([&] { c.Resolve<std::string>(); }).find("has no source"), std::string::npos);

  c.Bind<double>().AsSingle([](DiContainer& c) { return std::make_shared<double>(*c.Resolve<double>()); });
  EXPECT_NE(message([&] { c.Resolve<double>(); }).find("Circular dependency: resolving double"), std::string::npos);
  c.Bind<float>().AsTransient([](DiContainer&) { return std::shared_ptr<float>(); });
  EXPECT_NE(message([&] { c.Resolve<float>(); }).find("factory for float returned nothing"), std::string::npos);
}

TEST(DiContainer, ResolvesAModelByATypeChosenAtRunTime) {
  DiContainer c;
  c.Bind<StartModel>().AsTransient([](DiContainer&) { return std::make_shared<StartModel>(); }).As<IModel>();
  c.Bind<MenuModel>().AsTransient([](DiContainer&) { return std::make_shared<MenuModel>(); }).As<IModel>();
  c.Bind<Service>().AsTransient([](DiContainer&) { return std::make_shared<Service>(0); });
  // What a screen map does: a run-time value picks the concrete type.
  std::map<int, std::type_index> screens = {{0, typeid(StartModel)}, {1, typeid(MenuModel)}};

  EXPECT_EQ(c.ResolveAs<IModel>(screens.at(0))->Name(), "start");
  EXPECT_EQ(c.ResolveAs<IModel>(screens.at(1))->Name(), "menu");
  auto first = c.ResolveAs<IModel>(screens.at(1));
  EXPECT_NE(first.get(), c.ResolveAs<IModel>(screens.at(1)).get());
  auto untyped = c.ResolveByKey(typeid(StartModel));
  EXPECT_EQ(static_cast<StartModel*>(untyped.get())->Name(), "start");

  EXPECT_THROW(c.ResolveAs<IModel>(typeid(Service)), DiError);  // bound, but not as IModel
  EXPECT_THROW(c.ResolveAs<IModel>(typeid(Unbound)), DiError);
  EXPECT_THROW(c.Resolve<IModel>(), DiError);  // two bindings serve as IModel
}

TEST(DiContainer, ASingleBindingDeclaredAsABaseAnswersForTheBase) {
  DiContainer c;
  StartModel scene;
  c.Bind<StartModel>().FromInstance(&scene).As<IModel>();
  EXPECT_EQ(c.Resolve<IModel>().get(), static_cast<IModel*>(&scene));
  EXPECT_EQ(c.Resolve<StartModel>().get(), &scene);
}

namespace {

struct SoundService {
  int volume = 1;
};

// A component with a field filled by injection.
class Receiver : public Component, public Injectable {
 public:
  std::shared_ptr<SoundService> sound;
  int injections = 0;
  void Inject(DiContainer& c) override {
    sound = c.Resolve<SoundService>();
    ++injections;
  }
};

class ViewRoot : public Component {};

// A template: a root with a receiver, an inactive child with another, and a grandchild.
ViewRoot* BuildView(GameObject* parent) {
  auto* root = GameObject::Create("ViewRoot", parent);
  root->AddComponent<Receiver>();
  auto* hidden = GameObject::Create("Hidden", root);
  hidden->SetActive(false);
  auto* deep = GameObject::Create("Deep", hidden);
  deep->AddComponent<Receiver>();
  deep->AddComponent<Receiver>();
  return root->AddComponent<ViewRoot>();
}

}  // namespace

TEST(DiContainer, TemplateCopiesAreBuiltUnderTheParentAndInjectedThroughout) {
  FramePump pump;
  DiContainer c;
  auto* saveZone = GameObject::Create("SaveZoneParent");
  c.Bind<SoundService>().AsSingle([](DiContainer&) { return std::make_shared<SoundService>(); });
  c.Bind<ViewRoot>().FromNewTemplateCopy(BuildView, [saveZone] { return saveZone; });

  auto first = c.Resolve<ViewRoot>();
  auto second = c.Resolve<ViewRoot>();
  ASSERT_NE(first.get(), second.get());
  EXPECT_EQ(saveZone->Children().size(), 2u);
  EXPECT_EQ(first->gameObject().Parent(), saveZone);
  auto receivers = first->gameObject().GetComponentsInChildren<Receiver>(true);
  ASSERT_EQ(receivers.size(), 3u);
  for (Receiver* r : receivers) {
    EXPECT_EQ(r->sound, c.Resolve<SoundService>());
    EXPECT_EQ(r->injections, 1);
  }
  // The scene owns the copy: destroying it leaves the container's handle harmlessly behind.
  GameObject::Destroy(&first->gameObject());
  pump.Frame();
  EXPECT_EQ(saveZone->Children().size(), 1u);
}
