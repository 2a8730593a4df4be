#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class DiContainer;

// One registration of the container, with its type erased. The instance pointer always points at
// an object of the bound type (`type`); upcasts turn it into a pointer to a base the binding was
// declared `As`.
struct Binding {
  enum class Scope { None, Instance, Single, Transient };
  using Factory = std::function<std::shared_ptr<void>(DiContainer&)>;
  using Upcast = std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>;

  explicit Binding(std::type_index t) : type(t) {}

  std::type_index type;
  Scope scope = Scope::None;
  Factory factory;
  std::shared_ptr<void> instance;  // the given instance, or the single once constructed
  bool eager = false;
  bool eagerDone = false;
  bool resolving = false;          // guards against a type that needs itself
  std::unordered_map<std::type_index, Upcast> upcasts;
};

}  // namespace engine
