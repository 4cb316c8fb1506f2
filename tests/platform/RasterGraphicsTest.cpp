#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cpuid.h>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/PictureImage.h"

using namespace zp;

namespace {

constexpr Color kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;
constexpr Integer kBig = Integer{1} << 40;  // far beyond any surface

Color PixelOf(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
int AlphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// A 40 x 30 picture with a fresh surface, and its pixels after drawing.
struct Sheet {
  Picture picture{40, 30};
  Graphics& g = *picture.Graphics();
  const QImage& Image() { return detail::PictureImage(picture); }
};

// Counts the pixels inside a box that are not transparent.
int InkIn(const QImage& image, QRect box) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (image.rect().contains(x, y) && AlphaAt(image, x, y) != 0) ++n;
  return n;
}

}  // namespace

TEST(Picture, HasItsSizeDepthAndOnePersistentSurface) {
  Picture p(40, 30);
  EXPECT_EQ(p.Width(), 40);
  EXPECT_EQ(p.Height(), 30);
  EXPECT_EQ(p.Depth(), 32);
  auto g = p.Graphics();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Width(), 40);
  EXPECT_EQ(g->Height(), 30);
  g->ForeColor = kRed;
  g->PenWidth = 3;
  g->TextSize = 20;
  EXPECT_EQ(p.Graphics(), g);
  EXPECT_EQ(p.Graphics()->ForeColor, kRed);
  EXPECT_EQ(p.Graphics()->PenWidth, 3);
  EXPECT_DOUBLE_EQ(p.Graphics()->TextSize, 20);
}

TEST(Picture, StartsTransparentWithAlphaAndWhiteWhenOpaque) {
  Picture alpha(5, 5, 32);
  const QImage& a = detail::PictureImage(alpha);
  EXPECT_EQ(a.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(AlphaAt(a, 2, 2), 0);

  Picture screen(5, 5, 24);
  EXPECT_EQ(screen.Depth(), 24);
  const QImage& s = detail::PictureImage(screen);
  EXPECT_EQ(PixelOf(s, 2, 2), 0xFFFFFFu);
  EXPECT_EQ(AlphaAt(s, 2, 2), 255);
}

TEST(Picture, OfNoAreaDrawsNothingAndDoesNotFail) {
  for (auto [w, h] : {std::pair<Integer, Integer>{0, 10}, {10, 0}, {-5, -5}}) {
    Picture p(w, h);
    auto& g = *p.Graphics();
    g.FillRect(0, 0, 10, 10);
    g.DrawLine(0, 0, 5, 7);
    g.DrawString("text", 0, 10);
    EXPECT_TRUE(detail::PictureImage(p).isNull());
    EXPECT_GE(p.Width(), 0);
    EXPECT_GE(p.Height(), 0);
  }
}

TEST(Picture, SurfaceFactoryMakesTheSurfacesOfNewPictures) {
  std::vector<std::tuple<Integer, Integer, Integer>> made;
  auto old = Picture::SetSurfaceFactory([&](Integer w, Integer h, Integer d) -> Ref<Graphics> {
    made.emplace_back(w, h, d);
    return std::make_shared<RecordingGraphics>(w, h);
  });
  {
    Picture p(70, 20, 32);
    auto g = p.Graphics();
    EXPECT_NE(std::dynamic_pointer_cast<RecordingGraphics>(g), nullptr);
    EXPECT_EQ(p.Graphics(), g);  // made once, then kept
  }
  Picture::SetSurfaceFactory(std::move(old));
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0], std::make_tuple(Integer{70}, Integer{20}, Integer{32}));
  Picture after(3, 3);
  EXPECT_EQ(std::dynamic_pointer_cast<RecordingGraphics>(after.Graphics()), nullptr);
}

TEST(RasterGraphics, FillRectPaintsExactlyItsBoxInTheColour) {
  Sheet s;
  s.g.ForeColor = kRed;
  s.g.FillRect(5, 6, 10, 4);
  const QImage& img = s.Image();
  EXPECT_EQ(PixelOf(img, 5, 6), kRed);
  EXPECT_EQ(PixelOf(img, 14, 9), kRed);
  EXPECT_EQ(AlphaAt(img, 14, 9), 255);
  EXPECT_EQ(AlphaAt(img, 4, 6), 0);
  EXPECT_EQ(AlphaAt(img, 15, 6), 0);
  EXPECT_EQ(AlphaAt(img, 5, 10), 0);
  EXPECT_EQ(InkIn(img, img.rect()), 40);
}

TEST(RasterGraphics, FillRectCutsBoxesAtThePictureEdges) {
  struct Case {
    Integer x, y, w, h;
    int ink;  // pixels covered on the 40 x 30 picture
  };
  const Case cases[] = {
      {-5, -5, 10, 10, 25},   {35, 25, 10, 10, 25}, {-100, 7, 1000, 1, 40}, {3, -100, 1, 1000, 30},
      {40, 0, 5, 5, 0},       {0, 30, 5, 5, 0},     {-10, 0, 10, 5, 0},     {0, -10, 5, 10, 0},
      {-kBig, -kBig, 2 * kBig, 2 * kBig, 1200},
  };
  // Opaque boxes are filled word by word, translucent ones by the raster engine: both cut alike.
  for (Color colour : {kRed, 0x80000000u | kRed}) {
    for (const Case& c : cases) {
      Sheet s;
      s.g.ForeColor = colour;
      s.g.FillRect(c.x, c.y, c.w, c.h);
      EXPECT_EQ(InkIn(s.Image(), s.Image().rect()), c.ink)
          << std::hex << colour << std::dec << ": " << c.x << ", " << c.y << ", " << c.w << ", " << c.h;
    }
  }
}

TEST(RasterGraphics, OneWideBoxesFillTheirColumnInEachFormat) {
  for (Integer depth : {Integer{32}, Integer{24}}) {
    Picture picture(40, 30, depth);
    Graphics& g = *picture.Graphics();
    g.ForeColor = kBlue;
    g.FillRect(0, 0, 40, 30);
    g.ForeColor = kRed;
    g.FillRect(3, 4, 1, 20);
    const QImage& img = detail::PictureImage(picture);
    EXPECT_EQ(PixelOf(img, 3, 4), kRed) << depth;
    EXPECT_EQ(PixelOf(img, 3, 23), kRed) << depth;
    EXPECT_EQ(PixelOf(img, 3, 24), kBlue) << depth;
    EXPECT_EQ(PixelOf(img, 2, 10), kBlue) << depth;
    EXPECT_EQ(PixelOf(img, 4, 10), kBlue) << depth;
    EXPECT_EQ(AlphaAt(img, 3, 10), 255) << depth;
  }
}

TEST(RasterGraphics, EmptyOrNegativeBoxesDrawNothing) {
  Sheet s;
  s.g.ForeColor = kRed;
  s.g.FillRect(5, 5, 0, 10);
  s.g.FillRect(5, 5, 10, 0);
  s.g.FillRect(5, 5, -3, 4);
  s.g.DrawRect(5, 5, 0, 3);
  s.g.FillOval(5, 5, 0, 8);
  s.g.FillPolygon({0, 1, 1, 5, 5});  // two points: no area
  EXPECT_EQ(InkIn(s.Image(), s.Image().rect()), 0);
}

TEST(RasterGraphics, AlphaByteAboveTheColourMakesItTranslucent) {
  Sheet s;
  s.g.ForeColor = 0xFF000000u | kBlue;  // alpha byte 255: fully transparent
  s.g.FillRect(0, 0, 10, 10);
  EXPECT_EQ(AlphaAt(s.Image(), 5, 5), 0);
}

TEST(RasterGraphics, DrawRectOutlinesInsideItsBoxWithThePen) {
  Sheet s;
  s.g.ForeColor = kBlack;
  s.g.DrawRect(0, 0, 40, 30);  // the whole surface: every edge pixel, nothing past it
  const QImage& img = s.Image();
  for (int x : {0, 20, 39}) {
    EXPECT_EQ(AlphaAt(img, x, 0), 255) << x;
    EXPECT_EQ(AlphaAt(img, x, 29), 255) << x;
  }
  for (int y : {0, 15, 29}) {
    EXPECT_EQ(AlphaAt(img, 0, y), 255) << y;
    EXPECT_EQ(AlphaAt(img, 39, y), 255) << y;
  }
  EXPECT_EQ(AlphaAt(img, 1, 1), 0);
  EXPECT_EQ(InkIn(img, img.rect()), 2 * 40 + 2 * 28);

  Sheet thick;
  thick.g.ForeColor = kRed;
  thick.g.PenWidth = 3;
  thick.g.PenHeight = 2;
  thick.g.DrawRect(10, 10, 20, 10);
  const QImage& t = thick.Image();
  EXPECT_EQ(PixelOf(t, 12, 15), kRed);   // left edge is 3 wide
  EXPECT_EQ(AlphaAt(t, 13, 15), 0);
  EXPECT_EQ(PixelOf(t, 20, 11), kRed);   // top edge is 2 high
  EXPECT_EQ(AlphaAt(t, 20, 12), 0);
  EXPECT_EQ(PixelOf(t, 27, 15), kRed);   // right edge ends inside the box
  EXPECT_EQ(AlphaAt(t, 30, 15), 0);
}

TEST(RasterGraphics, StraightLinesCoverBothEndsWithThePenBelowAndRight) {
  struct Case {
    Integer x1, y1, x2, y2, pw, ph;
    QRect covered;
  };
  const Case cases[] = {
      {2, 5, 12, 5, 1, 1, QRect(2, 5, 11, 1)},
      {12, 5, 2, 5, 1, 1, QRect(2, 5, 11, 1)},
      {7, 3, 7, 20, 1, 1, QRect(7, 3, 1, 18)},
      {2, 5, 12, 5, 2, 3, QRect(2, 5, 12, 3)},
      {4, 4, 4, 4, 2, 2, QRect(4, 4, 2, 2)},
  };
  for (const auto& c : cases) {
    Sheet s;
    s.g.ForeColor = kBlue;
    s.g.PenWidth = c.pw;
    s.g.PenHeight = c.ph;
    s.g.DrawLine(c.x1, c.y1, c.x2, c.y2);
    const QImage& img = s.Image();
    EXPECT_EQ(InkIn(img, c.covered), c.covered.width() * c.covered.height()) << c.x1 << "," << c.y1;
    EXPECT_EQ(InkIn(img, img.rect()), c.covered.width() * c.covered.height()) << c.x1 << "," << c.y1;
  }
}

TEST(RasterGraphics, DiagonalLinesStayNearTheirSegment) {
  Sheet s;
  s.g.ForeColor = kBlue;
  s.g.DrawLine(2, 2, 22, 22);
  const QImage& img = s.Image();
  EXPECT_GT(AlphaAt(img, 12, 12), 0);
  EXPECT_EQ(AlphaAt(img, 20, 5), 0);
  EXPECT_EQ(AlphaAt(img, 5, 20), 0);
  EXPECT_EQ(InkIn(img, QRect(25, 0, 15, 30)), 0);
}

TEST(RasterGraphics, OvalsAndPolygonsFillTheirInside) {
  Sheet s;
  s.g.ForeColor = kRed;
  s.g.FillOval(0, 0, 20, 20);
  s.g.ForeColor = kBlue;
  s.g.FillPolygon({0, 25, 5, 39, 5, 39, 25});  // element 0 unused: a triangle
  const QImage& img = s.Image();
  EXPECT_EQ(PixelOf(img, 10, 10), kRed);
  EXPECT_EQ(AlphaAt(img, 1, 1), 0);  // outside the circle, inside its box
  EXPECT_EQ(PixelOf(img, 36, 10), kBlue);
  EXPECT_EQ(AlphaAt(img, 27, 20), 0);
}

TEST(RasterGraphics, PolygonsWithoutAnInsideDrawNothingAndThinOnesStillDraw) {
  struct Case {
    std::vector<Integer> points;  // element 0 unused
    bool ink;
  };
  const Case cases[] = {
      {{0, 5, 5, 5, 5, 5, 5}, false},              // one point three times
      {{0, 2, 10, 30, 10, 16, 10}, false},         // along a row
      {{0, 3, 3, 3, 3, 9, 9, 21, 21}, false},      // along a diagonal, first point repeated
      {{0, 20, 1, 20, 29, 20, 15, 20, 1}, false},  // along a column, back and forth
      {{0, 2, 10, 30, 10, 16, 11}, true},          // a sliver one pixel high
      {{0, 3, 3, 3, 3, 9, 9, 21, 22}, true},       // nearly a diagonal
  };
  for (const Case& c : cases) {
    Sheet s;
    s.g.ForeColor = kBlue;
    s.g.FillPolygon(c.points);
    EXPECT_EQ(InkIn(s.Image(), s.Image().rect()) > 0, c.ink) << testing::PrintToString(c.points);
  }
}

TEST(RasterGraphics, TextMetricsFollowTheTextSize) {
  Picture p(200, 100);
  auto& g = *p.Graphics();
  g.TextSize = 12;
  Integer small = g.TextHeight();
  Double smallWidth = g.StringWidth("Zentaplot");
  g.TextSize = 24;
  EXPECT_GT(small, 0);
  EXPECT_GT(g.TextHeight(), small);
  EXPECT_GT(g.StringWidth("Zentaplot"), smallWidth);
  EXPECT_DOUBLE_EQ(g.StringWidth(""), 0);
  EXPECT_GT(g.StringWidth("WWWW"), g.StringWidth("W"));
  // Measuring the same text again answers the same.
  EXPECT_DOUBLE_EQ(g.StringWidth("Zentaplot"), g.StringWidth(String("Zenta") + "plot"));
}

TEST(RasterGraphics, StringHeightCountsWrappedLines) {
  Picture p(400, 100);
  auto& g = *p.Graphics();
  g.TextSize = 12;
  Integer line = g.TextHeight();
  const String text = "one two three four five six seven eight";
  EXPECT_EQ(g.StringHeight(text, 0), line);
  EXPECT_EQ(g.StringHeight(text, 2000), line);
  Integer narrow = g.StringHeight(text, static_cast<Integer>(g.StringWidth("three four")));
  EXPECT_GE(narrow, 3 * line);
  EXPECT_EQ(g.StringHeight("A", 100), line);
}

TEST(RasterGraphics, DrawStringPutsTheBaselineAtY) {
  Sheet s;
  s.g.ForeColor = kBlack;
  s.g.TextSize = 16;
  s.g.DrawString("HH", 2, 20);
  const QImage& img = s.Image();
  // Capital letters sit on the baseline: ink above it, none below it.
  EXPECT_GT(InkIn(img, QRect(2, 20 - 10, 20, 10)), 10);
  EXPECT_EQ(InkIn(img, QRect(0, 21, 40, 9)), 0);
  EXPECT_EQ(InkIn(img, QRect(0, 0, 1, 30)), 0);  // starts at x
}

TEST(RasterGraphics, DrawStringWrapsOnlyPastTheWrapWidth) {
  Picture wide(200, 80), narrow(200, 80);
  for (Picture* p : {&wide, &narrow}) p->Graphics()->TextSize = 14;
  const String text = "HELLO WORLD AGAIN";  // no descenders below the first baseline
  Integer width = static_cast<Integer>(wide.Graphics()->StringWidth(text));
  wide.Graphics()->DrawString(text, 0, 20, width + 5);
  narrow.Graphics()->DrawString(text, 0, 20, width / 2);
  Integer line = wide.Graphics()->TextHeight();
  QRect below(0, 22, 200, static_cast<int>(line) + 10);
  EXPECT_EQ(InkIn(detail::PictureImage(wide), below), 0);
  EXPECT_GT(InkIn(detail::PictureImage(narrow), below), 0);
}

TEST(RasterGraphics, DrawingGoesOnAfterThePixelsWereRead) {
  Sheet s;
  s.g.ForeColor = kRed;
  s.g.FillRect(0, 0, 5, 5);
  EXPECT_EQ(PixelOf(s.Image(), 2, 2), kRed);
  s.g.ForeColor = kBlue;
  s.g.FillRect(10, 10, 5, 5);
  EXPECT_EQ(PixelOf(s.Image(), 12, 12), kBlue);
  EXPECT_EQ(PixelOf(s.Image(), 2, 2), kRed);
}

// A pixel of the canvas's image by logical coordinates, whatever the screen's pixel ratio.
Color LogicalPixel(const QImage& image, int x, int y) {
  qreal r = image.devicePixelRatio();
  return PixelOf(image, static_cast<int>(x * r), static_cast<int>(y * r));
}

namespace {

// Which parts of the processor's register state are in use (XGETBV with ECX = 1), where the
// processor tells; 0 where it cannot.
std::uint64_t StateInUse() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid_count(13, 1, &a, &b, &c, &d) == 0 || (a & 4u) == 0) return 0;
  std::uint32_t lo = 0, hi = 0;
  asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  return std::uint64_t{hi} << 32 | lo;
}

// The upper halves of the first sixteen vector registers: bits 128 to 255, and 256 to 511.
constexpr std::uint64_t kUpperHalves = 1u << 2 | 1u << 6;

void DirtyUpperHalves() { asm volatile("vpcmpeqd %%ymm2, %%ymm2, %%ymm2" ::: "xmm2"); }

}  // namespace

// Code outside the library may leave the vector registers' upper halves in use, and on Intel
// processors every SSE instruction after that runs slower until they are cleared: a chart drawn
// after such a call took nearly twice as long. Drawing calls that the picture surface does itself,
// through either set of kernels, leave them clear.
TEST(RasterGraphics, DrawingCallsLeaveTheVectorRegistersUpperHalvesClear) {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("avx")) GTEST_SKIP() << "no AVX: the upper halves do not exist";
  DirtyUpperHalves();
  if ((StateInUse() & kUpperHalves) == 0) GTEST_SKIP() << "the processor does not tell which state is in use";
  Sheet sheet;
  Graphics& g = sheet.g;
  g.TextSize = 12;
  g.ForeColor = kRed;
  g.DrawCenteredStringOverShadow("12", 20, 10, 21, 11, 0xFFFFFF);  // first sight: its glyphs are made
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"FillRect", [&] { g.FillRect(2, 2, 10, 10); }},
      {"FillPolygon", [&] { g.FillPolygon({0, 1, 1, 30, 4, 9, 25}); }},  // element 0 unused
      {"DrawLine", [&] { g.DrawLine(0, 0, 39, 17); }},
      {"a label over its shadow", [&] { g.DrawCenteredStringOverShadow("12", 20, 10, 21, 11, 0xFFFFFF); }},
  };
  for (const auto& [name, call] : calls) {
    DirtyUpperHalves();
    call();
    EXPECT_EQ(StateInUse() & kUpperHalves, 0u) << name;
  }
  EXPECT_GT(InkIn(sheet.Image(), QRect(0, 0, 40, 30)), 0);
}

TEST(CanvasSurface, IsPersistentAndFollowsTheControlsSize) {
  Canvas c;
  c.SetWidth(50);
  c.SetHeight(40);
  EXPECT_EQ(detail::CanvasBackingImage(c), nullptr);
  auto g = c.Graphics();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Width(), 50);
  EXPECT_EQ(g->Height(), 40);
  g->ForeColor = kRed;
  g->FillRect(0, 0, 10, 10);
  EXPECT_EQ(c.Graphics(), g);
  EXPECT_EQ(c.Graphics()->ForeColor, kRed);

  const QImage* image = detail::CanvasBackingImage(c);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(image->deviceIndependentSize().toSize(), QSize(50, 40));
  // On a HiDPI screen the image has the screen's pixel ratio, so the chart stays crisp.
  EXPECT_EQ(image->devicePixelRatio(), qGuiApp->devicePixelRatio());
  EXPECT_EQ(image->size(), (QSize(50, 40) * image->devicePixelRatio()));
  EXPECT_EQ(LogicalPixel(*image, 5, 5), kRed);

  // Growing keeps what was drawn; the same surface now answers the new size.
  c.SetWidth(80);
  c.SetHeight(60);
  EXPECT_EQ(c.Graphics(), g);
  EXPECT_EQ(g->Width(), 80);
  EXPECT_EQ(g->Height(), 60);
  g->ForeColor = kBlue;
  g->FillRect(70, 50, 5, 5);
  image = detail::CanvasBackingImage(c);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(LogicalPixel(*image, 5, 5), kRed);
  EXPECT_EQ(LogicalPixel(*image, 72, 52), kBlue);
  EXPECT_EQ(LogicalPixel(*image, 60, 5), 0u);
  EXPECT_EQ(qAlpha(image->pixel(static_cast<int>(60 * image->devicePixelRatio()), 5)), 0);
}

TEST(CanvasSurface, TellsTheWidgetWhenDrawingStartsAgain) {
  Canvas c;
  int changes = 0;
  detail::SetCanvasChangedHandler(c, [&] { ++changes; });
  auto g = c.Graphics();
  g->FillRect(0, 0, 5, 5);
  g->FillRect(5, 5, 5, 5);
  EXPECT_EQ(changes, 1);
  detail::CanvasBackingImage(c);  // the widget paints
  g->FillRect(0, 0, 5, 5);
  EXPECT_EQ(changes, 2);
}

TEST(CanvasSurface, AnInjectedSurfaceTakesItsPlace) {
  Canvas c;
  auto recording = std::make_shared<RecordingGraphics>(10, 10);
  c.SetGraphics(recording);
  EXPECT_EQ(c.Graphics(), recording);
  c.SetGraphics(nullptr);
  EXPECT_NE(c.Graphics(), nullptr);
  EXPECT_NE(c.Graphics(), recording);
}
