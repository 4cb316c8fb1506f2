#pragma once
// The up/down steppers of the main window form one family: each steps one Integer property of
// the chart by 1 and keeps it to its own limit. This table is the only place they differ.
#include <optional>

#include "chart/Zentaplot.h"

namespace zp::demo {

enum class Stepper {
  LabelFontSize,
  TitleFontSize,
  MarginTop,
  MarginLeft,
  MarginBottom,
  MarginRight,
  LegendNodeSize,
  LegendPadding,
  LegendLineSpacing,
  LegendTextSize,
  LegendLocation,
};

// Which read-outs a step rewrites, and how the chart gets redrawn with them.
enum class StepRefresh {
  FontInfo,      // redraws, then the font read-outs
  Margins,       // re-reads the outline box, clears, redraws, then the margin read-outs
  LegendValues,  // the legend read-outs, then a redraw
};

enum class CeilingKind {
  None,
  Fixed,
  HeightSpan,  // the chart control's height less the opposite margin
  WidthSpan,   // the chart control's width less the opposite margin
};

struct StepperRule {
  Integer Zentaplot::*value;
  Integer floor;
  CeilingKind ceilingKind;
  Integer fixedCeiling;           // CeilingKind::Fixed only
  Integer Zentaplot::*opposite;   // the span kinds only
  StepRefresh refresh;
};

const StepperRule& RuleFor(Stepper stepper);

// The ceiling an up step keeps to, read from the chart as it stands now; none for the font
// sizes. A margin may come up to one pixel short of its opposite margin, so the plot never
// collapses; when the opposite margin alone fills the control, the ceiling is the floor, so a
// margin never turns negative.
std::optional<Integer> UpCeiling(const StepperRule& rule, const Zentaplot& chart);

}  // namespace zp::demo
