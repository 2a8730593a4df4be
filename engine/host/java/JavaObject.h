#pragma once
#include <string>

#include "engine/host/java/JavaValue.h"

namespace engine::java {

// An instance on the Java side. Platform implementations derive from it and answer the methods
// they offer; any other method is not supported.
class JavaObject {
 public:
  explicit JavaObject(std::string className) : _className(std::move(className)) {}
  virtual ~JavaObject() = default;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  const std::string& ClassName() const { return _className; }
  // Calls an instance method; returns null for a void method.
  virtual JavaValue Call(const std::string& method, const JavaArgs& args);

 private:
  std::string _className;
};

}  // namespace engine::java
