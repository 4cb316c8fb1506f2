#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// What a step of the value range's padding or rounding made of an end, from finite operands:
// where values near the ends of Double's range carry it past them, it stops at the largest
// Double of its sign, so the range keeps finite ends wherever the values have them.
Double KeptFinite(Double stepped, Double end, Double by = 0) {
  if (std::isinf(stepped) && std::isfinite(end) && std::isfinite(by))
    return std::copysign(std::numeric_limits<Double>::max(), stepped);
  return stepped;
}

}  // namespace

Integer Zentaplot::leftLegendOffset() const {
  return legendShow && legendLocation == LegendLocation::left ? legendWidth : 0;
}

Integer Zentaplot::valueHeight(Double value) const {
  Double range = max - min;
  if (range == 0) return 0;
  return CInt(static_cast<Double>(chartHeight) * ShareOfRange(Abs(value), max, min));
}

// Margins, legend sizes and yzero are plain fields that may hold any Integer, so every sum of
// them here saturates.
void Zentaplot::calcChartScale(zp::Graphics& g) {
  chartWidth = SaturatingSub(SaturatingSub(g.Width(), marginLeft), marginRight);
  chartHeight = SaturatingSub(SaturatingSub(g.Height(), marginTop), marginBottom);
  if (legendShow) {
    if (legendLocation == LegendLocation::bottom || legendLocation == LegendLocation::top) {
      chartHeight = SaturatingSub(chartHeight, legendHeight);
      if (chartHeight < 10) chartHeight = 10;
    } else {
      chartWidth = SaturatingSub(chartWidth, legendWidth);
      if (chartWidth < 10) chartWidth = 10;
    }
  }

  Integer titleLines = CountFields(title, Chr(13));
  auto pixelsPerUnit = [&] {
    // Nothing reads this figure; it must merely not divide by an empty range.
    Double range = max - min;
    if (range == 0) return 0.0;
    return ShareOfRange(static_cast<Double>(chartHeight) -
                            static_cast<Double>(titleLines + 1) * static_cast<Double>(g.TextHeight()) - 2,
                        max, min);
  };

  if (autoScale) {
    SeriesReading values(*this);
    Double hi = 0, lo = 0;
    for (Integer i = 1; i <= values->Ubound(); ++i) {
      const SeriesView s = (*values)(i);
      valueCount = s.Count();
      if (chartType == ChartType::stackedBar) {
        // Stacks draw each value with its fraction cut off; the range follows what is drawn.
        Integer positive = 0, negative = 0;
        for (Double v : s.Values()) {
          if (v > 0) {
            positive = CInt(static_cast<Double>(positive) + v);
          } else {
            negative = CInt(static_cast<Double>(negative) + v);
          }
        }
        hi = Max(hi, static_cast<Double>(positive));
        lo = Min(lo, static_cast<Double>(negative));
      } else {
        for (Double v : s.Values()) {
          hi = Max(hi, v);
          lo = Min(lo, v);
        }
      }
    }
    const Double pad = RangeOverflows(hi, lo) ? hi * 0.1 - lo * 0.1 : (hi - lo) * 0.1;
    hi = KeptFinite(hi + pad, hi, pad);
    if (lo < 0) lo = KeptFinite(lo - pad, lo, pad);
    if (hi > 5) {
      hi = KeptFinite(Ceil(hi / 10) * 10, hi);
      lo = KeptFinite(Floor(lo / 10) * 10, lo);
    } else {
      hi = Ceil(hi);
      lo = Floor(lo);
    }
    min = lo;
    max = hi;
    // Describes the range just stored, the one this drawing shows.
    yscale = pixelsPerUnit();
    const Double parts = max == Abs(min) ? 5 : 6;
    interval = RangeOverflows(max, min) ? max / parts - min / parts : (max - min) / parts;
  } else {
    yscale = pixelsPerUnit();
  }

  if (max != min) {
    yzero = CInt(static_cast<Double>(chartHeight) * ShareOfRange(max, max, min) + static_cast<Double>(marginTop));
    (logLine() << " :: yZero: " << yzero).Write();
  }
}

Integer Zentaplot::labelLocationTop(Double value, Integer top, Integer bottom, Integer textHeight) {
  if (chartType != ChartType::bar && chartType != ChartType::stackedBar) return 0;
  switch (labelValueLocation) {
    case LabelValueLocation::top: return value > 0 ? SaturatingAdd(top, textHeight) : SaturatingSub(bottom, 2);
    case LabelValueLocation::bottom: return value > 0 ? SaturatingSub(bottom, 2) : SaturatingAdd(top, textHeight);
    case LabelValueLocation::center: {
      Integer middle =
          CInt(Round(static_cast<Double>(bottom) - Abs(static_cast<Double>(bottom) - static_cast<Double>(top)) / 2));
      return CInt(static_cast<Double>(middle) + Round(static_cast<Double>(textHeight) / 2));
    }
    default: return 0;
  }
}

Integer Zentaplot::getSeriesLabelLocation(zp::Graphics& g) {
  Integer th = g.TextHeight();
  Integer y = 0;
  switch (labelSeriesLocation) {
    case SeriesLabelLocation::plotTop: y = SaturatingAdd(marginTop, th); break;
    case SeriesLabelLocation::aboveZero: y = SaturatingSub(yzero, th); break;
    case SeriesLabelLocation::belowZero: y = SaturatingAdd(yzero, th); break;
    case SeriesLabelLocation::plotBottom: y = SaturatingSub(SaturatingAdd(marginTop, chartHeight), th); break;
    default: y = SaturatingAdd(th, 1); break;
  }
  return std::min(y, SaturatingAdd(marginTop, chartHeight));
}

}  // namespace zp
