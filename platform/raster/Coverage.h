#pragma once
// Private to the platform: smoothed filling of polygons straight into a 32-bit image.
//
// A chart draws a great many small shapes (a line chart two per segment, a pie one per slice),
// and the general raster engine spends far more on setting each one up than on its pixels.
// This filler computes each pixel's exact covered area (signed area accumulated per cell, then
// summed along the row, as font rasterizers do) and blends one colour over the pixel with that
// coverage. Its cost follows the shape's size, never the image's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zp::detail {

struct PointF {
  double x = 0, y = 0;
};

// Where the filler writes: rows of 32-bit pixels, 0xAARRGGBB in native byte order.
struct PixelRows {
  unsigned char* bits = nullptr;
  std::ptrdiff_t stride = 0;  // bytes from one row to the next
  int width = 0, height = 0;
  bool premultiplied = true;  // false: colour channels are not scaled by the pixel's alpha
};

// How overlapping parts of a polygon count: odd-even leaves the parts covered twice empty (the
// raster engine's default for polygons); non-zero fills them.
enum class FillRule { OddEven, NonZero };

class CoverageFiller {
 public:
  // Fills the closed polygon (device pixels; pixel (i, j) spans [i, i + 1] x [j, j + 1]) with
  // rgb (0xRRGGBB) at opacity 0-255, blended source-over.
  void Fill(const PixelRows& target, const std::vector<PointF>& polygon, FillRule rule, std::uint32_t rgb,
            int opacity = 255);

 private:
  void FillConvex(const PixelRows& target, const std::vector<PointF>& polygon, int top, int bottom,
                  std::uint32_t rgb, int opacity);
  int Run(const PixelRows& target, double xa, double slopeA, double xb, double slopeB, int y, int end,
          const std::uint32_t* times);
  const std::uint32_t* Multiples(std::uint32_t source);
  void AddEdge(PointF a, PointF b);
  void AddClippedEdge(PointF a, PointF b);
  void Resolve(const PixelRows& target, FillRule rule, std::uint32_t rgb, int opacity);

  // The band of rows being filled and its cells, as offsets from the band's top-left pixel.
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, columns_ = 0;
  std::vector<float> cells_;  // area contributions; every cell is back to 0 between fills
  std::vector<int> rowFirst_, rowLast_;  // cells touched per row (first > last: none)
  std::vector<PointF> corners_;          // a convex polygon's distinct corners
  struct Multiple {
    bool filled = false;
    std::uint32_t source = 0;
    std::array<std::uint32_t, 256> times{};
  };
  std::array<Multiple, 2> multiples_;
  std::size_t nextMultiple_ = 0;
};

// The outline of the ellipse inscribed in the box, as a polygon fine enough that no point of it
// strays a hundredth of a pixel from the true curve.
void EllipseOutline(double x, double y, double w, double h, std::vector<PointF>& out);

// The pixels a pw x ph pen covers when its top-left corner runs from a to b: the convex hull
// of the pen's corners at both ends.
void SweptPenOutline(PointF a, PointF b, double pw, double ph, std::vector<PointF>& out);

}  // namespace zp::detail
