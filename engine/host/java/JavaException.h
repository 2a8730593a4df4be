#pragma once
#include <stdexcept>
#include <string>

namespace engine::java {

// A Java exception thrown across the bridge. Its message reads as Java prints the exception,
// "<class>: <detail>" (for instance "android.content.ActivityNotFoundException: No app ...").
class JavaException : public std::runtime_error {
 public:
  JavaException(std::string javaClass, std::string detail)
      : std::runtime_error(javaClass + ": " + detail), _javaClass(std::move(javaClass)), _detail(std::move(detail)) {}

  const std::string& JavaClass() const { return _javaClass; }
  const std::string& Detail() const { return _detail; }

 private:
  std::string _javaClass;
  std::string _detail;
};

}  // namespace engine::java
