// The content opener's argument handling: what the bridge hands it (any count and kinds of
// values) must come back as an answer or a Java exception, never as a crash. The command does not
// exist, so a well-formed call ends at the failed start without running anything.
#include "engine/host/java/DesktopContentOpener.h"
#include <stdexcept>

#include "engine/host/java/JavaException.h"
#include "engine/host/java/JavaObject.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (engine::java::DesktopContentOpener::SetCommand("/nonexistent/addoncrate-fuzz-opener"), true);
  (void)ready;
  if (size < 2) return 0;
  std::string method = (data[0] & 1) ? "OpenContent" : "openContent";
  engine::java::JavaArgs args;
  auto parts = fuzzsupport::SplitAtNul(fuzzsupport::AsText(data + 1, size - 1));
  for (const auto& part : parts) {
    if (args.size() >= 4) break;
    char kind = part.empty() ? 's' : part[0];
    std::string rest = part.empty() ? part : part.substr(1);
    switch (kind % 4) {
      case 0: args.emplace_back(engine::java::kJavaNull); break;
      case 1: args.emplace_back(static_cast<int>(rest.size()) - 2); break;
      case 2: args.emplace_back(std::make_shared<engine::java::JavaObject>(rest)); break;
      default: args.emplace_back(rest); break;
    }
  }
  engine::java::DesktopContentOpener opener;
  try {
    (void)opener.CallStatic(method, args);
  } catch (const std::runtime_error&) {  // the bridge's exceptions, Java ones included
  }
  return 0;
}
