#pragma once
#include <string>

#include "engine/host/java/JavaValue.h"

namespace engine::java {

// Reading call arguments and results by type. A missing argument or one of the wrong type raises
// java.lang.IllegalArgumentException; a result of the wrong type java.lang.ClassCastException.
class JavaArguments {
 public:
  static void RequireCount(const JavaArgs& args, size_t count, const std::string& method);
  static const std::string& String(const JavaArgs& args, size_t index, const std::string& method);
  static JavaObjectPtr Object(const JavaArgs& args, size_t index, const std::string& method);
  // An object argument that may be null.
  static JavaObjectPtr ObjectOrNull(const JavaArgs& args, size_t index, const std::string& method);
  // The object a call returned; null raises java.lang.NullPointerException.
  static JavaObjectPtr ResultObject(const JavaValue& result, const std::string& what);
};

}  // namespace engine::java
