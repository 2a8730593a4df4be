#include "app/loading/RandomFileName.h"

#include <random>

namespace app {

std::string RandomFileName() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
  std::string name(12, '.');
  for (size_t i = 0; i < name.size(); ++i) {
    if (i != 8) name[i] = kAlphabet[pick(generator)];
  }
  return name;
}

}  // namespace app
