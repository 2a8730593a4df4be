#pragma once
#include "engine/content/LocalizedString.h"

namespace app {

// The seven texts the open-add-on screen can show in the native message box, chosen on its
// template as string-table entries.
class NativeMessageBoxLocalizedMessages {
 public:
  NativeMessageBoxLocalizedMessages() = default;
  NativeMessageBoxLocalizedMessages(engine::LocalizedString mineNotInstalled, engine::LocalizedString noAccess,
                                    engine::LocalizedString diskIsFull, engine::LocalizedString connectionError,
                                    engine::LocalizedString fileMissing, engine::LocalizedString internalError,
                                    engine::LocalizedString unknownError)
      : _mineNotInstalled(std::move(mineNotInstalled)),
        _noAccess(std::move(noAccess)),
        _diskIsFull(std::move(diskIsFull)),
        _connectionError(std::move(connectionError)),
        _fileMissing(std::move(fileMissing)),
        _internalError(std::move(internalError)),
        _unknownError(std::move(unknownError)) {}

  // Every entry of one table, under the entry keys named after the messages.
  static NativeMessageBoxLocalizedMessages FromTable(const std::string& table) {
    return {{table, "MineNotInstalled"}, {table, "NoAccess"},      {table, "DiskIsFull"},  {table, "ConnectionError"},
            {table, "FileMissing"},      {table, "InternalError"}, {table, "UnknownError"}};
  }

  const engine::LocalizedString& MineNotInstalled() const { return _mineNotInstalled; }
  const engine::LocalizedString& NoAccess() const { return _noAccess; }
  const engine::LocalizedString& DiskIsFull() const { return _diskIsFull; }
  const engine::LocalizedString& ConnectionError() const { return _connectionError; }
  const engine::LocalizedString& FileMissing() const { return _fileMissing; }
  const engine::LocalizedString& InternalError() const { return _internalError; }
  const engine::LocalizedString& UnknownError() const { return _unknownError; }

 private:
  engine::LocalizedString _mineNotInstalled;
  engine::LocalizedString _noAccess;
  engine::LocalizedString _diskIsFull;
  engine::LocalizedString _connectionError;
  engine::LocalizedString _fileMissing;
  engine::LocalizedString _internalError;
  engine::LocalizedString _unknownError;
};

}  // namespace app
