#pragma once
// Private to the platform: the outlines the shapes are filled as, in device pixels, and their
// cut to a box around the image, so that far coordinates reach the filler or the painter only
// as what lies near the image.
#include <vector>

namespace zp::raster {

struct PointF {
  double x = 0, y = 0;
};

struct BoxF {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The box margin pixels around an image of this size.
inline BoxF Around(double width, double height, double margin) {
  return {-margin, -margin, width + margin, height + margin};
}

inline int ConvexSign(double v) { return (v > 0) - (v < 0); }

// Whether the corners, repeated ones left out, make a convex polygon: every turn the same way,
// no edge doubling back on the one before (a turn of zero that hides a spike), and the outline
// going down once and up once, so that it winds round exactly once.
inline bool Convex(const std::vector<PointF>& corners) {
  const std::size_t n = corners.size();
  if (n < 3) return false;
  int turn = 0, ySign = 0, yChanges = 0;
  // The corner after i, without a division: a line chart asks this of millions of outlines.
  auto after = [n](std::size_t i) { return i + 1 == n ? 0 : i + 1; };
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = after(i);
    const PointF a = corners[i], b = corners[j], c = corners[after(j)];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int t = ConvexSign(cross);
    if (t == 0 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) < 0) return false;
    if (t != 0) {
      if (turn != 0 && t != turn) return false;
      turn = t;
    }
    const int dy = ConvexSign(b.y - a.y);
    if (dy != 0) {
      if (ySign != 0 && dy != ySign) ++yChanges;
      ySign = dy;
    }
  }
  // The count above misses the change between the last and the first edge going up or down.
  for (std::size_t i = 0; i < n; ++i) {
    const int dy = ConvexSign(corners[after(i)].y - corners[i].y);
    if (dy != 0) {
      if (dy != ySign) ++yChanges;
      break;
    }
  }
  return turn != 0 && yChanges <= 2;
}

// The outline of the ellipse inscribed in the box, as a polygon fine enough that no point of it
// strays a hundredth of a pixel from the true curve.
void EllipseOutline(double x, double y, double w, double h, std::vector<PointF>& out);

// The same ellipse's part inside the guard box, as fine, however large the ellipse is.
void EllipseOutlineIn(const BoxF& guard, double x, double y, double w, double h, std::vector<PointF>& out);

// The pixels a pw x ph pen covers when its top-left corner runs from a to b: the convex hull
// of the pen's corners at both ends.
void SweptPenOutline(PointF a, PointF b, double pw, double ph, std::vector<PointF>& out);

// Cuts the segment from (x1, y1) to (x2, y2) to the box, in long double, where every Integer is
// exact; false when none of it lies in the box.
bool CutSegment(long double& x1, long double& y1, long double& x2, long double& y2, const BoxF& box);

// Cuts the polygon to the box, in long double, when any corner lies outside it. Inside the box
// every point keeps its winding number, so either fill rule fills the same pixels there.
void CutToBox(std::vector<PointF>& polygon, const BoxF& box);

}  // namespace zp::raster
