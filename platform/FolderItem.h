#pragma once
// Files and folders by path, and the user's standard folders.
#include <functional>

#include "platform/Types.h"

namespace zp {

class FolderItem {
 public:
  // makesMissingFolders: see MakesMissingFolders.
  explicit FolderItem(String path, bool makesMissingFolders = false);

  // The full path in the system's own notation.
  const String& NativePath() const { return path_; }
  // The last component of the path.
  String Name() const;
  bool Exists() const;
  bool Directory() const;

  // The item called name inside this folder, or Nil when name is not a bare file name (empty,
  // "." or "..", or holding a path separator), so a name can never reach outside the folder.
  Ref<FolderItem> Child(const String& name) const;

  // Whether writing a file here first makes the folders on its path that do not exist yet. True
  // for the user's standard folders and what lies in them: a fresh account may not have them,
  // and a save into one then fails only for the reason the folder cannot be made.
  bool MakesMissingFolders() const { return makesMissingFolders_; }

 private:
  String path_;
  bool makesMissingFolders_;
};

namespace SpecialFolder {
// The user's documents folder, made if it does not exist yet; Nil when the system names none.
// It lies in the home folder named by HOME or, when HOME is unset or empty, by the account
// database; never at the root of the file system for want of a home.
Ref<FolderItem> Documents();

using FolderResolver = std::function<Ref<FolderItem>()>;
// Replaces how the documents folder is found (tests point it at a temporary directory, or
// answer Nil); an empty resolver restores the system's. Answers the previous resolver.
FolderResolver SetDocumentsResolver(FolderResolver resolver);

using HomeLookup = std::function<String()>;
// Replaces how the account database is asked for the user's home folder (an empty answer: the
// account has none); an empty lookup restores the system's. Answers the previous lookup.
HomeLookup SetAccountHomeLookup(HomeLookup lookup);
}  // namespace SpecialFolder

}  // namespace zp
