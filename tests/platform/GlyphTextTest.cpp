// Numeric texts are drawn glyph by glyph from cached glyphs instead of being laid out. Every
// text must still look and measure exactly as Qt's own layout makes it; each case here draws a
// text through the surface and the same text with QStaticText on a painter of its own.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "KernelMasks.h"
#include "platform/Picture.h"
#include "platform/RasterGraphics.h"
#include "platform/Text.h"
#include "platform/detail/PictureImage.h"
#include "platform/raster/GlyphText.h"
#include "platform/raster/Kernels.h"
#include "platform/raster/Pixel.h"
#include "support/ImageDifference.h"

using namespace zp;
using zp::test::LargestDifference;

namespace {

// The font the surface draws in at a text size (0: the default font's own size).
QFont FontOf(Double size) {
  QFont f = QGuiApplication::font();
  if (size > 0) f.setPixelSize(static_cast<int>(std::lround(size)));
  return f;
}

QString Q(const String& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct Background {
  Integer depth;  // 32: premultiplied with alpha; 24: opaque
  Color fill;     // drawn first unless it is kNone
  Color text;
};
constexpr Color kNone = 0xFFFFFFFF;

// The picture the surface draws, and the one a plain painter with QStaticText draws, with the
// text at (x, y) meaning its baseline as the surface's DrawString has it.
struct Pair {
  QImage surface, reference;
};

Pair DrawBoth(const String& text, Double size, Integer x, Integer y, const Background& bg, Integer wrap = 0) {
  Picture picture(120, 60, bg.depth);
  Graphics& g = *picture.Graphics();
  if (bg.fill != kNone) {
    g.ForeColor = bg.fill;
    g.FillRect(0, 0, 120, 60);
  }
  g.TextSize = size;
  g.ForeColor = bg.text;
  g.DrawString(text, x, y, wrap);
  Pair out;
  out.surface = detail::PictureImage(picture).copy();

  QImage reference(120, 60, bg.depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  reference.fill(bg.depth == 32 ? Qt::transparent : Qt::white);
  QPainter p(&reference);
  if (bg.fill != kNone) p.fillRect(reference.rect(), QColor(RedOf(bg.fill), GreenOf(bg.fill), BlueOf(bg.fill)));
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont font = FontOf(size);
  p.setFont(font);
  p.setPen(QColor(RedOf(bg.text), GreenOf(bg.text), BlueOf(bg.text), 255 - AlphaOf(bg.text)));
  QStaticText st(Q(text));
  st.setTextFormat(Qt::PlainText);
  if (wrap > 0) st.setTextWidth(static_cast<qreal>(wrap));
  st.prepare(QTransform(), font);
  p.drawStaticText(QPointF(static_cast<qreal>(x), static_cast<qreal>(y) - QFontMetricsF(font).ascent()), st);
  p.end();
  out.reference = reference;
  return out;
}

// Whether the text left any mark: a picture of one colour throughout has none.
bool HasInk(const QImage& drawn) {
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixel(x, y) != drawn.pixel(0, 0)) return true;
  return false;
}

const String kNumbers[] = {"0", "7", "-12", "1,234,567", "-3.25", "+0.5", "99.99", "1,000,000,000", "-0,1.,+",
                           "88888888"};
const Double kSizes[] = {0, 8, 11, 12, 17, 24, 40};
const Background kBackgrounds[] = {
    {32, kNone, 0x000000},     // on transparent
    {32, 0x3366CC, 0xFFFFFF},  // white on a slice colour
    {24, kNone, 0x202020},     // opaque picture
    {24, 0xFFEE00, 0xC01010},
    {32, 0x3366CC, 0xC01010},  // colour on colour, premultiplied: Qt's rounding shows
    {32, 0xFFFFFF, 0x80000000 | 0x0000FF},  // a translucent colour takes Qt's own glyph drawing
};

}  // namespace

TEST(GlyphText, NumbersLookAsTheirLayoutAtEverySizeColourAndPlace) {
  struct Place {
    Integer x, y;
  };
  // Inside; cut by the left and top edges; cut by the right and bottom edges.
  const Place places[] = {{5, 30}, {-4, 6}, {95, 58}};
  for (const String& text : kNumbers) {
    for (Double size : kSizes) {
      for (const Background& bg : kBackgrounds) {
        for (const Place& at : places) {
          SCOPED_TRACE("text " + text + ", size " + std::to_string(size) + ", at " + std::to_string(at.x) + "," +
                       std::to_string(at.y) + ", depth " + std::to_string(bg.depth) + ", colour " +
                       std::to_string(bg.text));
          const Pair drawn = DrawBoth(text, size, at.x, at.y, bg);
          EXPECT_TRUE(HasInk(drawn.reference));
          EXPECT_EQ(LargestDifference(drawn.surface, drawn.reference), 0);
        }
      }
    }
  }
}

// Labels as a large chart draws them: each over its shadow, neighbours overlapping, in turns of
// colours (label, shadow and series total; and in more colours than a glyph keeps its share of),
// some cut by the picture's edges; as two texts, and as one text over its shadow in one call. In
// sizes whose glyphs all fit a block with their shadows, only some of them (at some fractions of a
// pixel), and none.
// What a glyph keeps per colour must follow the colour each text is drawn in, and what the
// surface keeps per text must follow the text, over more different numbers than it keeps.
TEST(GlyphText, OverlappingNumbersInTurnsOfColourLookAsTheirLayout) {
  const Color shadow = 0xFFFFFF, label = 0x202020, total = 0xC01010, translucent = 0x60000080;
  const Color others[] = {0x00A000, 0x0000FF, 0xFFEE00, 0x808080};
  for (bool paired : {false, true}) {
    for (Double size : {10.0, 12.0, 17.0}) {
      SCOPED_TRACE(std::string(paired ? "paired, " : "") + "size " + std::to_string(size));
      Picture picture(160, 60, 24);
      Graphics& g = *picture.Graphics();
      g.ForeColor = 0x3366CC;
      g.FillRect(0, 0, 160, 60);
      g.TextSize = size;
      QImage reference(160, 60, QImage::Format_RGB32);
      reference.fill(QColor(0x33, 0x66, 0xCC));
      QPainter p(&reference);
      p.setRenderHint(QPainter::TextAntialiasing, true);
      const QFont font = FontOf(size);
      p.setFont(font);
      auto drawReference = [&](const String& text, Integer x, Integer y, Color c) {
        QStaticText st(Q(text));
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), font);
        p.setPen(QColor(RedOf(c), GreenOf(c), BlueOf(c), 255 - AlphaOf(c)));
        p.drawStaticText(QPointF(static_cast<qreal>(x), static_cast<qreal>(y) - QFontMetricsF(font).ascent()), st);
      };
      const int count = paired ? 3000 : 300;
      for (int i = 0; i < count; ++i) {
        // Mostly short numbers; now and then one too long to keep, or a word.
        const String number = std::to_string((i * 7919) % 2001 - 1000);
        const String text = i % 13 == 0 ? number + ",000,000.25" : i % 29 == 0 ? "n/a" : number;
        const Integer x = i * 170 / count - 12, y = 4 + (i * 37) % 64;
        const Color c = i % 10 == 0 ? total : i % 97 == 0 ? translucent : i < count * 2 / 3 ? label : others[i % 4];
        // Centred on x, the shadow on x + 1, as value labels are.
        const Double half = QFontMetricsF(font).horizontalAdvance(Q(text)) / 2;
        auto left = [half](Integer centre) { return CInt(static_cast<Double>(centre) - half); };
        if (paired) {
          g.ForeColor = c;
          g.DrawCenteredStringOverShadow(text, x, y, x + 1, y + 1, shadow);
          ASSERT_EQ(g.ForeColor, c);
        } else {
          g.ForeColor = shadow;
          g.DrawString(text, left(x + 1), y + 1);
          g.ForeColor = c;
          g.DrawString(text, left(x), y);
        }
        drawReference(text, left(x + 1), y + 1, shadow);
        drawReference(text, left(x), y, c);
      }
      p.end();
      EXPECT_EQ(LargestDifference(detail::PictureImage(picture), reference), 0);
    }
  }
}

TEST(GlyphText, NumbersMeasureAsTheirLayout) {
  Picture picture(10, 10);
  Graphics& g = *picture.Graphics();
  for (Double size : kSizes) {
    g.TextSize = size;
    const QFontMetricsF metrics(FontOf(size));
    for (const String& text : kNumbers) {
      SCOPED_TRACE(text + " at " + std::to_string(size));
      EXPECT_EQ(g.StringWidth(text), metrics.horizontalAdvance(Q(text)));
      EXPECT_EQ(g.StringHeight(text, 1000), g.TextHeight());
    }
  }
}

// Texts outside the numeric characters, or ones that must wrap or break, keep Qt's layout: kerned
// pairs, ligatures, other scripts and line breaks.
TEST(GlyphText, OtherTextsKeepTheirLayout) {
  const String texts[] = {"AV", "To", "\xEF\xAC\x81", "fi", "\xC3\xA9" "1", "1\xC2\xA0" "2", "12%", "1\n2",
                          "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 12", "1 2", "x1"};
  for (const String& text : texts) {
    for (Double size : {12.0, 24.0}) {
      SCOPED_TRACE(text + " at " + std::to_string(size));
      const Pair drawn = DrawBoth(text, size, 5, 30, kBackgrounds[0]);
      EXPECT_EQ(LargestDifference(drawn.surface, drawn.reference), 0);
      Picture picture(10, 10);
      Graphics& g = *picture.Graphics();
      g.TextSize = size;
      EXPECT_EQ(g.StringWidth(text), QFontMetricsF(FontOf(size)).horizontalAdvance(Q(text)));
    }
  }
  // A number wider than its wrap width breaks as its layout breaks it.
  const Pair wrapped = DrawBoth("1,234 5,678", 12, 5, 20, kBackgrounds[0], 30);
  EXPECT_EQ(LargestDifference(wrapped.surface, wrapped.reference), 0);
}

// Numbers take no room among the laid-out texts, however many different ones are drawn.
TEST(GlyphText, NumbersDoNotFillTheTextCache) {
  Picture picture(200, 50);
  Graphics& g = *picture.Graphics();
  g.TextSize = 13;
  g.DrawString("Caption", 0, 20);
  const std::size_t before = RasterGraphics::CachedTexts();
  for (int i = 0; i < 20000; ++i) {
    const String text = std::to_string(i * 7919) + "." + std::to_string(i % 100);
    if (i % 2 == 0) {
      g.DrawString(text, i % 150, 20);
    } else {
      EXPECT_GT(g.StringWidth(text), 0.0);
    }
  }
  EXPECT_EQ(RasterGraphics::CachedTexts(), before);
}

// A label over its shadow drawn in one call, centred or from its x, looks as the two texts drawn
// in turn, whatever the text: among them texts whose characters differ only past a NUL, which
// must not be taken for one another however often either comes.
TEST(GlyphText, ALabelOverItsShadowLooksAsItsTwoTexts) {
  const String texts[] = {"1", String("1\0", 2), "12", String("12\0\0", 4), "-7", "n/a", "1,234,567,890"};
  for (const bool centred : {true, false}) {
    auto draw = [&](bool together) {
      Picture picture(200, 60, 24);
      Graphics& g = *picture.Graphics();
      g.ForeColor = 0x3366CC;
      g.FillRect(0, 0, 200, 60);
      g.TextSize = 12;
      for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < std::size(texts); ++i) {
          const auto x = static_cast<Integer>(30 + 20 * i), y = static_cast<Integer>(15 + 15 * round);
          g.ForeColor = 0x202020;
          if (centred && together) {
            g.DrawCenteredStringOverShadow(texts[i], x, y, x + 1, y + 1, 0xFFFFFF);
          } else if (centred) {
            g.Graphics::DrawCenteredStringOverShadow(texts[i], x, y, x + 1, y + 1, 0xFFFFFF);
          } else if (together) {
            g.DrawStringOverShadow(texts[i], x, y, x + 1, y + 1, 0xFFFFFF);
          } else {
            g.Graphics::DrawStringOverShadow(texts[i], x, y, x + 1, y + 1, 0xFFFFFF);
          }
          EXPECT_EQ(g.ForeColor, 0x202020u);
        }
      }
      return detail::PictureImage(picture).copy();
    };
    EXPECT_EQ(LargestDifference(draw(true), draw(false)), 0) << (centred ? "centred" : "from x");
  }
}

// Many labels drawn in one batch look as each drawn as its two texts in turn: numbers of every
// length, texts the glyph path does not take (letters, none, too long, wider than the wrap width,
// a NUL), each seen for the first time and again, on both kinds of picture, at and past every
// edge, and under a translucent shadow that no label may blend straight in.
TEST(GlyphText, LabelsDrawnTogetherLookAsEachDrawnAsItsTwoTexts) {
  const String texts[] = {"1", "12", "-7", "-100", "999", "n/a", "", "1,234,567,890", String("4\0", 2), "88888888"};
  const struct {
    Integer x, y;
  } places[] = {{30, 20}, {1, 10}, {0, 3}, {-4, 30}, {197, 30}, {203, 30}, {100, 0}, {100, 59}, {100, 66}, {60, 45}};
  for (const Integer depth : {24, 32}) {
    for (const Color shadow : {Color{0xFFFFFF}, Color{0x80FFFFFF}}) {
      for (const Integer wrap : {Integer{200}, Integer{12}}) {
        auto draw = [&](bool together) {
          Picture picture(200, 60, depth);
          Graphics& g = *picture.Graphics();
          g.ForeColor = 0x3366CC;
          g.FillRect(20, 5, 160, 50);
          g.TextSize = 12;
          g.ForeColor = 0x202020;
          for (int round = 0; round < 3; ++round) {
            std::size_t i = 0;
            auto next = [&](Graphics::CenteredText& t) {
              if (i == std::size(texts) * std::size(places)) return false;
              const auto& at = places[i % std::size(places)];
              t = {texts[i / std::size(places)], at.x + round, at.y, at.x + round + 1, at.y + 1};
              ++i;
              return true;
            };
            if (together) {
              g.DrawCenteredStringsOverShadow(next, shadow, wrap);
            } else {
              for (Graphics::CenteredText t; next(t);)
                g.Graphics::DrawCenteredStringOverShadow(String(t.text), t.x, t.y, t.shadowX, t.shadowY, shadow, wrap);
            }
            EXPECT_EQ(g.ForeColor, 0x202020u);
          }
          return detail::PictureImage(picture).copy();
        };
        EXPECT_EQ(LargestDifference(draw(true), draw(false)), 0)
            << "depth " << depth << ", shadow " << std::hex << shadow << std::dec << ", wrap " << wrap;
      }
    }
  }
}

// A label drawn over its shadow again, in the same colours, after its glyphs were drawn in more other
// colours than a glyph keeps at once, looks as its layout: what the label kept of its colours must
// not outlive the glyphs' own.
TEST(GlyphText, ALabelAgainAfterItsGlyphsTookOtherColoursLooksAsItsLayout) {
  const Color shadow = 0xFFFFFF, label = 0x202020;
  const Color others[] = {0x00A000, 0x0000FF, 0xFFEE00, 0x808080, 0xC01010};
  Picture picture(200, 40, 24);
  Graphics& g = *picture.Graphics();
  g.ForeColor = 0x3366CC;
  g.FillRect(0, 0, 200, 40);
  g.TextSize = 12;
  QImage reference(200, 40, QImage::Format_RGB32);
  reference.fill(QColor(0x33, 0x66, 0xCC));
  QPainter p(&reference);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont font = FontOf(12);
  p.setFont(font);
  const String text = "58";
  QStaticText st(Q(text));
  st.setTextFormat(Qt::PlainText);
  st.prepare(QTransform(), font);
  auto drawReference = [&](Integer x, Integer y, Color c) {
    p.setPen(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    p.drawStaticText(QPointF(static_cast<qreal>(x), static_cast<qreal>(y) - QFontMetricsF(font).ascent()), st);
  };
  const Double half = QFontMetricsF(font).horizontalAdvance(Q(text)) / 2;
  auto left = [half](Integer centre) { return CInt(static_cast<Double>(centre) - half); };
  // Three times over: the label's text is kept from its second time on.
  for (Integer round = 0; round < 3; ++round) {
    const Integer x = 20 + 60 * round;
    g.ForeColor = label;
    g.DrawCenteredStringOverShadow(text, x, 15, x + 1, 16, shadow);
    drawReference(left(x + 1), 16, shadow);
    drawReference(left(x), 15, label);
    for (std::size_t k = 0; k < std::size(others); ++k) {
      const Integer at = x - 10 + 8 * static_cast<Integer>(k);
      g.ForeColor = others[k];
      g.DrawString(text, at, 32);
      drawReference(at, 32, others[k]);
    }
  }
  p.end();
  EXPECT_EQ(LargestDifference(detail::PictureImage(picture), reference), 0);
}

// Qt draws glyphs above 64 pixels as filled outlines rather than from its cached masks. Numbers
// in such fonts, and at the largest cached size, must still give Qt's own pixels, whole or cut by
// any edge, in whatever order they come.
TEST(GlyphText, LargeNumbersLookAsTheirLayoutOnAndOffThePicture) {
  struct Case {
    Double size;
    Integer x, y;  // the first text's baseline start
  };
  const Case cases[] = {{64, 10, 80},   {65, 10, 80},    {65, -30, 40},  {100, 250, 290}, {100, -60, 20},
                        {200, 5, 200},  {200, 300, 120}, {1000, -200, 700}, {1000, 100, 900}, {1000, 30, 260}};
  const String texts[] = {"8", "-1,234.5", "90210", "7"};
  for (const Case& c : cases) {
    for (int order = 0; order < 2; ++order) {
      SCOPED_TRACE("size " + std::to_string(c.size) + " at " + std::to_string(c.x) + "," + std::to_string(c.y) +
                   ", order " + std::to_string(order));
      Picture picture(360, 300, 32);
      Graphics& g = *picture.Graphics();
      g.ForeColor = 0xF0F0F0;
      g.FillRect(0, 0, 360, 300);
      QImage reference(360, 300, QImage::Format_ARGB32_Premultiplied);
      reference.fill(QColor(0xF0, 0xF0, 0xF0));
      QPainter p(&reference);
      p.setRenderHint(QPainter::TextAntialiasing, true);
      const QFont font = FontOf(c.size);
      p.setFont(font);
      p.setPen(QColor(0x20, 0x40, 0x80));
      g.TextSize = c.size;
      g.ForeColor = 0x204080;
      for (std::size_t k = 0; k < std::size(texts); ++k) {
        const String& text = texts[order == 0 ? k : std::size(texts) - 1 - k];
        const Integer x = c.x + static_cast<Integer>(k) * 37, y = c.y + static_cast<Integer>(k) * 23;
        g.DrawString(text, x, y);
        QStaticText st(Q(text));
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), font);
        p.drawStaticText(QPointF(static_cast<qreal>(x), static_cast<qreal>(y) - QFontMetricsF(font).ascent()), st);
      }
      p.end();
      EXPECT_TRUE(HasInk(reference));
      EXPECT_EQ(LargestDifference(detail::PictureImage(picture), reference), 0);
    }
  }
}

// The masks kept for numbers stay within their budget in bytes, whatever sizes and places the
// numbers come in: past it they start afresh (drawing on as before), and numbers in huge fonts
// keep none at all. Long numbers put each glyph at many fractions of a pixel, each its own mask.
TEST(GlyphText, GlyphMasksStayWithinTheirBudget) {
  constexpr std::size_t kBudget = raster::GlyphCache::kBudget;
  // The budget may be passed by the masks of the one text being drawn: at most a few of them.
  constexpr std::size_t kOneText = std::size_t{1} << 20;
  Picture picture(400, 300, 32);
  Graphics& g = *picture.Graphics();
  std::size_t most = 0;
  auto draw = [&](Double size, int texts) {
    g.TextSize = size;
    for (int i = 0; i < texts; ++i) {
      String digits;
      for (int k = 0; k < 40; ++k) digits += static_cast<char>('0' + (i * 7 + k * k * 13) % 10);
      g.DrawString(i % 3 == 0 ? "-" + digits : digits, (i * 53) % 500 - 100, (i * 31) % 400 - 50);
      most = std::max(most, raster::GlyphText::CachedBytes());
    }
  };
  draw(1000, 100);
  EXPECT_LE(most, kBudget);
  for (int size = 40; size <= 64; ++size) draw(size, 12);
  EXPECT_GT(most, kBudget / 2) << "masks are kept at all";
  EXPECT_LE(most, kBudget + kOneText);
  draw(1000, 100);
  EXPECT_LE(raster::GlyphText::CachedBytes(), kBudget + kOneText);
}

using zp::test::Blended;
using zp::test::RunnableKernelSets;
using zp::test::TestMask;

// Every kernel set blends every channel value under every coverage as Qt rounds it: a mask of 64
// pixels by 256 rows whose row is its coverage, over pixels whose 256 channels take every value.
TEST(GlyphText, EveryKernelSetBlendsEveryChannelUnderEveryCoverageAsQtDoes) {
  constexpr int kWidth = 64, kHeight = 256;
  std::vector<std::uint8_t> coverage(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) coverage[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint8_t>(y);
  const std::uint32_t color = 0xFF3A7FC4u;
  const TestMask mask(kWidth, kHeight, coverage, color);
  for (const raster::KernelSet* set : RunnableKernelSets()) {
    SCOPED_TRACE(set->name);
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (std::uint32_t x = 0; x < kWidth; ++x)
        pixels[static_cast<std::size_t>(y * kWidth) + x] =
            (4 * x) | (4 * x + 1) << 8 | (4 * x + 2) << 16 | (4 * x + 3) << 24;
    const std::vector<std::uint32_t> before = pixels;
    const raster::GlyphRows rows = mask.Glyph(pixels.data(), kWidth * 4, kHeight, kWidth, kWidth);
    set->blendGlyphs(&rows, 1);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const auto at = static_cast<std::size_t>(y * kWidth + x);
        if (pixels[at] != Blended(before[at], static_cast<std::uint8_t>(y), color) && ++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << " under coverage " << y << ": " << std::hex << pixels[at];
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A glyph over its shadow in one pass gives what the shadow's blend and then the glyph's give,
// for every offset of the shadow that fits a block and glyphs of every width that fits with it,
// over pixels of every kind (opaque, translucent, empty).
TEST(GlyphText, EveryKernelSetBlendsAGlyphOverItsShadowAsTheTwoInTurn) {
  std::mt19937 engine(7);
  auto random = [&engine] { return static_cast<std::uint32_t>(engine()); };
  auto byte = [&random] { return static_cast<std::uint8_t>(random() & 0xFF); };
  constexpr int kHeight = 9, kImageWidth = 24, kImageHeight = kHeight + 3;
  for (const raster::KernelSet* set : RunnableKernelSets()) {
    for (int width = 1; width <= raster::kBlockWidth; ++width) {
      for (int dx = 0; width + dx <= raster::kBlockWidth; ++dx) {
        SCOPED_TRACE(std::string(set->name) + " width " + std::to_string(width) + " dx " + std::to_string(dx));
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width * kHeight));
        for (auto& a : coverage) a = random() % 3 == 0 ? 0 : random() % 3 == 0 ? 255 : byte();
        const std::uint32_t glyphColor = 0xFF000000u | (random() & 0xFFFFFFu), shadowColor = 0xFFFFFFFFu;
        const TestMask glyph(width, kHeight, coverage, glyphColor), shadow(width, kHeight, coverage, shadowColor);
        std::vector<std::uint32_t> pixels(kImageWidth * kImageHeight);
        for (auto& p : pixels) {
          // Premultiplied: no channel above the alpha.
          const std::uint8_t alpha = random() % 3 == 0 ? 255 : byte();
          p = (raster::ByteMul(random(), alpha) & 0xFFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
        }
        std::vector<std::uint32_t> expected = pixels;
        constexpr int kLeft = 3, kTop = 1;
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < width; ++x) {
            const std::uint8_t a = coverage[static_cast<std::size_t>(y * width + x)];
            auto& under = expected[static_cast<std::size_t>((kTop + y + 1) * kImageWidth + kLeft + x + dx)];
            under = Blended(under, a, shadowColor);
          }
        }
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < width; ++x) {
            const std::uint8_t a = coverage[static_cast<std::size_t>(y * width + x)];
            auto& over = expected[static_cast<std::size_t>((kTop + y) * kImageWidth + kLeft + x)];
            over = Blended(over, a, glyphColor);
          }
        }
        const raster::PairRows pair =
            glyph.Pair(pixels.data() + kTop * kImageWidth + kLeft, kImageWidth * 4, shadow, kHeight, width, dx);
        set->blendPairs(&pair, 1);
        EXPECT_EQ(pixels, expected);
      }
    }
  }
}

// A glyph run's handle names its text only while the run's place holds that text: once the place
// is given to another text of the same length, at the same fraction of a row, the handle is
// refused, and a label drawn from it draws its own text glyph by glyph.
TEST(GlyphText, ARunHandleKeptWhileItsPlaceGoesToAnotherTextDrawsItsOwnText) {
  raster::GlyphText glyphs(FontOf(12));
  const std::string text = "1234";
  const raster::GlyphText::Measured stale = glyphs.RunWidth(text, 0);
  ASSERT_NE(stale.run.run, nullptr);
  // Other texts of the same length until one takes the run's place.
  std::string other;
  for (int i = 0; i < 10000 && other.empty(); ++i) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", i);
    if (digits == text) continue;
    if (glyphs.RunWidth(digits, 0).run.run == stale.run.run) other = digits;
  }
  ASSERT_FALSE(other.empty()) << "no text took the run's place";
  EXPECT_EQ(raster::GlyphCache::Resolve(stale.run), nullptr);

  auto draw = [&](const raster::GlyphText::Measured& measured, const std::string& drawn) {
    QImage image(60, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const raster::PixelRows rows{image.bits(), image.bytesPerLine(), image.width(), image.height(), true};
    glyphs.BlitPair(rows, measured, QPointF(11, 1), 0x808080, QPointF(10, 0), 0x102030, drawn);
    return image;
  };
  const QImage fromFresh = draw(glyphs.RunWidth(text, 0), text);
  EXPECT_EQ(draw(stale, text), fromFresh);
  // The other text looks otherwise: the comparison tells the two apart.
  EXPECT_NE(draw(glyphs.RunWidth(other, 0), other), fromFresh);
}
