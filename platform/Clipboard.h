#pragma once
// The system clipboard, through which other programs receive pictures.
#include <functional>

#include "platform/Types.h"

namespace zp {

class Picture;

class Clipboard {
 public:
  Clipboard();
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // The picture last assigned through this clipboard object.
  Ref<zp::Picture> Picture() const { return picture_; }
  // Puts a copy of the picture on the system clipboard as an image that other programs can
  // paste; later drawing on the picture does not change what was put there. Nil puts nothing.
  // Raises OutOfMemoryException, and leaves the clipboard as it was, when the picture's pixels
  // or their copy could not be had (the picture too large to make, or the memory for it).
  void SetPicture(Ref<zp::Picture> picture);
  // Ends this object's use of the clipboard; what was put there stays for other programs.
  void Close();

 private:
  Ref<zp::Picture> picture_;
  bool closed_ = false;
};

using ClipboardHandler = std::function<void(const Ref<Picture>& picture)>;
// Replaces where assigned pictures go (tests capture them instead of touching the system
// clipboard); an empty handler restores the system clipboard. Answers the previous handler.
ClipboardHandler SetClipboardHandler(ClipboardHandler handler);

}  // namespace zp
