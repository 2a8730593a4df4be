#pragma once
#include <string>

#include "app/loading/ILoader.h"

namespace app {

// A loader that delivers one file to a fixed destination path.
class IFileLoader : public ILoader {
 public:
  virtual bool IsOverwriteFile() const = 0;
  virtual void SetIsOverwriteFile(bool value) = 0;
  virtual std::string PathToFile() const = 0;
};

}  // namespace app
