#pragma once
// Files and folders by path, and the user's standard folders.
#include <functional>

#include "platform/Types.h"

namespace zp {

class FolderItem {
 public:
  explicit FolderItem(String path);

  // The full path in the system's own notation.
  const String& NativePath() const { return path_; }
  // The last component of the path.
  String Name() const;
  bool Exists() const;
  bool Directory() const;

  // The item called name inside this folder, or Nil when name is not a bare file name (empty,
  // "." or "..", or holding a path separator), so a name can never reach outside the folder.
  Ref<FolderItem> Child(const String& name) const;

 private:
  String path_;
};

namespace SpecialFolder {
// The user's documents folder, made if it does not exist yet; Nil when the system names none.
Ref<FolderItem> Documents();

using FolderResolver = std::function<Ref<FolderItem>()>;
// Replaces how the documents folder is found (tests point it at a temporary directory, or
// answer Nil); an empty resolver restores the system's. Answers the previous resolver.
FolderResolver SetDocumentsResolver(FolderResolver resolver);
}  // namespace SpecialFolder

}  // namespace zp
