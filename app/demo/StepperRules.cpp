/*
 * Holds the stepper table and works out the ceiling an up step keeps to. RuleFor picks a row by
 * the stepper's position in its enumeration, so the rows must stay in enumeration order. UpCeiling
 * returns either no ceiling, the row's fixed one, or a span read from the chart's current size and
 * opposite margin.
 */
#include "app/demo/StepperRules.h"

#include <array>

#include "platform/Text.h"

namespace zp::demo {

namespace {
using Z = Zentaplot;
// Null member pointer for rows with no opposite margin; UpCeiling dereferences opposite only for
// the span kinds.
constexpr Integer Z::*none = nullptr;

// In the order of the Stepper enumeration.
const std::array<StepperRule, 11> rules{{
    {&Z::labelTextSize, 1, CeilingKind::None, 0, none, StepRefresh::FontInfo},
    {&Z::titleTextSize, 1, CeilingKind::None, 0, none, StepRefresh::FontInfo},
    {&Z::marginTop, 0, CeilingKind::HeightSpan, 0, &Z::marginBottom, StepRefresh::Margins},
    {&Z::marginLeft, 0, CeilingKind::WidthSpan, 0, &Z::marginRight, StepRefresh::Margins},
    {&Z::marginBottom, 0, CeilingKind::HeightSpan, 0, &Z::marginTop, StepRefresh::Margins},
    {&Z::marginRight, 0, CeilingKind::WidthSpan, 0, &Z::marginLeft, StepRefresh::Margins},
    {&Z::legendNodeSize, 2, CeilingKind::Fixed, 20, none, StepRefresh::LegendValues},
    {&Z::legendPadding, 1, CeilingKind::Fixed, 20, none, StepRefresh::LegendValues},
    {&Z::legendLineSpacing, 1, CeilingKind::Fixed, 20, none, StepRefresh::LegendValues},
    {&Z::legendTextSize, 1, CeilingKind::Fixed, 20, none, StepRefresh::LegendValues},
    {&Z::legendLocation, 1, CeilingKind::Fixed, 4, none, StepRefresh::LegendValues},
}};
}  // namespace

// at() throws std::out_of_range rather than reading past the eleven rows.
const StepperRule& RuleFor(Stepper stepper) { return rules.at(static_cast<std::size_t>(stepper)); }

std::optional<Integer> UpCeiling(const StepperRule& rule, const Zentaplot& chart) {
  switch (rule.ceilingKind) {
    case CeilingKind::None:
      return std::nullopt;
    case CeilingKind::Fixed:
      return rule.fixedCeiling;
    case CeilingKind::HeightSpan:
    case CeilingKind::WidthSpan: {
      Integer size = rule.ceilingKind == CeilingKind::HeightSpan ? chart.Height() : chart.Width();
      Integer span = 0;
      // An overflowing subtraction saturates toward the sign of the size. With a height of 300 and
      // an opposite margin of 40, the span is 260 and the ceiling 259. With an opposite margin of
      // 300, the ceiling of -1 falls below floor 0 and becomes 0.
      if (__builtin_sub_overflow(size, chart.*rule.opposite, &span)) span = size < 0 ? INT64_MIN : INT64_MAX;
      Integer ceiling = SaturatingAdd(span, -1);
      return ceiling < rule.floor ? rule.floor : ceiling;
    }
  }
  return std::nullopt;
}

}  // namespace zp::demo
