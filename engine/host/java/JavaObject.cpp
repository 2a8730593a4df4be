#include "engine/host/java/JavaObject.h"

#include "engine/host/java/JavaNotSupportedException.h"

namespace engine::java {

JavaValue JavaObject::Call(const std::string& method, const JavaArgs&) {
  throw JavaNotSupportedException("Java method " + _className + "." + method + " is not supported");
}

}  // namespace engine::java
