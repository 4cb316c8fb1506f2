#pragma once
// Zentaplot: a drawing control that turns series of comma-separated numbers into grouped bars,
// stacked bars, lines or a pie, with title, rules, captions, value labels, shadows and legend.
#include "chart/Model.h"
#include "chart/SeriesValues.h"
#include "platform/Control.h"
#include "platform/System.h"

namespace zp {

struct SeriesTotals;

class Zentaplot : public Canvas {
 public:
  Zentaplot();
  ~Zentaplot() override;

  // ---- Properties, in declared order. Plain fields: writing one draws nothing. ----
  bool autoScale = false;
  bool autoScaleLegend = true;
  bool autoScaleRules = true;  // stored only
  Color bgcolor = 0x000000;
  OneBasedStringArray captions;
  Color chartColor = 0x000000;
  Integer chartHeight = 100;
  Integer chartLineWidth = 1;
  Integer chartType = ChartType::bar;
  Integer chartWidth = 100;
  String cLegendValues;
  Double interval = 1.0;
  Color labelColor = 0x333333;
  bool labelSeries = true;
  Integer labelSeriesLocation = 1;
  bool labelShadow = true;
  Integer labelTextSize = 12;
  Integer labelValueLocation = 1;
  bool labelValues = true;
  bool legendBorder = true;
  Color legendBorderColor = 0x000000;
  Integer legendHeight = 20;

 protected:
  Integer legendLineHeight = 10;  // stored only

 public:
  Integer legendLineSpacing = 2;
  Integer legendLocation = LegendLocation::right;
  Integer legendNodeSize = 4;
  Integer legendPadding = 10;
  bool legendShow = true;

 protected:
  Integer legendTextHeight = 10;

 public:
  Integer legendTextSize = 12;
  Integer legendWidth = 20;
  Color lineColor = 0x000000;  // stored only
  Integer marginBottom = 2;
  Integer marginLeft = 2;
  Integer marginRight = 2;
  Integer marginTop = 25;
  Double max = 99999.0;
  Double min = 100.0;
  Integer nodeSize = 4;
  Integer nPalette = 1;
  Ref<PrinterSetup> pageSetup;

 protected:
  Ref<ColorPalette> Palette;
  Ref<ColorPalette> PaletteBerry;
  Ref<ColorPalette> PaletteBright;
  Ref<ColorPalette> PaletteBrightPastel;
  Ref<ColorPalette> PaletteChocolate;
  Ref<ColorPalette> PaletteEarthTones;
  Ref<ColorPalette> PaletteGrayScale;

 public:
  Ref<PaletteNameMap> PaletteList;
  Integer rules = RuleStyle::none;
  OneBasedStringArray series;
  Integer seriesValueLocation = SeriesValueLocation::aboveSeries;
  bool seriesValues = false;
  Color shadowColor = 0xDDDDDD;
  Integer shadowSize = 1;
  bool showMargins = false;
  bool showZeroValues = true;
  String title = "Zentaplot Title";
  Color titleColor = 0x000000;
  String titleFont = "Helvetica";  // stored only
  Integer titleTextSize = 16;
  bool useColoredValues = true;
  Integer valueCount = 0;
  Ref<ValueLabelList> valueLabels;
  Double yscale = 0.0;
  Integer yzero = 0;

  // ---- Events of the control ----
  bool Event_MouseDown(Integer x, Integer y) override;
  void Event_Open() override;
  void Event_Paint(zp::Graphics& g) override;

  // ---- Data ----
  void addLegend(const String& s);
  void addSeries(const String& caption, const String& values);
  void clearValues();
  void resetChart();

  // ---- Palettes ----
  void LoadPaletteValues();
  void LoadPalette();
  Color getPaletteColor(Integer i);

  // ---- Drawing ----
  void barChart(zp::Graphics& g);
  void calcChartScale(zp::Graphics& g);
  void calcLegendScale();
  void clearChart();
  void drawLegend();
  void drawRules(zp::Graphics& g);
  void drawTitle(zp::Graphics& g);
  Integer getSeriesLabelLocation(zp::Graphics& g);
  Integer labelLocationTop(Double value, Integer top, Integer bottom, Integer textHeight);
  void lineChart(zp::Graphics& g);
  void lineChartLine(zp::Graphics& g, Integer j, Double prev, Double value, Color c);
  void lineChartNode(zp::Graphics& g, Integer j, Double value, Color c);
  void lineChartSeriesValue(zp::Graphics& g, const String& values, Integer x);
  void pieChart(zp::Graphics& g);
  void redraw();
  void drawMargins();
  void stackedBarChart(zp::Graphics& g);
  Integer stackedBarChartBar(zp::Graphics& g, Integer x, Integer value, Integer posTop, Integer negTop,
                             Integer width, Color c);
  void stackedBarChartSeriesValue(zp::Graphics& g, const String& values, Integer x);
  void TestPattern();

  // ---- Outputs ----
  void copyChart();
  void printChart();
  // Answers whether the file was written, so a caller never reports a failed save as done.
  bool saveChart(const String& name);

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  void addValueLabel(Double value, Integer x, Integer y);
  void barChartBar(zp::Graphics& g, Integer x, Double value, Integer width, Color c, bool shadow);
  void drawCenteredString(const String& s, Integer x, Integer y, zp::Graphics& g);
  void drawLegend(zp::Graphics& g);
  void drawToGraphics(zp::Graphics& g);
  void drawValueLabels(zp::Graphics& g);

  // One log line: the control's name followed by the message, which begins with " :: ".
  void Log(std::string_view message) const;
  // The same line put together from pieces after the name, for messages with numbers in them.
  System::LogLine logLine() const { return System::LogLine(Name); }

  // ---- Shared by the drawing operations ----
  // The background fill and the plot outline of a drawing, on the surface it draws on.
  void clearChart(zp::Graphics& g);
  void drawMargins(zp::Graphics& g);
  void fillBackground(zp::Graphics* g, Integer width, Integer height);
  void outlineMargins(zp::Graphics& g, Integer width, Integer height);

  // Every series' numbers, read once per drawing: the outermost drawing operation reads them
  // and the operations it calls share that reading, so scaling and renderer do not each scan
  // the comma lists again.
  class SeriesReading {
   public:
    explicit SeriesReading(Zentaplot& chart);
    ~SeriesReading();
    SeriesReading(const SeriesReading&) = delete;
    SeriesReading& operator=(const SeriesReading&) = delete;
    const SeriesSet& operator*() const { return *set_; }
    const SeriesSet* operator->() const { return set_.get(); }

   private:
    Zentaplot& chart_;
    bool owner_;
    std::shared_ptr<const SeriesSet> set_;
  };

  // How far the plot moves right for a legend shown at its left.
  Integer leftLegendOffset() const;
  // The pixels between the zero row and a value: chartHeight x |v| / (max - min), truncated;
  // 0 when the range is empty, so nothing divides by zero.
  Integer valueHeight(Double value) const;

 private:
  std::shared_ptr<const SeriesSet> drawingSeries_;

  // The renderers' steps that take a series already read, so one drawing reads each series
  // once however many nodes or totals it draws from it.
  void drawLineNode(zp::Graphics& g, Integer j, Double value, Color c, const SeriesTotals& totals);
  // A series' total centred at x, its baseline chosen by seriesValueLocation: high is how far
  // the series reaches above the zero line, low how far below.
  void drawSeriesTotal(zp::Graphics& g, Double sum, Double high, Double low, Integer x);
  // A stack segment h pixels high, placed against the tops as stackedBarChartBar places it, with
  // its shadow strips, its value label and its log line.
  void stackedBarChartSegment(zp::Graphics& g, Integer x, Integer value, Integer h, Integer posTop, Integer negTop,
                              Integer width, Color c);
};

}  // namespace zp
