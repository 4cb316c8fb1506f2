// The main window as it stands when it has opened: placed, titled, its panel filled and its
// read-outs written, and the first example drawn.
#include <QComboBox>
#include <QImage>
#include <set>

#include "DemoWindow.h"
#include "Palettes.h"
#include "platform/detail/CanvasBacking.h"

using namespace zp;
using namespace zp::test;

namespace {

class Opening : public DemoWindowTest {
 protected:
  void SetUp() override {
    // Every random value is the top of its range, so every bar of the first chart is tall.
    random.fallback = [](Integer, Integer high) { return high; };
    DemoWindowTest::SetUp();
  }

  ScriptedRandom random;
};

TEST_F(Opening, PlacesSizesAndTitlesTheWindow) {
  EXPECT_EQ(window->Left(), 50);
  EXPECT_EQ(window->Top(), 50);
  EXPECT_EQ(window->Width(), 768);
  EXPECT_EQ(window->Height(), 638);
  EXPECT_EQ(window->Title(), "Zentaplot - v5.4");
  EXPECT_EQ(RuntimeOpenWindows().size(), 1u);
}

TEST_F(Opening, FillsThePalettePopupWithTheFirstRowSelected) {
  PopupMenu& popup = Deref(window->cboPalette());
  const std::vector<String> names{"Berry", "Bright", "Bright Pastel", "Chocolate", "Earth Tones", "Gray Scale"};
  ASSERT_EQ(popup.ListCount(), 6);
  for (std::size_t r = 0; r < names.size(); ++r) EXPECT_EQ(popup.List(static_cast<Integer>(r)), names[r]);
  EXPECT_EQ(popup.ListIndex(), 0);
  auto* combo = WidgetOf<QComboBox>(popup);
  ASSERT_EQ(combo->count(), 6);
  EXPECT_EQ(combo->currentText(), "Berry");

  // Filling it again gives the same six rows, not twelve.
  window->LoadColorPalettes();
  EXPECT_EQ(popup.ListCount(), 6);
  EXPECT_EQ(popup.ListIndex(), 0);
}

TEST_F(Opening, WritesTheReadOutsAndLeavesTheOthersAtTheirDesignText) {
  struct Caption {
    Ref<Label> label;
    const char* text;
  };
  const std::vector<Caption> captions{
      // What the margins were before any drawing: the plot size is still the chart's initial one.
      {window->lblMarginTop(), "marginTop: 25"},
      {window->lblMarginLeft(), "marginLeft: 0"},
      {window->lblMarginBottom(), "marginBottom: 0"},
      {window->lblMarginRight(), "marginRight: 0"},
      {window->lblChartWidth(), "chartWidth: 100"},
      {window->lblChartHeight(), "chartHeight: 100"},
      {window->lblLegendLocation(), "legendLocation: 1: Right"},
      {window->lblLegendNodeSize(), "legendNodeSize: 4"},
      {window->lblLegendPadding(), "legendPadding: 2"},
      {window->lblLegendLineSpacing(), "legendLineSpacing: 2"},
      {window->lblLegendTextSize(), "legendTextSize: 12"},
      {window->lblTitleTextSize(), "titleTextSize: 16"},
      {window->lblLabelTextSize(), "labelTextSize: 12"},
      {window->lblSeries(), "Series Count:"},
      {window->lblValues(), "Value Count:"},
      {window->lblShadow(), "shadowSize:"},
      {window->lblLineChartNodeSize(), "Line Chart :: nodeSize:"},
      {window->lblSeriesLabelLocation(), "Series Label Loc:"},
      {window->lbllabelValueLocation(), "labelValueLocation:"},
      {window->lblPalette(), "Color Palette"},
  };
  for (const Caption& c : captions) EXPECT_EQ(Deref(c.label).Caption(), c.text) << c.label->Name;
  // Each font read-out is shown in the size it reports.
  EXPECT_EQ(window->lblTitleTextSize()->TextSize(), 16.0f);
  EXPECT_EQ(window->lblLabelTextSize()->TextSize(), 12.0f);
  // The plot has been scaled since, which the read-outs do not follow.
  EXPECT_NE(Chart().chartWidth, 100);
}

TEST_F(Opening, ShowsTheFirstExampleInTheFirstPaletteWhileTheChoiceReadsFive) {
  Zentaplot& chart = Chart();
  EXPECT_EQ(chart.marginTop, 25);
  EXPECT_EQ(chart.nPalette, 5);
  EXPECT_EQ(CurrentColors(chart, 5), PaletteColors(1, 5));
  EXPECT_NE(PaletteColors(5, 5), PaletteColors(1, 5));
  EXPECT_EQ(chart.title, "Sales");
  EXPECT_TRUE(chart.legendShow);
  EXPECT_EQ(chart.chartType, ChartType::bar);
  EXPECT_EQ(chart.series.Ubound(), 5);
  EXPECT_EQ(chart.series(1), "100,100,100,100,100");
  EXPECT_EQ(chart.cLegendValues, "one,two,three,four,five");
  EXPECT_EQ(window->nValueMax, 100);
  EXPECT_EQ(window->nValueMin, -100);

  // The bars on the control are in the first palette's colours, one per value index.
  const QImage* image = detail::CanvasBackingImage(chart);
  ASSERT_NE(image, nullptr);
  QImage pixels = image->convertToFormat(QImage::Format_RGB32);
  std::set<Color> seen;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) seen.insert(static_cast<Color>(pixels.pixel(x, y) & 0xFFFFFF));
  for (Color c : PaletteColors(1, 5)) EXPECT_TRUE(seen.count(c)) << std::hex << c;
  EXPECT_FALSE(seen.count(PaletteColors(5, 1)[0])) << "nothing is drawn in the chosen-but-not-loaded palette";
}

TEST_F(Opening, TheFirstDrawingsMeetNoSeriesAndOnlyLog) {
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines[0], "ZT :: ===== Zentaplot Start =====");
  std::size_t i = 1;
  while (i < log.lines.size() && log.lines[i] == "ZT :: No series found. Not drawing chart.") ++i;
  EXPECT_GE(i, 2u) << "the font read-outs redraw before there is any data";
  // Then the first example draws once, with data.
  std::size_t titles = 0;
  for (; i < log.lines.size(); ++i) {
    EXPECT_EQ(log.lines[i].find("No series"), String::npos) << log.lines[i];
    if (log.lines[i].find(" :: titleFont: ") != String::npos) ++titles;
  }
  EXPECT_EQ(titles, 1u);
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
