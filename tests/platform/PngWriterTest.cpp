/*
 * Checks detail::EncodePng and detail::WritePng by decoding their bytes with libpng's strict
 * simplified reader, and sometimes also with Qt, then comparing pixels with the source image. The
 * encoding tests cover the colour type chosen, the undoing of premultiplied alpha, input in other
 * QImage formats, large noisy images, runs and repeated rows, the size of a flat colour, and
 * IOException for empty images. The file tests check that a second write replaces the first
 * without leaving extra files, and that a failure names the path with a reason.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <random>

#include "platform/Exceptions.h"
#include "platform/detail/PngWriter.h"

using namespace zp;

namespace {

// Decodes with libpng's strict reader (CRCs, zlib stream, lengths), independently of Qt.
QImage DecodeStrictly(const std::vector<unsigned char>& bytes) {
  png_image image{};
  // The simplified API needs the version set on a zeroed png_image before the header is read.
  image.version = PNG_IMAGE_VERSION;
  // A header the reader rejects yields a null QImage, so the callers' size assertions fail instead
  // of crashing.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_BGRA;  // byte order of QImage::Format_ARGB32 on little-endian
  // libpng writes rows straight into the QImage's buffer, and bytesPerLine is passed as the stride
  // so any padding at the end of a row is skipped.
  QImage out(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
  if (!png_image_finish_read(&image, nullptr, out.bits(), static_cast<png_int_32>(out.bytesPerLine()), nullptr))
    return {};
  return out;
}

// Byte 25 is the IHDR colour type: 8 signature bytes, a 4-byte length, a 4-byte type, then width
// 16..19, height 20..23 and bit depth 24. Output shorter than that gives -1, which matches no PNG
// colour type.
int ColorType(const std::vector<unsigned char>& bytes) { return bytes.size() > 25 ? bytes[25] : -1; }

// Every pixel has alpha 255, so the premultiplied and straight values are equal, and each channel
// changes with x or y so swapped rows or columns show up: (10, 3) is (70, 39, 13).
QImage Opaque(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, (x + y) & 0xFF));
  return image;
}

}  // namespace

TEST(PngEncoder, OpaqueImageRoundTripsExactlyAsRgb) {
  const QImage image = Opaque(37, 11);
  const auto bytes = detail::EncodePng(image);
  EXPECT_EQ(ColorType(bytes), PNG_COLOR_TYPE_RGB);
  // Qt's decoder and libpng's strict one must both reproduce every source pixel exactly.
  for (const QImage& decoded : {DecodeStrictly(bytes), QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))}) {
    ASSERT_EQ(decoded.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(decoded.pixel(x, y), image.pixel(x, y)) << x << "," << y;
  }
}

TEST(PngEncoder, TranslucentPixelsAreWrittenStraightNotPremultiplied) {
  struct Case {
    QRgb straight;
    int tolerance;  // premultiplying drops precision, the more the lower the alpha
  };
  // The fully transparent case is all zeros, so it must come back exactly with no rounding
  // allowed.
  const Case cases[] = {
      {qRgba(200, 100, 50, 255), 0}, {qRgba(200, 100, 50, 128), 1}, {qRgba(255, 0, 255, 64), 2},
      {qRgba(10, 250, 130, 200), 1}, {qRgba(0, 0, 0, 0), 0},
  };
  QImage straight(static_cast<int>(std::size(cases)), 1, QImage::Format_ARGB32);
  for (int i = 0; i < straight.width(); ++i) straight.setPixel(i, 0, cases[i].straight);
  // The encoder is given premultiplied pixels, and the decoded values are compared with the
  // straight originals, so it must divide the colour by alpha before writing.
  const QImage premultiplied = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);

  const auto bytes = detail::EncodePng(premultiplied);
  EXPECT_EQ(ColorType(bytes), PNG_COLOR_TYPE_RGB_ALPHA);
  const QImage decoded = DecodeStrictly(bytes);
  ASSERT_EQ(decoded.size(), straight.size());
  for (int i = 0; i < straight.width(); ++i) {
    const QRgb want = cases[i].straight, got = decoded.pixel(i, 0);
    SCOPED_TRACE(i);
    EXPECT_EQ(qAlpha(got), qAlpha(want));
    EXPECT_NEAR(qRed(got), qRed(want), cases[i].tolerance);
    EXPECT_NEAR(qGreen(got), qGreen(want), cases[i].tolerance);
    EXPECT_NEAR(qBlue(got), qBlue(want), cases[i].tolerance);
  }
}

TEST(PngEncoder, OtherPixelFormatsAreConvertedFirst) {
  const QImage source = Opaque(9, 5);
  for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32,
                                QImage::Format_RGBA8888, QImage::Format_Grayscale8, QImage::Format_RGB16}) {
    // Lossy conversions such as Grayscale8 and RGB16 are already applied to image, so the decoded
    // pixel is compared with the converted pixel and not with source.
    const QImage image = source.convertToFormat(format);
    const QImage decoded = DecodeStrictly(detail::EncodePng(image));
    ASSERT_EQ(decoded.size(), image.size()) << format;
    EXPECT_EQ(decoded.pixel(4, 3), image.pixel(4, 3)) << format;
  }
}

TEST(PngEncoder, LargeNoisyImageOutgrowsTheFirstBuffer) {
  QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
  // A fixed seed makes the noise the same on every run.
  std::mt19937 random(7);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = 0xFF000000u | (random() & 0xFFFFFFu);
  }
  const auto bytes = detail::EncodePng(image);
  // Each of the 307200 pixels holds 24 random bits, so the output cannot be smaller than the raw
  // 921600 RGB bytes.
  EXPECT_GT(bytes.size(), static_cast<std::size_t>(640 * 480 * 3));  // noise does not compress
  const QImage decoded = DecodeStrictly(bytes);
  ASSERT_EQ(decoded.size(), image.size());
  // Checking the last pixel and the first catches output cut short at either end.
  EXPECT_EQ(decoded.pixel(639, 479), image.pixel(639, 479));
  EXPECT_EQ(decoded.pixel(0, 0), image.pixel(0, 0));
}

// Pictures made of what the encoder repeats (runs of a pixel, rows like the row above) mixed
// with noise it cannot, so every kind of code and every distance is exercised.
QImage Patchwork(int w, int h, bool translucent, unsigned seed) {
  QImage image(w, h, QImage::Format_ARGB32);
  std::mt19937 random(seed);
  const QRgb flat = translucent ? qRgba(30, 60, 90, 128) : qRgb(30, 60, 90);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Rows go in bands of seven and the band kind cycles every four bands. y = 9 is in band 1 and
    // copies row 8. y = 7 is band 1's first row, so it has no row above to copy and falls through
    // to the gradient-or-noise branch.
    const int band = (y / 7) % 4;
    for (int x = 0; x < w; ++x) {
      if (band == 0) line[x] = flat;                                             // long runs
      else if (band == 1 && y % 7 != 0) line[x] = image.pixel(x, y - 1);         // rows as above
      else if (x % 97 < 40) line[x] = qRgba(x & 0xFF, y & 0xFF, 7, translucent ? (x * 5) & 0xFF : 255);
      else line[x] = static_cast<QRgb>(translucent ? random() : (0xFF000000u | random()));  // no repeats
    }
  }
  return image;
}

TEST(PngEncoder, RepeatsAndLiteralsRoundTripExactly) {
  struct Case {
    int w, h;
    bool translucent;
  };
  // Heights past one slab of rows; a row of 11000 RGB pixels is too long to repeat the row above.
  const Case cases[] = {{1, 1, false}, {3, 2, false}, {300, 150, false}, {300, 150, true},
                        {728, 315, false}, {11000, 3, false}, {40, 200, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.translucent ? " translucent" : ""));
    // The seed depends on the size, so each case gets different noise.
    const QImage straight = Patchwork(c.w, c.h, c.translucent, static_cast<unsigned>(c.w * 31 + c.h));
    const auto bytes = detail::EncodePng(straight);
    EXPECT_EQ(ColorType(bytes), c.translucent ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    const QImage decoded = DecodeStrictly(bytes);
    ASSERT_EQ(decoded.size(), straight.size());
    // The source is straight ARGB32, like the decoded image, so equality is required bit for bit,
    // translucent cases included.
    EXPECT_EQ(decoded, straight);
  }
}

TEST(PngEncoder, FlatColourCompressesToAHundredthOfItsRows) {
  QImage image(728, 315, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  const auto bytes = detail::EncodePng(image);
  // The RGB32 source is converted because DecodeStrictly always returns ARGB32.
  EXPECT_EQ(DecodeStrictly(bytes), image.convertToFormat(QImage::Format_ARGB32));
  // 315 × 2185 = 688275 raw bytes, so the PNG must be under 6882 bytes.
  const std::size_t raw = 315 * (1 + 728 * 3);  // a filter byte and three bytes a pixel, each row
  EXPECT_LT(bytes.size(), raw / 100);
}

TEST(PngEncoder, EmptyImageIsRefused) {
  EXPECT_THROW(detail::EncodePng(QImage()), IOException);
  // A width of zero is refused just as a null image is.
  EXPECT_THROW(detail::EncodePng(QImage(0, 4, QImage::Format_ARGB32_Premultiplied)), IOException);
}

TEST(PngFile, WritesAndReplacesAFile) {
  QTemporaryDir dir;
  const String path = dir.filePath("chart.png").toStdString();
  detail::WritePng(Opaque(20, 10), path);
  // The smaller second image decoding at 8 × 3 shows that the second write replaced the first.
  detail::WritePng(Opaque(8, 3), path);
  const QImage decoded(QString::fromStdString(path));
  EXPECT_EQ(decoded.size(), QSize(8, 3));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.png"});  // no stray temporary file
}

TEST(PngFile, FailureNamesTheFileAndTheReason) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("not-a-folder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // One parent folder does not exist, and the other is a regular file, so opening fails for two
  // different reasons.
  const String paths[] = {dir.filePath("missing/chart.png").toStdString(),
                          dir.filePath("not-a-folder/chart.png").toStdString()};
  for (const String& path : paths) {
    try {
      detail::WritePng(Opaque(4, 4), path);
      ADD_FAILURE() << "no exception for " << path;
    } catch (const IOException& e) {
      EXPECT_NE(e.Message.find(path), String::npos) << e.Message;
      // More than 16 characters beyond the path are required, so the message must carry some
      // reason as well as the path.
      EXPECT_GT(e.Message.size(), path.size() + 16) << "no reason given: " << e.Message;
    }
  }
}

TEST(PngFile, EmptyImageFailsWithTheFileName) {
  QTemporaryDir dir;
  const String path = dir.filePath("empty.png").toStdString();
  try {
    detail::WritePng(QImage(), path);
    ADD_FAILURE() << "no exception";
  } catch (const IOException& e) {
    EXPECT_NE(e.Message.find(path), String::npos) << e.Message;
  }
  // A refused image must not leave a file behind at the target path.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}
