#include "chart/Zentaplot.h"
#include "platform/Picture.h"
#include "platform/Text.h"

namespace zp {

namespace {

// Runs each(entry) for every entry of the legend's comma list, as SplitFields lists them (none
// for the empty text), without building the list: a legend may name a million value indexes,
// and the list alone would take more memory than their values.
template <class Each>
void ForEachEntry(std::string_view list, Each each) {
  if (list.empty()) return;
  for (std::size_t start = 0;;) {
    const std::size_t end = list.find(',', start);
    each(list.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace

void Zentaplot::calcLegendScale() {
  // Measured on a scratch picture, not on the target, so the legend has one size whatever the
  // chart is drawn on.
  Picture scratch(Width(), Height(), 32);
  auto& g = Deref(scratch.Graphics());
  if (!autoScaleLegend) {
    Log(" :: autoScaleLegend is set to FALSE so not calculating legend size.");
    return;
  }
  g.TextSize = static_cast<Double>(legendTextSize);
  if (cLegendValues.empty()) {
    Log(" :: there are not any legend values so not calculating legend size.");
    return;
  }
  Double widest = 0;
  std::size_t entries = 0;
  std::string_view last;
  ForEachEntry(cLegendValues, [&](std::string_view entry) {
    widest = Max(widest, g.StringWidth(String(entry)));
    ++entries;
    last = entry;
  });

  // The last entry alone gives the row height.
  legendTextHeight = g.StringHeight(String(last), Width());
  legendTextHeight = CInt(Max(static_cast<Double>(legendTextHeight), static_cast<Double>(legendNodeSize)));
  // The sizes are plain fields that may hold any Integer: sum them as reals, and let CInt
  // saturate what no Integer can hold.
  const Double lP = static_cast<Double>(legendPadding);
  legendWidth = CInt(lP + static_cast<Double>(legendNodeSize) + static_cast<Double>(legendLineSpacing) + widest + lP);
  legendHeight = CInt(lP +
                      static_cast<Double>(entries) *
                          (static_cast<Double>(legendTextHeight) + static_cast<Double>(legendLineSpacing)) +
                      lP);
  (logLine() << " :: Legend Info: legendTextHeight=" << legendTextHeight << "; legendWidth=" << legendWidth
             << "; legendHeight=" << legendHeight << "; legendNodeSize=" << legendNodeSize)
      .Write();
}

void Zentaplot::drawLegend() { drawLegend(Deref(Graphics())); }

void Zentaplot::drawLegend(zp::Graphics& g) {
  g.ForeColor = titleColor;
  g.TextSize = static_cast<Double>(legendTextSize);
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;

  Integer x = legendLocation == LegendLocation::left ? 1 : SaturatingSub(chartWidth, 1);
  Integer top = CInt(static_cast<Double>(chartHeight) / 2 - static_cast<Double>(legendHeight) / 2);
  if (x < 0) x = 0;
  if (x > g.Width()) x = g.Width() - 10;
  if (top < 0) top = 0;
  if (top > g.Height()) top = g.Height() - 10;

  const Integer lP = legendPadding, lN = legendNodeSize, lS = legendLineSpacing, lT = legendTextHeight;
  const Integer s = shadowSize;
  // The sizes may hold any Integer: every position below saturates.
  auto add = [](Integer a, Integer b) { return SaturatingAdd(a, b); };
  const Integer nodeLeft = add(x, lP);
  const Integer textLeft = add(add(add(nodeLeft, lN), s), lS);
  const Integer rowStep = add(lS, lT);
  Integer rowTop = add(top, lP);
  Integer i = 1;
  ForEachEntry(cLegendValues, [&](std::string_view entry) {
    Color c = getPaletteColor(i);
    Integer squareTop = CInt(static_cast<Double>(rowTop) + static_cast<Double>(lT) / 2 - static_cast<Double>(lN) / 2);
    g.ForeColor = shadowColor;
    g.FillRect(add(nodeLeft, s), add(squareTop, s), lN, lN);
    g.ForeColor = c;
    g.FillRect(nodeLeft, squareTop, lN, lN);
    g.ForeColor = labelColor;
    g.DrawString(String(entry), textLeft, add(rowTop, lT), legendWidth, false);
    rowTop = add(rowTop, rowStep);
    ++i;
  });

  if (legendBorder) {
    g.ForeColor = legendBorderColor;
    g.DrawRect(x, top, legendWidth, legendHeight);
  }
}

}  // namespace zp
