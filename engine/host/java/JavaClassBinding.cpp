#include "engine/host/java/JavaClassBinding.h"

#include "engine/host/java/JavaNotSupportedException.h"

namespace engine::java {

JavaObjectPtr JavaClassBinding::New(const JavaArgs&) {
  throw JavaNotSupportedException("Java class " + _className + " cannot be constructed here");
}

JavaValue JavaClassBinding::CallStatic(const std::string& method, const JavaArgs&) {
  throw JavaNotSupportedException("Java static method " + _className + "." + method + " is not supported");
}

JavaValue JavaClassBinding::GetStatic(const std::string& field) {
  throw JavaNotSupportedException("Java static field " + _className + "." + field + " is not supported");
}

}  // namespace engine::java
