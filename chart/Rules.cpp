#include <cmath>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

void Zentaplot::drawRules(zp::Graphics& g) {
  if (rules < 1 || (max == 0 && min == 0)) return;
  const Double range = max - min;
  Double step = Max(max, Abs(min)) * 0.2;
  // An infinite end or step has no row for any rule. Finite ends may lie further apart than
  // Double reaches; their rows are still had from their share of the range.
  if (!std::isfinite(max) || !std::isfinite(min) || !std::isfinite(step)) return;

  const String pattern = range < 5 ? "-#.##" : "-###";
  // Margins, sizes and yzero may hold any Integer: the sums below saturate.
  const Integer ruleLeft = SaturatingAdd(marginLeft, leftLegendOffset());
  const Integer ruleWidth =
      rules == RuleStyle::ticks ? CInt(static_cast<Double>(chartWidth) * 0.03) : SaturatingSub(chartWidth, 1);

  g.ForeColor = titleColor;
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;

  if (step > 10) {
    // Keep one significant digit: 24 becomes 20, 96 becomes 100.
    Integer digits = Len(Str(CInt(Round(step))));
    Integer p = CInt(std::pow(10.0, static_cast<Double>(digits - 1)));
    step = Round(step / static_cast<Double>(p)) * static_cast<Double>(p);
  }
  (logLine() << " :: nGridStep=" << Str(step) << "; nRuleLeft=" << ruleLeft << "; ruleWidth=" << ruleWidth).Write();
  // An empty range has no scale to place a rule by, and a step of 0 would mark the same row
  // for ever: neither gets a rule, but the zero line still stands where yzero was left.
  if (range != 0 && step > 0) {
    auto rule = [&](Double v, Double y) {
      Integer row = CInt(y);
      g.DrawLine(ruleLeft, row, SaturatingSub(SaturatingAdd(ruleLeft, ruleWidth), 1), row);
      g.DrawString(Format(v, pattern), SaturatingAdd(ruleLeft, 1), CInt(y - 1), chartWidth, false);
    };
    const Double height = static_cast<Double>(chartHeight);

    for (Double v = 0;;) {
      if (v > max) break;
      v += step;
      Double y = static_cast<Double>(yzero) - height * ShareOfRange(v, max, min);
      if (y < static_cast<Double>(marginTop)) break;
      rule(v, y);
    }
    for (Double v = 0;;) {
      if (v < min) break;
      v -= step;
      Double y = static_cast<Double>(yzero) + height * ShareOfRange(Abs(v), max, min);
      if (y > static_cast<Double>(SaturatingSub(g.Height(), marginBottom))) break;
      rule(v, y);
    }
  }

  if (yzero < chartHeight) {
    g.ForeColor = RGB(0, 0, 0);
    g.DrawLine(ruleLeft, yzero, SaturatingSub(chartWidth, 1), yzero);
    g.DrawString("0", SaturatingAdd(ruleLeft, 1), SaturatingSub(yzero, 1), chartWidth, false);
  }
}

}  // namespace zp
