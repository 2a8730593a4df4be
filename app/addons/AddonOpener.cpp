#include "app/addons/AddonOpener.h"

#include <filesystem>
#include <system_error>

#include "app/addons/AndroidContentOpenerWrapper.h"
#include "engine/core/Log.h"
#include "engine/host/java/JavaException.h"
#include "engine/host/java/JavaNotSupportedException.h"

namespace app {

OpenAddonResult AddonOpener::OpenAddon(const std::string& pathToAddon) {
  std::error_code ec;
  if (pathToAddon.empty() || !std::filesystem::is_regular_file(pathToAddon, ec)) return OpenAddonResult::Deleted;
  try {
    AndroidContentOpenerWrapper::OpenContent(pathToAddon);
    return OpenAddonResult::Success;
  } catch (const engine::java::JavaException& e) {
    if (std::string(e.what()).find("ActivityNotFoundException") != std::string::npos) {
      return OpenAddonResult::NotInstalled;
    }
    engine::Log::Exception(e.what());
    return OpenAddonResult::Unknown;
  } catch (const engine::java::JavaNotSupportedException&) {
    return OpenAddonResult::NotSupported;
  } catch (const std::exception& e) {
    engine::Log::Exception(e.what());
    return OpenAddonResult::Unknown;
  } catch (...) {
    engine::Log::Exception("Unknown exception");
    return OpenAddonResult::Unknown;
  }
}

}  // namespace app
