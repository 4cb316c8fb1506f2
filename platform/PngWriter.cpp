#include "platform/detail/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Exceptions.h"

namespace zp::detail {

namespace {

// libpng reports failures by longjmp, which must never skip a C++ destructor. Everything that
// libpng can call back into, and the function that sets the jump, therefore holds only plain C
// data; the C++ side turns the outcome into an exception afterwards.

struct ByteSink {
  unsigned char* data;
  std::size_t size;
  std::size_t capacity;
};

struct EncoderError {
  char text[200];
};

void AppendBytes(png_structp png, png_bytep bytes, png_size_t count) {
  auto* sink = static_cast<ByteSink*>(png_get_io_ptr(png));
  if (sink->size + count > sink->capacity) {
    std::size_t capacity = sink->capacity * 2;
    while (capacity < sink->size + count) capacity *= 2;
    auto* grown = static_cast<unsigned char*>(std::realloc(sink->data, capacity));
    if (grown == nullptr) png_error(png, "out of memory");
    sink->data = grown;
    sink->capacity = capacity;
  }
  std::memcpy(sink->data + sink->size, bytes, count);
  sink->size += count;
}

void NoFlush(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
  auto* error = static_cast<EncoderError*>(png_get_error_ptr(png));
  std::snprintf(error->text, sizeof error->text, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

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

struct RasterView {
  const unsigned char* bits;
  std::size_t bytesPerLine;
  int width;
  int height;
  bool premultiplied;
  bool withAlpha;
};

// Answers false with error->text set when libpng fails; sink then holds a partial stream.
bool EncodeRaster(const RasterView* view, unsigned char* row, ByteSink* sink, EncoderError* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
  if (png == nullptr) {
    std::snprintf(error->text, sizeof error->text, "the PNG encoder could not start");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(error->text, sizeof error->text, "the PNG encoder could not start");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, sink, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(view->width), static_cast<png_uint_32>(view->height), 8,
               view->withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Trying every row filter and a high zlib level costs several times the whole save for a
  // few percent of size on a chart's flat colours.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_compression_buffer_size(png, 1 << 16);
  png_write_info(png, info);
  for (int y = 0; y < view->height; ++y) {
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(view->bits + static_cast<std::size_t>(y) * view->bytesPerLine);
    ConvertRow(pixels, view->width, view->premultiplied, view->withAlpha, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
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

  const RasterView view{image.constBits(),
                        static_cast<std::size_t>(image.bytesPerLine()),
                        image.width(),
                        image.height(),
                        image.format() == QImage::Format_ARGB32_Premultiplied,
                        !EveryPixelOpaque(image)};
  std::vector<unsigned char> row(static_cast<std::size_t>(view.width) * 4);
  EncoderError error{};
  ByteSink sink{nullptr, 0, 0};
  sink.capacity = static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height) / 4 + 1024;
  sink.data = static_cast<unsigned char*>(std::malloc(sink.capacity));
  if (sink.data == nullptr) throw IOException("out of memory");

  const bool encoded = EncodeRaster(&view, row.data(), &sink, &error);
  std::vector<unsigned char> bytes;
  if (encoded) bytes.assign(sink.data, sink.data + sink.size);
  std::free(sink.data);
  if (!encoded) throw IOException(error.text);
  return bytes;
}

void WritePng(const QImage& image, const String& path) {
  const QString file = QString::fromStdString(path);
  auto fail = [&](const String& reason) {
    return IOException("Cannot write \"" + QDir::toNativeSeparators(file).toStdString() + "\": " + reason);
  };

  std::vector<unsigned char> bytes;
  try {
    bytes = EncodePng(image);
  } catch (const IOException& e) {
    throw fail(e.Message);
  }

  // The picture goes to a new file beside the target, which then takes the target's name in
  // one step: a save that fails half-way keeps an earlier file of that name intact, and no
  // reader ever sees a partial picture.
  static std::atomic<unsigned> serial{0};
  QFile part;
  for (int attempt = 0; attempt < 100; ++attempt) {
    part.setFileName(file + QStringLiteral(".part-%1-%2").arg(QCoreApplication::applicationPid()).arg(serial++));
    if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
    if (!part.exists()) break;  // a real failure, not a name left over by an interrupted save
  }
  if (!part.isOpen()) throw fail(part.errorString().toStdString());

  const auto size = static_cast<qint64>(bytes.size());
  const bool written = part.write(reinterpret_cast<const char*>(bytes.data()), size) == size && part.flush();
  const String writeError = part.errorString().toStdString();
  part.close();
  if (!written || part.error() != QFileDevice::NoError) {
    part.remove();
    throw fail(written ? part.errorString().toStdString() : writeError);
  }
  std::error_code renamed;
  std::filesystem::rename(part.fileName().toStdString(), path, renamed);
  if (renamed) {
    part.remove();
    throw fail(renamed.message());
  }
}

}  // namespace zp::detail
