#pragma once
// Private to the platform: the outlines the shapes are filled as, in device pixels, and their
// cut to a box around the image, so that far coordinates reach the filler or the painter only
// as what lies near the image.
#include <vector>

namespace zp::detail {

struct PointF {
  double x = 0, y = 0;
};

struct BoxF {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Whether the corners, repeated ones left out, make a convex polygon that winds round once.
bool Convex(const std::vector<PointF>& corners);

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

}  // namespace zp::detail
