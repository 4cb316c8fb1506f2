#include "platform/detail/PngWriter.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include "platform/Exceptions.h"

namespace zp::detail {

namespace {

// One image row as the encoder wants it: straight channels, alpha only when the image has some.
void ConvertRow(const std::uint32_t* pixels, int width, bool premultiplied, bool withAlpha,
                unsigned char* out) {
  if (!withAlpha) {
    // The common case, a chart on an opaque background: a plain repack.
    for (int x = 0; x < width; ++x, out += 3) {
      const std::uint32_t p = pixels[x];
      out[0] = static_cast<unsigned char>(p >> 16);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(p);
    }
    return;
  }
  for (int x = 0; x < width; ++x, out += 4) {
    const std::uint32_t p = pixels[x];
    unsigned a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (premultiplied && a != 255) {
      if (a == 0) {
        r = g = b = 0;
      } else {
        // Round to nearest; a premultiplied channel never exceeds its alpha, but clamp anyway.
        r = (r * 255 + a / 2) / a, g = (g * 255 + a / 2) / a, b = (b * 255 + a / 2) / a;
        r = r > 255 ? 255 : r, g = g > 255 ? 255 : g, b = b > 255 ? 255 : b;
      }
    }
    out[0] = static_cast<unsigned char>(r);
    out[1] = static_cast<unsigned char>(g);
    out[2] = static_cast<unsigned char>(b);
    out[3] = static_cast<unsigned char>(a);
  }
}

bool EveryPixelOpaque(const QImage& image) {
  if (!image.hasAlphaChannel()) return true;
  const int width = image.width(), height = image.height();
  for (int y = 0; y < height; ++y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::uint32_t all = 0xFF000000u;
    for (int x = 0; x < width; ++x) all &= pixels[x];
    if ((all >> 24) != 0xFF) return false;
  }
  return true;
}

// ---- The compressed image data ----
//
// A chart is flat colour: runs of one pixel and rows that repeat the row above. zlib's fastest
// level still hashes every byte and spends most of a save doing so; this encoder only asks, at
// each byte, whether what follows repeats the pixel before it or the row above, and writes a
// repeat or a literal with deflate's fixed codes. That is several times faster and, on charts,
// about as small. Rows carry filter type 0 (none).

// Bits go out least significant first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<unsigned char>& out) : out_(out) {}
  void Put(std::uint32_t bits, int count) {
    acc_ |= static_cast<std::uint64_t>(bits) << used_;
    used_ += count;
    if (used_ >= 32) {
      for (int i = 0; i < 4; ++i) out_.push_back(static_cast<unsigned char>(acc_ >> (8 * i)));
      acc_ >>= 32;
      used_ -= 32;
    }
  }
  void Flush() {
    for (; used_ > 0; used_ -= 8, acc_ >>= 8) out_.push_back(static_cast<unsigned char>(acc_));
    used_ = 0;
  }

 private:
  std::vector<unsigned char>& out_;
  std::uint64_t acc_ = 0;
  int used_ = 0;
};

struct Code {
  std::uint32_t bits = 0;  // already reversed, ready for BitWriter
  int length = 0;
};

// Deflate's fixed Huffman codes and its length and distance code tables.
struct FixedCodes {
  std::array<Code, 288> literal;
  std::array<Code, 259> length;         // the code of each match length 3 .. 258
  std::array<std::uint8_t, 259> lengthExtraBits{};
  std::array<std::uint16_t, 259> lengthExtra{};
  static constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                            33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                            1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};

  static std::uint32_t Reversed(std::uint32_t code, int length) {
    std::uint32_t r = 0;
    for (int i = 0; i < length; ++i, code >>= 1) r = (r << 1) | (code & 1);
    return r;
  }

  FixedCodes() {
    for (std::uint32_t s = 0; s < 288; ++s) {
      Code c = s < 144   ? Code{0x30 + s, 8}
               : s < 256 ? Code{0x190 + s - 144, 9}
               : s < 280 ? Code{s - 256, 7}
                         : Code{0xC0 + s - 280, 8};
      literal[s] = {Reversed(c.bits, c.length), c.length};
    }
    static constexpr int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (int len = 3; len <= 258; ++len) {
      int i = len == 258 ? 28 : 27;
      while (base[i] > len) --i;
      length[len] = literal[257 + i];
      lengthExtraBits[len] = static_cast<std::uint8_t>(extra[i]);
      lengthExtra[len] = static_cast<std::uint16_t>(len - base[i]);
    }
  }
};

const FixedCodes& Codes() {
  static const FixedCodes codes;
  return codes;
}

// Bytes a and b hold in common from their start, at most max.
std::size_t CommonLength(const unsigned char* a, const unsigned char* b, std::size_t max) {
  std::size_t n = 0;
  for (; n + 8 <= max; n += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) {
      // The first differing byte is the lowest one in memory order.
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(x ^ y) : std::countl_zero(x ^ y);
      return n + static_cast<std::size_t>(bit / 8);
    }
  }
  while (n < max && a[n] == b[n]) ++n;
  return n;
}

class ImageDeflater {
 public:
  ImageDeflater(std::vector<unsigned char>& out, std::size_t pixelBytes, std::size_t rowBytes)
      : bits_(out), pixel_(pixelBytes), row_(rowBytes <= kWindow ? rowBytes : 0) {
    bits_.Put(1, 1);  // the only block, so the last
    bits_.Put(1, 2);  // fixed codes
  }

  // Codes data[from, to); data[0, from) came before and may be repeated from.
  void Deflate(const unsigned char* data, std::size_t from, std::size_t to) {
    const FixedCodes& c = Codes();
    for (std::size_t i = from; i < to;) {
      const std::size_t max = std::min<std::size_t>(258, to - i);
      std::size_t best = 0, distance = 0;
      if (i >= pixel_) best = CommonLength(data + i, data + i - pixel_, max), distance = pixel_;
      if (row_ != 0 && i >= row_ && best < max) {
        std::size_t above = CommonLength(data + i, data + i - row_, max);
        if (above > best) best = above, distance = row_;
      }
      if (best >= 3) {
        bits_.Put(c.length[best].bits, c.length[best].length);
        if (c.lengthExtraBits[best] != 0) bits_.Put(c.lengthExtra[best], c.lengthExtraBits[best]);
        PutDistance(static_cast<std::uint32_t>(distance));
        i += best;
      } else {
        bits_.Put(c.literal[data[i]].bits, c.literal[data[i]].length);
        ++i;
      }
    }
  }

  void Finish() {
    bits_.Put(Codes().literal[256].bits, Codes().literal[256].length);  // end of block
    bits_.Flush();
  }

 private:
  static constexpr std::size_t kWindow = 32768;  // the farthest deflate may reach back

  void PutDistance(std::uint32_t d) {
    int i = 29;
    while (static_cast<std::uint32_t>(FixedCodes::kDistanceBase[i]) > d) --i;
    bits_.Put(FixedCodes::Reversed(static_cast<std::uint32_t>(i), 5), 5);
    const int extra = i < 4 ? 0 : i / 2 - 1;
    if (extra != 0) bits_.Put(d - static_cast<std::uint32_t>(FixedCodes::kDistanceBase[i]), extra);
  }

  BitWriter bits_;
  std::size_t pixel_;
  std::size_t row_;  // 0 when a row is too long to reach back over
};

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void PutChunk(std::vector<unsigned char>& png, const char (&type)[5], const unsigned char* data, std::size_t size) {
  PutBigEndian(png, static_cast<std::uint32_t>(size));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  if (size != 0) png.insert(png.end(), data, data + size);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32_z(crc, png.data() + start, size + 4);
  PutBigEndian(png, static_cast<std::uint32_t>(crc));
}

// The zlib stream of the image's rows, each a filter byte of 0 and the row's pixels. Rows are
// converted a slab at a time behind a copy of the row before it, the farthest the encoder
// reaches back, so a large picture never needs a second copy of itself.
std::vector<unsigned char> CompressRows(const QImage& image, bool premultiplied, bool withAlpha) {
  const std::size_t pixel = withAlpha ? 4 : 3;
  const std::size_t row = 1 + pixel * static_cast<std::size_t>(image.width());
  const int height = image.height();
  constexpr int kSlabRows = 64;

  std::vector<unsigned char> z;
  z.reserve(row * static_cast<std::size_t>(height) / 8 + 64);
  z.push_back(0x78);  // deflate, 32 KiB window
  z.push_back(0x01);  // fastest level; (0x78 << 8 | 0x01) is a multiple of 31
  ImageDeflater deflater(z, pixel, row);
  uLong adler = adler32(0L, Z_NULL, 0);

  std::vector<unsigned char> buffer(row * (kSlabRows + 1));
  bool first = true;
  for (int top = 0; top < height; top += kSlabRows) {
    const int rows = std::min(kSlabRows, height - top);
    unsigned char* slab = buffer.data() + row;
    for (int r = 0; r < rows; ++r) {
      unsigned char* line = slab + static_cast<std::size_t>(r) * row;
      line[0] = 0;
      ConvertRow(reinterpret_cast<const std::uint32_t*>(image.constScanLine(top + r)), image.width(), premultiplied,
                 withAlpha, line + 1);
    }
    const std::size_t size = row * static_cast<std::size_t>(rows);
    adler = adler32_z(adler, slab, size);
    // The previous slab's last row sits right before this one; the first slab has none.
    deflater.Deflate(first ? slab : buffer.data(), first ? 0 : row, first ? size : row + size);
    std::memcpy(buffer.data(), slab + size - row, row);
    first = false;
  }
  deflater.Finish();
  PutBigEndian(z, static_cast<std::uint32_t>(adler));
  return z;
}

}  // namespace

std::vector<unsigned char> EncodePng(const QImage& source) {
  if (source.isNull() || source.width() < 1 || source.height() < 1)
    throw IOException("the picture is empty");

  // The raster engine's own formats are read in place; anything else is converted once.
  QImage image = source;
  switch (image.format()) {
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
      break;
    default:
      image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
  }
  if (image.isNull()) throw IOException("out of memory");

  const bool withAlpha = !EveryPixelOpaque(image);
  try {
    const std::vector<unsigned char> data =
        CompressRows(image, image.format() == QImage::Format_ARGB32_Premultiplied, withAlpha);
    std::vector<unsigned char> png = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width()));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header.insert(header.end(), {8, static_cast<unsigned char>(withAlpha ? 6 : 2), 0, 0, 0});  // 8 bits, RGB(A)
    PutChunk(png, "IHDR", header.data(), header.size());
    // Chunks of a bounded size: a chunk's length must stay below 2^31.
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    for (std::size_t at = 0; at < data.size(); at += kChunk)
      PutChunk(png, "IDAT", data.data() + at, std::min(kChunk, data.size() - at));
    PutChunk(png, "IEND", nullptr, 0);
    return png;
  } catch (const std::bad_alloc&) {
    throw IOException("out of memory");
  }
}

IOException CannotWrite(const String& path, const String& reason) {
  return IOException("Cannot write \"" + QDir::toNativeSeparators(QString::fromStdString(path)).toStdString() +
                     "\": " + reason);
}

namespace {

FileCalls& InstalledCalls() {
  static FileCalls calls;
  return calls;
}

// Each call as installed, or the system's own. errno is whatever the call left.
int Open(const char* path, int flags, unsigned mode) {
  if (InstalledCalls().open) return InstalledCalls().open(path, flags, mode);
  return ::open(path, flags, static_cast<mode_t>(mode));
}
long Write(int fd, const void* data, std::size_t size) {
  if (InstalledCalls().write) return InstalledCalls().write(fd, data, size);
  return static_cast<long>(::write(fd, data, size));
}
int Close(int fd) { return InstalledCalls().close ? InstalledCalls().close(fd) : ::close(fd); }
int Rename(const char* from, const char* to) {
  return InstalledCalls().rename ? InstalledCalls().rename(from, to) : std::rename(from, to);
}
int Unlink(const char* path) { return InstalledCalls().unlink ? InstalledCalls().unlink(path) : ::unlink(path); }
int MakeDir(const char* path, unsigned mode) {
  return InstalledCalls().mkdir ? InstalledCalls().mkdir(path, mode) : ::mkdir(path, static_cast<mode_t>(mode));
}

// error is the errno of the call that failed, taken at once: the clean-up after a failure
// makes calls of its own, and a reason read after them would be theirs (or none at all).
IOException WriteFailure(const String& path, int error) { return CannotWrite(path, String(std::strerror(error))); }

// Writes all of data to fd, through short writes and interruptions; answers 0 or the errno.
int WriteAll(int fd, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const long n = Write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A device that takes nothing and names no error is full in all but name.
    if (n == 0) return ENOSPC;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}


int MakeFolderPath(const std::filesystem::path& folder) {
  if (folder.empty() || folder == folder.root_path()) return 0;
  if (MakeDir(folder.c_str(), 0777) == 0) return 0;
  int error = errno;
  if (error == EEXIST) return 0;  // a plain file in the way shows itself when the file is opened
  if (error != ENOENT || !folder.has_parent_path() || folder.parent_path() == folder) return error;
  if (const int above = MakeFolderPath(folder.parent_path()); above != 0) return above;
  if (MakeDir(folder.c_str(), 0777) == 0) return 0;
  error = errno;
  return error == EEXIST ? 0 : error;
}

}  // namespace

int MakeFolders(const String& folder) { return MakeFolderPath(std::filesystem::path(folder)); }

FileCalls SetFileCalls(FileCalls calls) { return std::exchange(InstalledCalls(), std::move(calls)); }

void WriteFileReplacing(const unsigned char* bytes, std::size_t size, const String& path, bool makeFolders) {
  static std::atomic<unsigned> serial{0};
  const String pid = std::to_string(::getpid());
  String part;
  int fd = -1;
  bool foldersMade = false;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    part = path + ".part-" + pid + "-" + std::to_string(serial++);
    fd = Open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) break;
    const int error = errno;
    if (error == EEXIST || error == EINTR) continue;  // a name left over by an interrupted save
    if (error == ENOENT && makeFolders && !foldersMade) {
      // The folder is not there: why it cannot be made is the reason the user needs, not that
      // it is missing.
      foldersMade = true;
      if (const int made = MakeFolders(std::filesystem::path(path).parent_path().string()); made != 0)
        throw WriteFailure(path, made);
      continue;
    }
    throw WriteFailure(path, error);
  }
  if (fd < 0) throw WriteFailure(path, EEXIST);

  if (const int error = WriteAll(fd, bytes, size); error != 0) {
    Close(fd);
    Unlink(part.c_str());
    throw WriteFailure(path, error);
  }
  // Some file systems (network ones, quotas) report a failed write only when the file closes.
  if (Close(fd) != 0 && errno != EINTR) {
    const int error = errno;
    Unlink(part.c_str());
    throw WriteFailure(path, error);
  }
  if (Rename(part.c_str(), path.c_str()) != 0) {
    const int error = errno;
    Unlink(part.c_str());
    throw WriteFailure(path, error);
  }
}

void WritePng(const QImage& image, const String& path, bool makeFolders) {
  std::vector<unsigned char> bytes;
  try {
    bytes = EncodePng(image);
  } catch (const IOException& e) {
    throw CannotWrite(path, e.Message);
  }
  WriteFileReplacing(bytes.data(), bytes.size(), path, makeFolders);
}

}  // namespace zp::detail
