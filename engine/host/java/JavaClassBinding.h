#pragma once
#include <string>

#include "engine/host/java/JavaValue.h"

namespace engine::java {

// The platform's implementation of one Java class, registered with the bridge under the class's
// name. Each operation it does not offer is not supported.
class JavaClassBinding {
 public:
  explicit JavaClassBinding(std::string className) : _className(std::move(className)) {}
  virtual ~JavaClassBinding() = default;

  const std::string& ClassName() const { return _className; }
  virtual JavaObjectPtr New(const JavaArgs& args);
  virtual JavaValue CallStatic(const std::string& method, const JavaArgs& args);
  virtual JavaValue GetStatic(const std::string& field);

 private:
  std::string _className;
};

}  // namespace engine::java
