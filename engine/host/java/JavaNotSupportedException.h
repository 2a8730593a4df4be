#pragma once
#include <stdexcept>
#include <string>

namespace engine::java {

// The bridge cannot do what was asked: the class is not known on this platform, or it has no such
// method, constructor or static field.
class JavaNotSupportedException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::java
