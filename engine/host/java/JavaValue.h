#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

// One value crossing the bridge: Java null, an int, a string or an object reference.
using JavaValue = std::variant<std::monostate, int, std::string, JavaObjectPtr>;
using JavaArgs = std::vector<JavaValue>;

inline const JavaValue kJavaNull{};

inline bool IsNull(const JavaValue& value) {
  return std::holds_alternative<std::monostate>(value) ||
         (std::holds_alternative<JavaObjectPtr>(value) && !std::get<JavaObjectPtr>(value));
}

}  // namespace engine::java
