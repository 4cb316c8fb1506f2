#pragma once
// Private to the platform: smoothed filling of polygons straight into a 32-bit image.
//
// A chart draws a great many small shapes (a line chart two per segment, a pie one per slice),
// and the general raster engine spends far more on setting each one up than on its pixels.
// This filler computes each pixel's exact covered area and hands it on as spans to the one
// compositor. Its cost follows the shape's edges and spans, never the image's size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/Compositor.h"
#include "platform/raster/Outline.h"

namespace zp::detail {

// How overlapping parts of a polygon count: odd-even leaves the parts covered twice empty (the
// raster engine's default for polygons); non-zero fills them.
enum class FillRule { OddEven, NonZero };

class CoverageFiller {
 public:
  // Fills the closed polygon (device pixels; pixel (i, j) spans [i, i + 1] x [j, j + 1]) with
  // rgb (0xRRGGBB) at opacity 0-255, blended source-over.
  void Fill(const PixelRows& target, const std::vector<PointF>& polygon, FillRule rule, std::uint32_t rgb,
            int opacity = 255);

  // Fills a polygon the caller knows to be convex, with distinct, finite corners, as Fill would:
  // without Fill's tests of the corners, which cost a line chart's millions of segments more
  // than some of their pixels.
  void FillConvexPolygon(const PixelRows& target, const std::vector<PointF>& corners, std::uint32_t rgb,
                         int opacity = 255);

  // Cells whose sums were worked out into coverage since the filler was made: the work that
  // follows the shapes' edges, for tests to hold against the size of what was drawn.
  std::uint64_t CellsResolved() const { return cellsResolved_; }

 private:
  struct Side;
  struct EdgePair;
  bool Place(const PixelRows& target, const BoxF& bounds, int& top, int& bottom);
  void FillConvex(raster::Compositor& out, int top, int bottom, int opacity);
  int ConvexRow(raster::Compositor& out, Side& down, Side& up, int y, int bottom, int opacity);
  int Run(raster::Compositor& out, const EdgePair& start, int end);
  void SteepRows(raster::Compositor& out, EdgePair& e, int end, int cellA, int cellB);
  bool CrossingRow(raster::Compositor& out, const EdgePair& e);
  bool PlainRow(raster::Compositor& out, const Side& down, const Side& up, int y, double y0, double y1,
                int opacity);
  void CellRow(raster::Compositor& out, const Side& down, const Side& up, int y, double y1, int opacity);
  void FillCells(raster::Compositor& out, const std::vector<PointF>& polygon, FillRule rule, int top, int bottom,
                 int opacity);
  void AddEdge(PointF a, PointF b);
  void AddClippedEdge(PointF a, PointF b);
  void Touch(int row, int first, int last);
  void Resolve(raster::Compositor& out, FillRule rule, int opacity);
  void Emit(raster::Compositor& out, const raster::Span& s);
  bool Replay(raster::Compositor& out, const PixelRows& target, const std::vector<PointF>& polygon, FillRule rule,
              int opacity);

  // The spans of the last polygon filled through the cells, kept so that the same polygon filled
  // again (a pie whose slices wind round the same rim points, in colour after colour) is only
  // composited again. The spans depend on nothing but the corners, the rule, the opacity and
  // the image's size, so those are what tell whether they still hold.
  struct Recorded {
    int y, x0, x1;
    std::uint32_t coverage;
    std::ptrdiff_t covers;  // where its coverages start in coverBytes, or -1 for one level
  };
  struct SpanRecord {
    std::vector<PointF> polygon;
    FillRule rule = FillRule::NonZero;
    int opacity = 0, width = 0, height = 0;
    bool complete = false;    // false while recording
    bool outgrew = false;     // the spans would not fit their budget: not kept
    std::vector<Recorded> spans;
    std::vector<std::uint8_t> coverBytes;
  };
  SpanRecord last_;
  bool recording_ = false;
  std::uint64_t cellsResolved_ = 0;

  // The band of rows being filled and its cells, as offsets from the band's top-left pixel.
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, columns_ = 0;
  double minY_ = 0, maxY_ = 0;  // a convex polygon's top and bottom
  std::vector<float> cells_;  // area contributions; every cell is back to 0 between fills
  std::vector<std::uint64_t> touched_;   // per row, a bit for each cell an edge reached
  std::size_t words_ = 0;                // bit words per row
  std::vector<int> rowFirst_, rowLast_;  // cells touched per row (first > last: none)
  std::vector<std::uint8_t> covers_;     // one row's coverages on their way to the compositor
  std::vector<PointF> corners_;          // the polygon's distinct corners
  std::vector<PointF> cut_;              // a far polygon cut to the guard
  raster::TintCache tints_;
};

}  // namespace zp::detail
