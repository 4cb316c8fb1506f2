#pragma once
// Checks that a timed picture shows its data, made once per benchmark outside the timing. They
// look at the pixels the user would see, not at what the chart says it drew.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// A pixel of a value's colour: one with a clear hue. The chart's background, shadows, frame and
// texts are white, greys and black, so only bars, segments, nodes and slices count.
bool Coloured(QRgb pixel);

// The share of the columns of `area` that hold at least one coloured pixel.
double ColouredColumns(const QImage& image, QRect area);

// For each column of `area`, how many rows from `from` the farthest coloured pixel lies in the
// direction `step` (-1 up, +1 down), counting `from` as 1; 0 when there is none.
std::vector<int> ColouredReach(const QImage& image, QRect area, int from, int step);

// The share of the pixels between radius r0 and r1 around `centre` that are coloured.
double ColouredRing(const QImage& image, QPoint centre, double r0, double r1);
// The share of the pixels between radius r0 and r1 around `centre` that `counts` accepts.
double RingShare(const QImage& image, QPoint centre, double r0, double r1, const std::function<bool(QRgb)>& counts);

// The share of 8 x 8 blocks whose mean colour differs between the two pictures by more than 24
// of 255 in a channel: drawings of the same calls by two smoothing rasterizers differ in edge
// pixels, which this forgives, but a shape drawn in one and missing in the other shows.
double DifferingBlocks(const QImage& a, const QImage& b);

// Empty when the picture holds the data; otherwise what is wrong, for SkipWithError.
// The evidence lists every measure taken, so a pass shows its margin too.
struct Check {
  std::string failure, evidence;
  void Require(bool ok, const std::string& what) {
    if (!ok && failure.empty()) failure = what;
  }
  void Note(const std::string& measure) { evidence += (evidence.empty() ? "" : ", ") + measure; }
};

// A share as a whole percentage.
std::string Percent(double share);

}  // namespace bench
