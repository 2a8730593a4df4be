#pragma once
#include <optional>
#include <string>

#include "app/systems/GameData.h"

namespace app {

// Reads and writes the save file: pretty-printed JSON of GameData, optionally scrambled by XOR of
// its UTF-16 code units with a four-letter code word (its own inverse).
class FileDataHandler {
 public:
  FileDataHandler(std::string dataDirPath, std::string dataFileName, bool useEncryption, std::string codeWord);

  std::optional<GameData> Load() const;
  void Save(const GameData& data) const;

  // Exposed for tests: the scrambling applied to UTF-8 text; throws on text that is not UTF-8.
  std::string EncryptDecrypt(const std::string& utf8Text) const;
  std::string FullPath() const;

 private:
  std::string _dataDirPath;
  std::string _dataFileName;
  bool _useEncryption;
  std::string _encryptionCodeWord;
};

}  // namespace app
