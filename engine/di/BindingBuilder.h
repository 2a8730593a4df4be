#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/di/DiContainer.h"
#include "engine/di/MemoryPoolSettings.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The fluent side of DiContainer::Bind<T>(): give the binding exactly one source, then optionally
// NonLazy() and As<Base>().
template <class T>
class BindingBuilder {
 public:
  using Factory = std::function<std::shared_ptr<T>(DiContainer&)>;

  BindingBuilder(DiContainer& container, Binding& binding) : _container(&container), _binding(&binding) {}

  // A single object owned elsewhere (a scene object): handed out as it is, never deleted.
  BindingBuilder& FromInstance(T* instance) {
    Require(instance != nullptr, "a null instance");
    SetScope(Binding::Scope::Instance);
    _binding->instance = std::shared_ptr<void>(std::shared_ptr<T>(std::shared_ptr<void>(), instance));
    return *this;
  }
  BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
    Require(instance != nullptr, "a null instance");
    SetScope(Binding::Scope::Instance);
    _binding->instance = std::shared_ptr<void>(std::move(instance));
    return *this;
  }
  // Constructed on first request by `factory`, then the same object for everyone.
  BindingBuilder& AsSingle(Factory factory) {
    Require(factory != nullptr, "an empty factory");
    SetScope(Binding::Scope::Single);
    _binding->factory = Erase(std::move(factory));
    return *this;
  }
  // A new object from `factory` for every request.
  BindingBuilder& AsTransient(Factory factory) {
    Require(factory != nullptr, "an empty factory");
    SetScope(Binding::Scope::Transient);
    _binding->factory = Erase(std::move(factory));
    return *this;
  }
  // A new object for every request, with one extra argument fixed now.
  template <class A>
  BindingBuilder& AsTransientWithArgument(
      A argument, std::type_identity_t<std::function<std::shared_ptr<T>(DiContainer&, const A&)>> factory) {
    Require(factory != nullptr, "an empty factory");
    return AsTransient([argument = std::move(argument), factory = std::move(factory)](DiContainer& c) {
      return factory(c, argument);
    });
  }
  // A new copy of a template for every request: `builder` makes a fresh hierarchy under the parent
  // that `parent` names at that moment and returns its root component; then every Injectable in
  // the copy is injected. The scene owns the copy.
  BindingBuilder& FromNewTemplateCopy(std::function<T*(GameObject* parent)> builder,
                                      std::function<GameObject*()> parent) {
    static_assert(std::is_base_of_v<Component, T>, "a template copy is a component of a scene object");
    Require(builder != nullptr, "an empty template builder");
    SetScope(Binding::Scope::Transient);
    _binding->factory = [builder = std::move(builder), parent = std::move(parent)](DiContainer& c) {
      T* root = builder(parent ? parent() : nullptr);
      if (!root) throw DiError("The template builder for " + TypeName<T>() + " returned nothing.");
      c.InjectGameObject(&root->gameObject());
      return std::shared_ptr<void>(std::shared_ptr<T>(std::shared_ptr<void>(), root));
    };
    return *this;
  }
  // Resolved once by DiContainer::ResolveEagerBindings instead of on first request.
  BindingBuilder& NonLazy() {
    _binding->eager = true;
    return *this;
  }
  // The binding also serves as a Base.
  template <class Base>
  BindingBuilder& As() {
    static_assert(std::is_convertible_v<T*, Base*>, "As<Base>() needs T to derive from Base");
    _binding->upcasts[typeid(Base)] = [](const std::shared_ptr<void>& p) {
      return std::shared_ptr<void>(std::static_pointer_cast<Base>(std::static_pointer_cast<T>(p)));
    };
    _container->AddAlias(typeid(Base), *_binding);
    return *this;
  }

 private:
  void SetScope(Binding::Scope scope) {
    if (_binding->scope != Binding::Scope::None)
      throw DiError("The binding of " + TypeName<T>() + " already has a source.");
    _binding->scope = scope;
  }
  void Require(bool ok, const char* what) const {
    if (!ok) throw DiError("The binding of " + TypeName<T>() + " was given " + what + ".");
  }
  static Binding::Factory Erase(Factory factory) {
    return [factory = std::move(factory)](DiContainer& c) { return std::shared_ptr<void>(factory(c)); };
  }

  DiContainer* _container;
  Binding* _binding;
};

template <class T>
BindingBuilder<T> DiContainer::Bind() {
  return BindingBuilder<T>(*this, Add(typeid(T)));
}

template <class TPool>
BindingBuilder<TPool> DiContainer::BindMemoryPool(typename TPool::Builder builder,
                                                  typename TPool::ParentGetter parent) {
  return BindMemoryPool<TPool>(std::move(builder), std::move(parent), MemoryPoolSettings{});
}

template <class TPool>
BindingBuilder<TPool> DiContainer::BindMemoryPool(typename TPool::Builder builder,
                                                  typename TPool::ParentGetter parent, MemoryPoolSettings settings) {
  auto binding = Bind<TPool>();
  binding.AsSingle([builder = std::move(builder), parent = std::move(parent), settings](DiContainer& c) {
    return std::make_shared<TPool>(c, builder, parent, settings);
  });
  return binding;
}

}  // namespace engine
