/*
 * Sets up a chart's lifetime and data. The Open event logs, calls LoadPaletteValues and then
 * resetChart, which restores the default colours, scaling and rules and starts an empty
 * value-label list. addSeries appends one comma-list text and its caption, so caption k always
 * belongs to series k; clearValues empties both along with the legend. addValueLabel collects
 * labels in the shared list, and drawValueLabels empties that list again. StaticClassInfo gives
 * the properties a caller reads or sets by name: each one is bound to a field or named as an
 * object, under Canvas's class info.
 */
#include "chart/Zentaplot.h"

#include "platform/System.h"
#include "platform/Text.h"

namespace zp {

Zentaplot::Zentaplot() = default;
Zentaplot::~Zentaplot() = default;

void Zentaplot::Log(std::string_view message) const { (logLine() << message).Write(); }

// The order is fixed: the log line comes first, then the palette values, then the defaults. A
// chart drawn before this step has no label list yet, and addValueLabel covers that case.
void Zentaplot::Event_Open() {
  Log(" :: ===== Zentaplot Start =====");
  LoadPaletteValues();
  resetChart();
}

// Only these fields return to their defaults: margins, series, captions and the legend keep what
// they hold. Replacing the shared label list leaves the old list, with its labels, to any other
// holder of it.
void Zentaplot::resetChart() {
  title = "";
  autoScale = true;
  bgcolor = RGB(255, 255, 255);
  chartColor = RGB(128, 128, 128);
  shadowColor = RGB(50, 50, 50);
  titleColor = RGB(0, 0, 0);
  shadowSize = 1;
  rules = 1;
  chartLineWidth = 2;
  interval = 5.0;
  valueLabels = std::make_shared<ValueLabelList>();
}

// valueCount only grows, to the field count of the longest series added. For example, lists of 3,
// 5 and then 2 values leave it at 5, and an empty text adds 0. The auto-scaling branch of
// calcChartScale later overwrites it with the last series' count.
void Zentaplot::addSeries(const String& caption, const String& values) {
  Integer n = CountFields(values, ",");
  // The comparison goes through Double and CInt, so the result saturates rather than overflowing.
  valueCount = CInt(Max(static_cast<Double>(valueCount), static_cast<Double>(n)));
  series.Append(values);
  captions.Append(caption);
}

void Zentaplot::addLegend(const String& s) { cLegendValues = s; }

void Zentaplot::addValueLabel(Double value, Integer x, Integer y) {
  // Before the Open step there is no list yet; start one rather than lose the label.
  if (!valueLabels) valueLabels = std::make_shared<ValueLabelList>();
  valueLabels->push_back(ValueLabel{value, x, y});
}

// valueCount, max, min and the scale are not reset. After clearing, addSeries therefore keeps the
// larger of the old valueCount and the new series' count.
void Zentaplot::clearValues() {
  captions.Clear();
  series.Clear();
  cLegendValues = "";
  legendWidth = 0;
  legendHeight = 0;
  // A new list is started rather than the old one being emptied, so a drawing that still holds the
  // old list keeps its labels.
  valueLabels = std::make_shared<ValueLabelList>();
}

const ClassInfo& Zentaplot::StaticClassInfo() {
  using Z = Zentaplot;
  using T = PropertyType;
  // The function-local static is built once, on the first call, and the language makes that
  // construction thread-safe. Every later call returns the same object. ObjectProperty entries
  // name members that have no field binding.
  static const ClassInfo info(
      "Zentaplot", &Canvas::StaticClassInfo(),
      {
          FieldProperty("autoScale", T::Boolean, &Z::autoScale),
          FieldProperty("autoScaleLegend", T::Boolean, &Z::autoScaleLegend),
          FieldProperty("autoScaleRules", T::Boolean, &Z::autoScaleRules),
          FieldProperty("bgcolor", T::Color, &Z::bgcolor),
          ObjectProperty("captions"),
          FieldProperty("chartColor", T::Color, &Z::chartColor),
          FieldProperty("chartHeight", T::Integer, &Z::chartHeight),
          FieldProperty("chartLineWidth", T::Integer, &Z::chartLineWidth),
          FieldProperty("chartType", T::Integer, &Z::chartType),
          FieldProperty("chartWidth", T::Integer, &Z::chartWidth),
          FieldProperty("cLegendValues", T::String, &Z::cLegendValues),
          FieldProperty("interval", T::Double, &Z::interval),
          FieldProperty("labelColor", T::Color, &Z::labelColor),
          FieldProperty("labelSeries", T::Boolean, &Z::labelSeries),
          FieldProperty("labelSeriesLocation", T::Integer, &Z::labelSeriesLocation),
          FieldProperty("labelShadow", T::Boolean, &Z::labelShadow),
          FieldProperty("labelTextSize", T::Integer, &Z::labelTextSize),
          FieldProperty("labelValueLocation", T::Integer, &Z::labelValueLocation),
          FieldProperty("labelValues", T::Boolean, &Z::labelValues),
          FieldProperty("legendBorder", T::Boolean, &Z::legendBorder),
          FieldProperty("legendBorderColor", T::Color, &Z::legendBorderColor),
          FieldProperty("legendHeight", T::Integer, &Z::legendHeight),
          FieldProperty("legendLineHeight", T::Integer, &Z::legendLineHeight, false),
          FieldProperty("legendLineSpacing", T::Integer, &Z::legendLineSpacing),
          FieldProperty("legendLocation", T::Integer, &Z::legendLocation),
          FieldProperty("legendNodeSize", T::Integer, &Z::legendNodeSize),
          FieldProperty("legendPadding", T::Integer, &Z::legendPadding),
          FieldProperty("legendShow", T::Boolean, &Z::legendShow),
          FieldProperty("legendTextHeight", T::Integer, &Z::legendTextHeight, false),
          FieldProperty("legendTextSize", T::Integer, &Z::legendTextSize),
          FieldProperty("legendWidth", T::Integer, &Z::legendWidth),
          FieldProperty("lineColor", T::Color, &Z::lineColor),
          FieldProperty("marginBottom", T::Integer, &Z::marginBottom),
          FieldProperty("marginLeft", T::Integer, &Z::marginLeft),
          FieldProperty("marginRight", T::Integer, &Z::marginRight),
          FieldProperty("marginTop", T::Integer, &Z::marginTop),
          FieldProperty("max", T::Double, &Z::max),
          FieldProperty("min", T::Double, &Z::min),
          FieldProperty("nodeSize", T::Integer, &Z::nodeSize),
          FieldProperty("nPalette", T::Integer, &Z::nPalette),
          ObjectProperty("pageSetup"),
          ObjectProperty("Palette", false),
          ObjectProperty("PaletteBerry", false),
          ObjectProperty("PaletteBright", false),
          ObjectProperty("PaletteBrightPastel", false),
          ObjectProperty("PaletteChocolate", false),
          ObjectProperty("PaletteEarthTones", false),
          ObjectProperty("PaletteGrayScale", false),
          ObjectProperty("PaletteList"),
          FieldProperty("rules", T::Integer, &Z::rules),
          ObjectProperty("series"),
          FieldProperty("seriesValueLocation", T::Integer, &Z::seriesValueLocation),
          FieldProperty("seriesValues", T::Boolean, &Z::seriesValues),
          FieldProperty("shadowColor", T::Color, &Z::shadowColor),
          FieldProperty("shadowSize", T::Integer, &Z::shadowSize),
          FieldProperty("showMargins", T::Boolean, &Z::showMargins),
          FieldProperty("showZeroValues", T::Boolean, &Z::showZeroValues),
          FieldProperty("title", T::String, &Z::title),
          FieldProperty("titleColor", T::Color, &Z::titleColor),
          FieldProperty("titleFont", T::String, &Z::titleFont),
          FieldProperty("titleTextSize", T::Integer, &Z::titleTextSize),
          FieldProperty("useColoredValues", T::Boolean, &Z::useColoredValues),
          FieldProperty("valueCount", T::Integer, &Z::valueCount),
          ObjectProperty("valueLabels"),
          FieldProperty("yscale", T::Double, &Z::yscale),
          FieldProperty("yzero", T::Integer, &Z::yzero),
      });
  return info;
}

}  // namespace zp
