#pragma once
// Private to the platform: the PNG encoder behind Picture.Save, and the careful file writer
// that the picture and the PDF printout share.
#include <QImage>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

namespace zp::detail {

// Encodes the image as an 8-bit PNG: RGB when every pixel is opaque, straight (not
// premultiplied) RGBA otherwise. Tuned for speed: no row filter, and a deflate stream that only
// repeats the pixel before or the row above, which suits a chart's flat colours.
// Raises IOException when the image is empty or the encoder fails.
std::vector<unsigned char> EncodePng(const QImage& image);

// Writes the image as a PNG file at path, replacing a file of that name only once the new one
// is complete. Raises IOException whose Message names the file and the reason. makeFolders:
// the folders on the path that are missing are made first (see WriteFileReplacing).
void WritePng(const QImage& image, const String& path, bool makeFolders = false);

// Writes bytes as the file at path: first to a new file beside it, which then takes the name in
// one step, so a failure at any point leaves an earlier file of that name as it was and no
// reader ever sees a partial file. With makeFolders, folders on the path that do not exist yet
// are made first. Raises IOException with the Message
//     Cannot write "<path>": <the system's reason>
// where the reason is the system's own text for the error of the call that failed.
void WriteFileReplacing(const unsigned char* bytes, std::size_t size, const String& path, bool makeFolders = false);

// The failure to write the file at path, as the user reads it.
IOException CannotWrite(const String& path, const String& reason);

// Makes folder and the folders above it that do not exist yet. Answers 0, or the errno of the
// step that failed (an existing folder is no failure).
int MakeFolders(const String& folder);

// The system calls behind WriteFileReplacing and MakeFolders, with the meaning and the errno of their POSIX
// namesakes. Tests replace some of them to fail the way a full disk, a read-only file system or
// a quota would; a member left empty is the system's own call.
struct FileCalls {
  std::function<int(const char* path, int flags, unsigned mode)> open;
  std::function<long(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* path)> unlink;
  std::function<int(const char* path, unsigned mode)> mkdir;
};
// Installs calls; answers the ones installed before.
FileCalls SetFileCalls(FileCalls calls);

}  // namespace zp::detail
