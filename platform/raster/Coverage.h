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

namespace zp::raster {

// How overlapping parts of a polygon count: odd-even leaves the parts covered twice empty (the
// raster engine's default for polygons); non-zero fills them.
enum class FillRule { OddEven, NonZero };

// How far beyond the image corners reach the cells as they are: the filler cuts a polygon reaching
// further to this first, so that the cells' doubles stay exact to far below a pixel. Lines and
// ovals reaching further are cut by their callers, for the same reason.
inline constexpr int kGuard = 1 << 24;

// The rows a fill works on and the columns a shape can touch on the image: the cells hold them as
// offsets from the band's top-left pixel. Made once a fill, then narrowed to each band of rows a
// large shape is filled in, or to one row of a convex one.
struct Band {
  int left = 0, right = 0, top = 0, bottom = 0;
  int columns = 0;        // cells per row: one past the right, where a clamped edge may land
  std::size_t words = 0;  // the touched cells' bit words per row
  Band Rows(int from, int to) const {
    Band b = *this;
    b.top = from, b.bottom = to;
    return b;
  }
};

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

 private:
  struct Side;
  struct EdgePair;
  struct Cells;
  static bool Place(const PixelRows& target, const BoxF& bounds, Band& band);
  // The cells of a band in the buffers, which the caller has grown for it.
  Cells CellsOf(const Band& band);
  void FillConvex(Compositor& out, const Band& band, int opacity);
  int ConvexRow(Compositor& out, Cells& cells, Side& down, Side& up, int y, int bottom, int opacity);
  // Static, as the calls per row of a convex shape are: the cells carry the band and the buffers, so
  // that the arguments all go in registers.
  static int RowsBetween(Compositor& out, const Cells& cells, const EdgePair& start, int end);
  static void SteepRows(Compositor& out, EdgePair& e, int end, int cellA, int cellB);
  static bool CrossingRow(Compositor& out, const Cells& cells, const EdgePair& e);
  static bool PlainRow(Compositor& out, const Band& band, const Side& down, const Side& up, int y, double y0,
                       double y1, int opacity);
  static void CellRow(Compositor& out, Cells& cells, const Side& down, const Side& up, double y1, int opacity);
  void FillCells(Compositor& out, const std::vector<PointF>& polygon, FillRule rule, const Band& band, int opacity);
  double minY_ = 0, maxY_ = 0;  // a convex polygon's top and bottom
  std::vector<float> cells_;  // area contributions; every cell is back to 0 between fills
  std::vector<std::uint64_t> touched_;   // per row, a bit for each cell an edge reached
  std::vector<int> rowFirst_, rowLast_;  // cells touched per row (first > last: none)
  std::vector<std::uint8_t> covers_;     // one row's coverages on their way to the compositor
  std::vector<PointF> corners_;          // the polygon's distinct corners
  std::vector<PointF> cut_;              // a far polygon cut to the guard
  RampCache ramps_;
};

}  // namespace zp::raster
