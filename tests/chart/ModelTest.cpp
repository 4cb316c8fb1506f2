/*
 * Checks the chart's data model without drawing anything: the values a new chart holds, what
 * Event_Open and resetChart replace, how series, captions, legend entries and value labels are
 * stored, and the property registry. A subclass opens up the protected members so the tests can
 * read them. Event_Open must run before anything that uses valueLabels, since a new chart holds no
 * list until then.
 */
#include <gtest/gtest.h>

#include "chart/Zentaplot.h"
#include "support/Capture.h"

using namespace zp;

namespace {
// Reaches the members that only the chart's own operations use.
class OpenChart : public Zentaplot {
 public:
  using Zentaplot::addValueLabel;
  using Zentaplot::legendLineHeight;
  using Zentaplot::legendTextHeight;
  using Zentaplot::Palette;
};
}  // namespace

// Before Event_Open a chart keeps its declared defaults, with no value-label list and no palettes.
TEST(ChartCreation, HoldsTheCreationValues) {
  OpenChart z;
  EXPECT_FALSE(z.autoScale);
  EXPECT_TRUE(z.autoScaleLegend);
  EXPECT_EQ(z.title, "Zentaplot Title");
  EXPECT_EQ(z.bgcolor, 0x000000u);
  EXPECT_EQ(z.chartColor, 0x000000u);
  EXPECT_EQ(z.titleColor, 0x000000u);
  EXPECT_EQ(z.shadowColor, 0xDDDDDDu);
  EXPECT_EQ(z.labelColor, 0x333333u);
  EXPECT_EQ(z.chartLineWidth, 1);
  EXPECT_EQ(z.chartHeight, 100);
  EXPECT_EQ(z.chartWidth, 100);
  EXPECT_DOUBLE_EQ(z.interval, 1.0);
  EXPECT_EQ(z.rules, 0);
  EXPECT_EQ(z.marginTop, 25);
  EXPECT_EQ(z.marginLeft, 2);
  EXPECT_DOUBLE_EQ(z.max, 99999.0);
  EXPECT_DOUBLE_EQ(z.min, 100.0);
  EXPECT_EQ(z.legendTextHeight, 10);
  EXPECT_EQ(z.legendLineHeight, 10);
  EXPECT_EQ(z.legendWidth, 20);
  EXPECT_EQ(z.legendHeight, 20);
  EXPECT_EQ(z.seriesValueLocation, 2);
  EXPECT_EQ(z.titleFont, "Helvetica");
  EXPECT_EQ(z.titleTextSize, 16);
  EXPECT_EQ(z.valueCount, 0);
  EXPECT_EQ(z.valueLabels, nullptr);
  EXPECT_EQ(z.PaletteList, nullptr);
  EXPECT_EQ(z.Palette, nullptr);
  EXPECT_EQ(z.pageSetup, nullptr);
  EXPECT_EQ(z.series.Ubound(), 0);
  EXPECT_EQ(z.captions.Ubound(), 0);
  EXPECT_EQ(z.series(0), "");
}

// Opening logs one line prefixed with the chart's Name, replaces the defaults with the working
// style, makes an empty label list and six palettes, and leaves both Palette and nPalette
// untouched.
TEST(ChartOpen, WritesOneLineBuildsPalettesAndResets) {
  test::LogCapture log;
  OpenChart z;
  z.Name = "ZT";
  z.nPalette = 3;
  z.Event_Open();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "ZT :: ===== Zentaplot Start =====");
  EXPECT_EQ(z.title, "");
  EXPECT_TRUE(z.autoScale);
  EXPECT_EQ(z.bgcolor, 0xFFFFFFu);
  EXPECT_EQ(z.chartColor, 0x808080u);
  EXPECT_EQ(z.shadowColor, 0x323232u);
  EXPECT_EQ(z.titleColor, 0x000000u);
  EXPECT_EQ(z.shadowSize, 1);
  EXPECT_EQ(z.rules, 1);
  EXPECT_EQ(z.chartLineWidth, 2);
  EXPECT_DOUBLE_EQ(z.interval, 5.0);
  ASSERT_NE(z.valueLabels, nullptr);
  EXPECT_TRUE(z.valueLabels->empty());
  ASSERT_NE(z.PaletteList, nullptr);
  EXPECT_EQ(z.PaletteList->size(), 6u);
  EXPECT_EQ(z.Palette, nullptr);
  EXPECT_EQ(z.nPalette, 3);
}

// resetChart restores style only: series, legend entries, chart type, margins and range survive,
// while the title clears and the label list is swapped for a new empty one.
TEST(ChartReset, KeepsDataAndReplacesOnlyTheStyle) {
  test::LogCapture log;
  OpenChart z;
  z.Event_Open();
  z.addSeries("a", "1,2,3,4,5");
  z.addSeries("b", "1");
  z.addSeries("c", "2,2");
  z.addLegend("x,y");
  z.chartType = 3;
  z.marginLeft = 40;
  z.min = -5;
  z.max = 5;
  z.title = "T";
  z.addValueLabel(1, 2, 3);
  auto oldLabels = z.valueLabels;
  // A second reset changes nothing more, so resetting twice is harmless.
  z.resetChart();
  z.resetChart();
  EXPECT_EQ(z.series.Ubound(), 3);
  EXPECT_EQ(z.captions(2), "b");
  EXPECT_EQ(z.cLegendValues, "x,y");
  EXPECT_EQ(z.valueCount, 5);
  EXPECT_EQ(z.chartType, 3);
  EXPECT_EQ(z.marginLeft, 40);
  EXPECT_DOUBLE_EQ(z.min, -5);
  EXPECT_DOUBLE_EQ(z.max, 5);
  EXPECT_EQ(z.title, "");
  EXPECT_NE(z.valueLabels, oldLabels);
  EXPECT_TRUE(z.valueLabels->empty());
}

// series and captions count from 1, and Ubound gives the number stored; index 0 reads as an empty
// string.
TEST(ChartData, AddSeriesClearValuesAndValueCount) {
  OpenChart z;
  z.Event_Open();
  z.addSeries("January", "1,2,3");
  z.addSeries("February", "4,5,6");
  EXPECT_EQ(z.series.Ubound(), 2);
  EXPECT_EQ(z.series(1), "1,2,3");
  EXPECT_EQ(z.series(2), "4,5,6");
  EXPECT_EQ(z.captions(1), "January");
  EXPECT_EQ(z.captions(2), "February");
  EXPECT_EQ(z.valueCount, 3);
  // valueCount keeps the largest field count seen, 3 then 6, and never shrinks.
  z.addSeries("short", "1,2");
  EXPECT_EQ(z.valueCount, 3);
  z.addSeries("long", "1,2,3,4,5,6");
  EXPECT_EQ(z.valueCount, 6);
  // Fields are stored as given, so non-numeric text is only found later when the chart draws.
  z.addSeries("junk", "x,,y");  // stored unchanged
  EXPECT_EQ(z.series(5), "x,,y");

  // Each addLegend replaces the legend entries rather than appending to them.
  z.addLegend("Made,Up,Data");
  z.addLegend("Apples,Bananas,Carrots,Donuts");
  EXPECT_EQ(z.cLegendValues, "Apples,Bananas,Carrots,Donuts");

  // Clearing empties the series, captions, legend and labels and zeroes the legend size, yet
  // valueCount keeps its 6.
  z.clearValues();
  EXPECT_EQ(z.series.Ubound(), 0);
  EXPECT_EQ(z.captions.Ubound(), 0);
  EXPECT_EQ(z.series(0), "");
  EXPECT_EQ(z.cLegendValues, "");
  EXPECT_EQ(z.legendWidth, 0);
  EXPECT_EQ(z.legendHeight, 0);
  EXPECT_TRUE(z.valueLabels->empty());
  EXPECT_EQ(z.valueCount, 6);
  z.addSeries("one", "7");
  EXPECT_EQ(z.valueCount, 6);
  // After clearing, only series(1) exists, so index 2 is out of bounds.
  EXPECT_THROW(z.series(2), OutOfBoundsException);
}

TEST(ChartData, ValueLabelsAppendInOrder) {
  OpenChart z;
  z.Event_Open();
  z.addValueLabel(1, 2, 3);
  z.addValueLabel(12.5, 40, 100);
  ASSERT_EQ(z.valueLabels->size(), 2u);
  const ValueLabel& l = z.valueLabels->back();
  EXPECT_DOUBLE_EQ(l.Value, 12.5);
  EXPECT_EQ(l.PointX, 40);
  EXPECT_EQ(l.PointY, 100);
}

// The registry lists 66 properties from autoScale to yzero, and its lookup accepts BGCOLOR in
// capitals.
TEST(ChartRegistry, DeclaresEveryPropertyByNameAndType) {
  const ClassInfo& info = Zentaplot::StaticClassInfo();
  EXPECT_EQ(info.Properties().size(), 66u);
  EXPECT_EQ(info.Properties().front().name, "autoScale");
  EXPECT_EQ(info.Properties().back().name, "yzero");
  EXPECT_EQ(info.Find("BGCOLOR")->type, PropertyType::Color);
  EXPECT_EQ(info.Find("max")->type, PropertyType::Double);
  EXPECT_EQ(info.Find("series")->type, PropertyType::Object);
  EXPECT_FALSE(info.Find("legendTextHeight")->isPublic);
  // A chart property and an inherited one, both set by name.
  Zentaplot z;
  // Setting by name reaches both the chart's own fields and the inherited Width.
  info.Find("marginTop")->set(z, Integer{10});
  info.Find("shadowColor")->set(z, Color{0});
  info.Find("title")->set(z, String("Hello"));
  info.Find("Width")->set(z, Integer{728});
  EXPECT_EQ(z.marginTop, 10);
  EXPECT_EQ(z.shadowColor, 0u);
  EXPECT_EQ(z.title, "Hello");
  EXPECT_EQ(z.Width(), 728);
}
