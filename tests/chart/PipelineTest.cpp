/*
 * Tests drive a chart control through whole redraws and through single drawing steps against a
 * recording surface. They check the order and geometry of the draw calls, the log lines written,
 * and which state carries over between drawings. The Pipeline fixture gives each test the series
 * "Jan" with three values and a three-entry legend, and the fixture's helpers replay and filter
 * the recorded calls. FailingGraphics and FrameWatch stand in for the surface, to make fills throw
 * or to run a test step at the moment the closing frame is drawn.
 */
#include "ChartFixture.h"
#include "platform/Picture.h"
#include "support/StderrCapture.h"

using namespace zp;
using namespace zp::test;

namespace {

// Each test starts from one series of values 3, 7 and 12 with legend entries Alpha, Beta and
// Gamma, so the bar count and legend measurements below are fixed.
class Pipeline : public ChartTest {
 protected:
  Pipeline() {
    chart.addSeries("Jan", "3,7,12");
    chart.addLegend("Alpha,Beta,Gamma");
  }
};

// A surface whose fills fail, as a platform's might.
template <class E>
class FailingGraphics : public RecordingGraphics {
 public:
  using RecordingGraphics::RecordingGraphics;
  // Every fill throws E with the message "fill failed", which the clearChart test expects to see
  // in the log when E is NilObjectException.
  void FillRect(Integer, Integer, Integer, Integer) override { throw E("fill failed"); }
};

// The fill colour of the first bar and its legend square under the palette that is loaded by
// default.
constexpr Color kBerry1 = 0x8A2BE2;

}  // namespace

TEST_F(Pipeline, DrawsABarChartInOrderAndLogsEachStep) {
  const auto& calls = Redraw();
  ASSERT_FALSE(calls.empty());
  // The background first, in bgcolor over the whole surface.
  EXPECT_EQ(BoxOf(calls.front()), (Box{0, 0, kWidth, kHeight, 0xFFFFFF}));
  EXPECT_EQ(calls.front().op, Op::FillRect);
  // The frame last: one pixel, black, the whole surface.
  EXPECT_EQ(calls.back().op, Op::Rect);
  EXPECT_EQ(BoxOf(calls.back()), (Box{0, 0, kWidth, kHeight, 0x000000}));
  EXPECT_EQ(calls.back().penWidth, 1);
  EXPECT_EQ(calls.back().penHeight, 1);
  // Legend 56 wide beside the plot: the plot is 444 x 200.
  EXPECT_EQ(chart.chartWidth, 444);
  EXPECT_EQ(chart.chartHeight, 200);
  // Only the steps that log appear here, in drawing order, and each line carries the "ZT :: "
  // prefix.
  EXPECT_EQ(log.lines, (std::vector<String>{
                           "ZT :: Legend Info: legendTextHeight=15; legendWidth=56; legendHeight=71; legendNodeSize=4",
                           "ZT :: yZero: 225",
                           "ZT :: nGridStep=4; nRuleLeft=2; ruleWidth=13",
                           "ZT :: ShowMargins is set to FALSE so not drawing margins.",
                           "ZT :: titleFont: System; titleFontSize: 12",
                       }));
}

TEST_F(Pipeline, PlotTextsUseTheLabelSizeAndTheTitleItsOwn) {
  chart.title = "Sales";
  chart.labelTextSize = 11;
  chart.titleTextSize = 18;
  chart.legendTextSize = 9;
  const auto& calls = Redraw();
  for (const auto& c : calls) {
    if (c.op != Op::String) continue;
    // The title uses titleTextSize and legend entries use legendTextSize; every other string,
    // values included, must use labelTextSize.
    Double expected = c.text == "Sales" ? 18 : (c.text == "Alpha" || c.text == "Beta" || c.text == "Gamma") ? 9 : 11;
    EXPECT_EQ(c.textSize, expected) << c.text;
  }
}

TEST_F(Pipeline, RefusesWithoutSeriesOrFirstValuesAndLeavesTheSurfaceAlone) {
  struct Case {
    std::vector<std::pair<String, String>> series;
    const char* logged;
  };
  // In the second case the later series has values, but only the first series is checked, so the
  // chart still refuses.
  const Case cases[] = {
      {{}, "ZT :: No series found. Not drawing chart."},
      {{{"a", ""}, {"b", "1,2"}}, "ZT :: No values found in the first series. Not drawing chart."},
  };
  for (const auto& c : cases) {
    chart.clearValues();
    chart.addLegend("A,B");
    for (const auto& [caption, values] : c.series) chart.addSeries(caption, values);
    // This is a sentinel: if legendWidth is still 7 after the redraw, no legend measurement ran.
    chart.legendWidth = 7;
    pictures.made.clear();
    const auto& calls = Redraw();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.lines, std::vector<String>{c.logged});
    EXPECT_EQ(chart.legendWidth, 7);         // nothing measured
    EXPECT_TRUE(pictures.made.empty());
    EXPECT_NE(chart.Palette, nullptr);       // the palette is loaded before the refusal
  }
}

// A single value of zero still counts as a value, so the chart draws.
TEST_F(Pipeline, ASingleZeroIsEnoughToDraw) {
  chart.clearValues();
  chart.addSeries("z", "0");
  EXPECT_FALSE(Redraw().empty());
}

TEST_F(Pipeline, UnknownChartKindsDrawEverythingButThePlot) {
  // Neither 0 nor 5 is a chart type the control draws, yet the background, title, legend and frame
  // all still appear.
  for (Integer type : {Integer{0}, Integer{5}}) {
    chart.chartType = type;
    chart.title = "T";
    const auto& calls = Redraw();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(BoxOf(calls.front()), (Box{0, 0, kWidth, kHeight, 0xFFFFFF}));
    EXPECT_EQ(BoxOf(calls.back()), (Box{0, 0, kWidth, kHeight, 0x000000}));
    EXPECT_TRUE(screen->Of(Op::Line).empty()) << type;                       // no rules
    // There is one fill for the background and six for a legend of three entries, and no fills for
    // bars.
    EXPECT_EQ(screen->Of(Op::FillRect).size(), 1u + 6u) << type;             // background and legend
    EXPECT_EQ(screen->Texts(), (std::vector<String>{"T", "Alpha", "Beta", "Gamma"})) << type;
  }
}

TEST_F(Pipeline, LegendIsDrawnOnlyWhenShown) {
  chart.legendShow = false;
  Redraw();
  // With the legend hidden, the closing frame is the only rectangle outline drawn.
  EXPECT_EQ(screen->Of(Op::Rect).size(), 1u);  // the frame alone
  for (const auto& t : screen->Texts()) EXPECT_NE(t, "Alpha");
}

TEST_F(Pipeline, KeepsTheLoadedPaletteUntilLoadPalette) {
  auto firstBar = [&] { return Select(Redraw(), Op::FillRect, kBerry1).size(); };
  EXPECT_EQ(firstBar(), 2u);  // the bar and its legend square
  // Changing nPalette alone leaves the colours as they were; they change only after LoadPalette,
  // when the 0x008000 fills take over the first bar and its square.
  chart.nPalette = 2;
  EXPECT_EQ(firstBar(), 2u);
  chart.LoadPalette();
  EXPECT_EQ(firstBar(), 0u);
  EXPECT_EQ(Select(screen->calls, Op::FillRect, 0x008000).size(), 2u);
}

TEST_F(Pipeline, ASecondDrawingShowsOnlyItsOwnLabels) {
  // The shadow is off so that the strings selected by labelColor are just the value and legend
  // labels counted below.
  chart.labelShadow = false;
  Redraw();
  auto first = TextsOf(Select(screen->calls, Op::String, chart.labelColor));
  chart.clearValues();
  chart.addSeries("Feb", "5");
  chart.addLegend("Alpha,Beta,Gamma");
  Redraw();
  auto labels = TextsOf(Select(screen->calls, Op::String, chart.labelColor));
  std::vector<String> texts;
  for (const auto& t : labels)
    if (t.text != "Alpha" && t.text != "Beta" && t.text != "Gamma") texts.push_back(t.text);
  EXPECT_EQ(texts, std::vector<String>{"5"});
  // Six labels are drawn: one for each of 3, 7 and 12 and one for each legend entry.
  EXPECT_EQ(first.size(), 3u + 3u);  // three values and three legend entries

  // The same chart twice: the same labels, once each.
  Redraw();
  auto again = TextsOf(Select(screen->calls, Op::String, chart.labelColor));
  Redraw();
  EXPECT_EQ(TextsOf(Select(screen->calls, Op::String, chart.labelColor)), again);
}

TEST_F(Pipeline, LabelsLeftByAnInterruptedDrawingAreDropped) {
  // A value label queued before the redraw must be discarded rather than drawn with the new
  // labels.
  chart.addValueLabel(999, 10, 10);
  Redraw();
  for (const auto& t : screen->Texts()) EXPECT_NE(t, "999");
}

TEST_F(Pipeline, AHiddenControlDrawsAndLogsNothing) {
  // A hidden control returns before any step runs, so even the log stays empty.
  chart.SetVisible(false);
  EXPECT_TRUE(Redraw().empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(Pipeline, DrawingAPictureLeavesTheControlAlone) {
  Picture picture(300, 200, 32);
  auto surface = std::dynamic_pointer_cast<RecordingGraphics>(picture.Graphics());
  ASSERT_NE(surface, nullptr);
  chart.showMargins = true;
  // drawToGraphics sizes the chart from the surface it is given and leaves the control's own
  // screen untouched.
  chart.drawToGraphics(*surface);
  EXPECT_TRUE(screen->calls.empty());
  ASSERT_FALSE(surface->calls.empty());
  EXPECT_EQ(BoxOf(surface->calls.front()), (Box{0, 0, 300, 200, 0xFFFFFF}));
  EXPECT_EQ(BoxOf(surface->calls.back()), (Box{0, 0, 300, 200, 0x000000}));
  // The outline follows the picture too: 300 less the margins and the legend.
  auto outline = Select(surface->calls, Op::Rect, chart.titleColor);
  ASSERT_FALSE(outline.empty());
  // 300 less 2+2 of margins less the 56 legend is 240 wide, and 200 less 25 on top and 2 below is
  // 173 high.
  EXPECT_EQ(BoxOf(outline.front()), (Box{2, 25, 300 - 4 - 56, 200 - 27, 0x000000}));
}

TEST_F(Pipeline, MarginOutlineTakesTheLegendRoomOnlyBesideThePlot) {
  struct Case {
    bool show;
    Integer location;
    Box outline;
  };
  // The control is 504 x 227; the legend box 56 wide.
  const Case cases[] = {
      {true, LegendLocation::right, {2, 25, 444, 200, 0x0000AA}},
      {true, LegendLocation::left, {58, 25, 444, 200, 0x0000AA}},
      {true, LegendLocation::bottom, {2, 25, 500, 200, 0x0000AA}},
      {true, LegendLocation::top, {2, 25, 500, 200, 0x0000AA}},
      {false, LegendLocation::right, {2, 25, 500, 200, 0x0000AA}},
      {false, LegendLocation::left, {2, 25, 500, 200, 0x0000AA}},
  };
  chart.showMargins = true;
  chart.titleColor = 0x0000AA;
  // drawMargins is called here without a redraw, so the 56-wide legend box has to be measured
  // first.
  chart.calcLegendScale();
  for (const auto& c : cases) {
    chart.legendShow = c.show;
    chart.legendLocation = c.location;
    screen->calls.clear();
    log.lines.clear();
    chart.drawMargins();
    ASSERT_EQ(screen->calls.size(), 1u);
    EXPECT_EQ(BoxOf(screen->calls[0]), c.outline) << c.location << " " << c.show;
    // The margin outline is a single rectangle drawn with a 2-pixel pen, and drawing it logs
    // nothing.
    EXPECT_EQ(screen->calls[0].penWidth, 2);
    EXPECT_TRUE(log.lines.empty());
  }
}

TEST_F(Pipeline, MarginOutlineOffLogsEveryTime) {
  chart.showMargins = false;
  chart.drawMargins();
  chart.drawMargins();
  EXPECT_TRUE(screen->calls.empty());
  // The notice is logged on every call, not only the first.
  EXPECT_EQ(log.lines, std::vector<String>(2, "ZT :: ShowMargins is set to FALSE so not drawing margins."));
}

TEST_F(Pipeline, ClearChartFillsTheControlWithTheBackground) {
  chart.bgcolor = 0xFAFAFA;
  chart.SetWidth(90);  // the control's size, not the surface's
  chart.SetHeight(40);
  // clearChart fills the control's size, 90 x 40, whatever the surface's size is.
  chart.clearChart();
  ASSERT_EQ(screen->calls.size(), 1u);
  EXPECT_EQ(BoxOf(screen->calls[0]), (Box{0, 0, 90, 40, 0xFAFAFA}));
  EXPECT_EQ(screen->calls[0].op, Op::FillRect);
}

TEST_F(Pipeline, ClearChartReportsANilFailureAndDropsOthers) {
  chart.SetGraphics(std::make_shared<FailingGraphics<NilObjectException>>(kWidth, kHeight));
  // A NilObjectException is caught and logged with its message.
  EXPECT_NO_THROW(chart.clearChart());
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: Problem in clearChart method. fill failed"});

  log.lines.clear();
  chart.SetGraphics(std::make_shared<FailingGraphics<IOException>>(kWidth, kHeight));
  // An IOException is also caught, but it leaves nothing in the log and shows no message box.
  EXPECT_NO_THROW(chart.clearChart());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Pipeline, TestPatternDrawsALineEveryFortyPixels) {
  chart.SetWidth(300);
  chart.SetHeight(100);
  chart.titleColor = 0x00AA00;
  chart.TestPattern();
  auto lines = screen->Of(Op::Line);
  // Each line is inset 40 more on every side than the one before: y = 10, 50 and 90, running from
  // x = 10 to 290, 50 to 250 and 90 to 210; a fourth line at y = 130 would lie below the 100-high
  // control.
  ASSERT_EQ(lines.size(), 3u);
  const Integer expected[3][4] = {{10, 10, 290, 10}, {50, 50, 250, 50}, {90, 90, 210, 90}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ((std::vector<Integer>{lines[i].x, lines[i].y, lines[i].w, lines[i].h}),
              (std::vector<Integer>(expected[i], expected[i] + 4)));
    EXPECT_EQ(lines[i].color, 0x00AA00u);
    EXPECT_EQ(lines[i].penWidth, 2);
  }
}

TEST_F(Pipeline, PaintDrawsNothing) {
  RecordingGraphics g(10, 10);
  // The paint event draws nothing, either on the graphics it is given or on the screen.
  chart.Event_Paint(g);
  EXPECT_TRUE(g.calls.empty());
  EXPECT_TRUE(screen->calls.empty());
}

namespace {

// A surface that runs a step of the test as the drawing puts up its closing frame.
class FrameWatch : public RecordingGraphics {
 public:
  using RecordingGraphics::RecordingGraphics;
  // This runs when the closing frame is drawn, after every other step of the drawing has run.
  std::function<void()> atFrame;
  void DrawRect(Integer x, Integer y, Integer w, Integer h) override {
    RecordingGraphics::DrawRect(x, y, w, h);
    // The closing frame is recognised as the only rectangle that starts at 0,0 and covers the
    // whole surface.
    if (x == 0 && y == 0 && w == Width() && h == Height() && atFrame) atFrame();
  }
};

}  // namespace

// Log lines are held while the drawing runs and reach standard error once it ends, whether it
// completes, refuses early, or is stopped by an exception.
TEST_F(Pipeline, ADrawingsLogLinesReachStandardErrorWhenItEndsHoweverItEnds) {
  struct Case {
    const char* what;
    const char* values;  // of the one series; empty: no series at all
    bool throwAtFrame;
    std::vector<String> lines;  // the lines that must be out when the drawing is over
  };
  const Case cases[] = {
      {"a whole drawing", "3,-2,5", false,
       {"ZT :: >>> Series: 1 of 1", "ZT :: Stacked Bar value: 3", "ZT :: Stacked Bar value: -2",
        "ZT :: Stacked Bar value: 5", "ZT :: titleFont"}},
      {"a drawing that stops early", nullptr, false, {"ZT :: No series found. Not drawing chart."}},
      {"a drawing that an exception stops", "3,-2,5", true,
       {"ZT :: >>> Series: 1 of 1", "ZT :: Stacked Bar value: 3", "ZT :: Stacked Bar value: -2",
        "ZT :: Stacked Bar value: 5", "ZT :: titleFont"}},
  };
  for (const Case& c : cases) {
    chart.clearValues();
    if (c.values != nullptr) chart.addSeries("A", c.values);
    chart.chartType = ChartType::stackedBar;
    NoLogSink toStderr;
    StderrCapture err;
    FrameWatch surface(kWidth, kHeight);
    String atFrame = "(no frame)";
    surface.atFrame = [&] {
      // This snapshot is taken at frame time and must be empty, which proves nothing was written
      // to standard error during the drawing.
      atFrame = err.Text();
      // Throwing here stops the drawing after every step has logged, to check that the held lines
      // are still written out.
      if (c.throwAtFrame) throw IOException("the surface went away");
    };
    // The IOException must come back out of drawToGraphics instead of being swallowed.
    EXPECT_EQ(c.throwAtFrame, [&] {
      try {
        chart.drawToGraphics(surface);
      } catch (const IOException&) {
        return true;
      }
      return false;
    }()) << c.what;

    // Without a series the drawing refuses before the frame, so atFrame keeps "(no frame)" and is
    // not checked.
    if (c.values != nullptr) {
      EXPECT_EQ(atFrame, "") << c.what << ": nothing written while it draws";
    }
    const std::vector<String> lines = err.Lines();
    std::size_t found = 0;  // the expected lines in order, each the start of a line written
    for (const String& line : lines) {
      // The expected lines must appear in order as prefixes of written lines, with other lines
      // allowed between them.
      if (found < c.lines.size() && line.rfind(c.lines[found], 0) == 0) ++found;
    }
    EXPECT_EQ(found, c.lines.size()) << c.what << ":\n" << err.Text();
  }
}
