#include "engine/host/java/JavaArguments.h"

#include "engine/host/java/JavaException.h"

namespace engine::java {
namespace {

constexpr const char* kIllegalArgument = "java.lang.IllegalArgumentException";

const JavaValue& At(const JavaArgs& args, size_t index, const std::string& method) {
  if (index >= args.size()) {
    throw JavaException(kIllegalArgument, method + ": argument " + std::to_string(index + 1) + " is missing");
  }
  return args[index];
}

}  // namespace

void JavaArguments::RequireCount(const JavaArgs& args, size_t count, const std::string& method) {
  if (args.size() != count) {
    throw JavaException(kIllegalArgument, method + " takes " + std::to_string(count) + " arguments, got " +
                                              std::to_string(args.size()));
  }
}

const std::string& JavaArguments::String(const JavaArgs& args, size_t index, const std::string& method) {
  const auto& value = At(args, index, method);
  if (!std::holds_alternative<std::string>(value)) {
    throw JavaException(kIllegalArgument, method + ": argument " + std::to_string(index + 1) + " must be a string");
  }
  return std::get<std::string>(value);
}

JavaObjectPtr JavaArguments::ObjectOrNull(const JavaArgs& args, size_t index, const std::string& method) {
  const auto& value = At(args, index, method);
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  if (!std::holds_alternative<JavaObjectPtr>(value)) {
    throw JavaException(kIllegalArgument, method + ": argument " + std::to_string(index + 1) + " must be an object");
  }
  return std::get<JavaObjectPtr>(value);
}

JavaObjectPtr JavaArguments::Object(const JavaArgs& args, size_t index, const std::string& method) {
  auto object = ObjectOrNull(args, index, method);
  if (!object) {
    throw JavaException(kIllegalArgument, method + ": argument " + std::to_string(index + 1) + " must not be null");
  }
  return object;
}

JavaObjectPtr JavaArguments::ResultObject(const JavaValue& result, const std::string& what) {
  if (IsNull(result)) throw JavaException("java.lang.NullPointerException", what + " is null");
  if (!std::holds_alternative<JavaObjectPtr>(result)) {
    throw JavaException("java.lang.ClassCastException", what + " is not an object");
  }
  return std::get<JavaObjectPtr>(result);
}

}  // namespace engine::java
