// Each chart kind as its data grows to a million values, on a picture of the window's chart
// size, with labels off (no value labels, series captions or series totals) and on. Bars,
// stacked bars and lines come in two shapes: 1000 series of 1000 values and a million series of
// one value (for the line chart one line of a million points), each next to the same shape at
// ten thousand values; the pie draws one series of 10^4 or 10^6 slices, and always its value
// labels. The legend is hidden: it names value indexes, not values.
//
// One benchmark per kind and shape times all its drawings in the same rounds: each drawing on
// the chart's picture, and in the first three rounds the same drawing on a plain-QPainter
// surface (the reference its ratio is taken to) and on a surface that draws nothing (the
// chart's own work). Then it checks once that each picture holds its data, and weighs one
// drawing of each. The pie table below times pies whose negative values cancel most of the
// positive ones.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "DemoWindow.h"
#include "Measure.h"
#include "PictureCheck.h"
#include "Surfaces.h"
#include "Targets.h"
#include "platform/detail/PictureImage.h"

namespace bench {
namespace {

// A chart's data kept outside the chart, swapped in for a drawing: a million values are read
// once, and a drawing costs nothing for the swap.
struct Dataset {
  zp::OneBasedStringArray series, captions;
  zp::String legend;
  zp::Integer valueCount = 0;
  long long values = 0, nonzero = 0;
  double bytes = 0;  // the texts as the chart holds them
  // Why a stacked chart's stacks did not show as high as these values reach, with labels off;
  // empty when they did.
  std::string stacksMissing;
};

// A text's object and, once it outgrows the object's own room (15 bytes here), its buffer.
double TextBytes(const zp::String& s) {
  return static_cast<double>(sizeof(zp::String) + (s.capacity() > 15 ? s.capacity() + 1 : 0));
}

void Exchange(zp::Zentaplot& chart, Dataset& data) {
  std::swap(chart.series, data.series);
  std::swap(chart.captions, data.captions);
  std::swap(chart.cLegendValues, data.legend);
  std::swap(chart.valueCount, data.valueCount);
}

// The data in the chart for the object's lifetime.
class Loaded {
 public:
  Loaded(zp::Zentaplot& chart, Dataset& data) : chart_(chart), data_(data) { Exchange(chart_, data_); }
  ~Loaded() { Exchange(chart_, data_); }
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;

 private:
  zp::Zentaplot& chart_;
  Dataset& data_;
};

// Takes the data the demo's generator put in the chart, leaving the chart empty.
Dataset Take(zp::Zentaplot& chart) {
  Dataset d;
  Exchange(chart, d);
  return d;
}

void Measure(Dataset& d) {
  d.bytes = TextBytes(d.legend);
  for (zp::Integer j = 0; j <= d.series.Ubound(); ++j) d.bytes += TextBytes(d.series(j));
  for (zp::Integer j = 0; j <= d.captions.Ubound(); ++j) d.bytes += TextBytes(d.captions(j));
  for (zp::Integer j = 1; j <= d.series.Ubound(); ++j) {
    std::string_view list = d.series(j);
    for (std::size_t start = 0;;) {
      const std::size_t end = list.find(',', start);
      const std::string_view field = list.substr(start, end == std::string_view::npos ? end : end - start);
      ++d.values;
      if (field != "0") ++d.nonzero;
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
}

struct Kind {
  const char* name;
  zp::Integer chartType;
};

struct Size {
  long long series, values;
};

struct Case {
  std::string name;
  Dataset* data;
  bool labels;
  std::unique_ptr<zp::Picture> picture = std::make_unique<zp::Picture>(kChartWidth, kChartHeight);
  std::shared_ptr<PlainPainterSurface> plain =
      std::make_shared<PlainPainterSurface>(static_cast<int>(kChartWidth), static_cast<int>(kChartHeight));
};

// Where the pie's disc stands in a picture of the chart's size: its centre and radius, as the pie
// lays itself out with the legend hidden.
struct Disc {
  QPoint centre;
  double radius;
};

Disc PieDisc(const zp::Zentaplot& chart, const QImage& drawn) {
  const int left = static_cast<int>(chart.marginLeft), right = drawn.width() - static_cast<int>(chart.marginRight);
  const int top = static_cast<int>(chart.marginTop), bottom = drawn.height() - static_cast<int>(chart.marginBottom);
  const int cw = right - left, ch = bottom - top;
  return {QPoint(left + cw / 2, top + ch / 2), std::min(cw - 20, ch - 20) / 2.0};
}

void Draw(zp::Zentaplot& chart, Case& c, const zp::Ref<zp::Graphics>& surface) {
  Loaded loaded(chart, *c.data);
  chart.labelValues = chart.labelSeries = chart.seriesValues = c.labels;
  chart.SetGraphics(surface);
  chart.redraw();
}

// The numbers of one series' list, as the demo's generator wrote them (whole numbers).
std::vector<double> Numbers(std::string_view list) {
  std::vector<double> numbers;
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    double v = 0;
    std::from_chars(list.data() + start, list.data() + end, v);
    numbers.push_back(v);
    start = end + 1;
  }
  return numbers;
}

// Whether the stacks stand as high as their values, read from the picture alone: each side of a
// stack (its values above 0, and below) must show segment colours from the zero line as far as
// its values reach on the chart's scale, chartHeight pixels for max - min. The stack is looked
// for in its slot's columns and one more on either side. A chart that steps whole pixels drops
// under a pixel of each segment, so a side must reach 90% of the larger of what whole-pixel
// steps give and half its exact height, less 2 pixels for the rows at the zero line; a side of
// segments under a pixel each that shows nothing fails however many of them it holds.
Check CheckStacks(const zp::Zentaplot& chart, const Dataset& data, const QImage& drawn) {
  Check check;
  const zp::Integer n = data.series.Ubound();
  const double range = chart.max - chart.min;
  if (n < 1 || !(range > 0)) return check;
  const double scale = static_cast<double>(chart.chartHeight) / range;
  const int left = static_cast<int>(chart.marginLeft);  // the legend is hidden: no room at its left
  const int top = static_cast<int>(chart.marginTop), zero = static_cast<int>(chart.yzero);
  const QRect above(QPoint(left, top), QPoint(left + static_cast<int>(chart.chartWidth) - 1, zero - 1));
  const QRect below(QPoint(left, zero + 2), QPoint(above.right(), top + static_cast<int>(chart.chartHeight) - 1));
  const std::vector<int> up = ColouredReach(drawn, above, zero - 1, -1);
  const std::vector<int> down = ColouredReach(drawn, below, zero + 2, 1);

  // Slots of 2w from the plot's left edge plus w, each stack w wide: at least a pixel wide they
  // follow a whole-pixel cursor, narrower ones stand one pixel wide where their slot begins.
  const double w = static_cast<double>(chart.chartWidth) / (2.0 * static_cast<double>(n) + 1.0);
  const bool narrow = w < 1;
  double cursor = std::trunc(left + w);
  long long sides = 0, reaching = 0;
  double least = 1;
  for (zp::Integer j = 1; j <= n; ++j) {
    const double x = narrow ? std::trunc(left + w + 2 * w * static_cast<double>(j - 1)) : cursor;
    const int x0 = static_cast<int>(x) - 1 - left, x1 = static_cast<int>(x + (narrow ? 1 : std::trunc(w))) - left;
    cursor = std::trunc(cursor + 2 * w);
    double exact[2] = {0, 0}, stepped[2] = {0, 0};
    for (double v : Numbers(data.series(j))) {
      const int side = v < 0 ? 1 : 0;
      exact[side] += std::abs(v) * scale;
      stepped[side] += std::trunc(std::abs(v) * scale);
    }
    for (int side = 0; side < 2; ++side) {
      const double needed = 0.9 * std::max(stepped[side], exact[side] / 2) - 2;
      if (needed <= 0) continue;
      const std::vector<int>& reach = side == 0 ? up : down;
      int shown = 0;
      for (int c = std::max(x0, 0); c <= std::min(x1, static_cast<int>(reach.size()) - 1); ++c) {
        shown = std::max(shown, reach[static_cast<std::size_t>(c)]);
      }
      ++sides;
      if (shown >= needed) ++reaching;
      least = std::min(least, shown / exact[side]);
    }
  }
  if (sides == 0) return check;
  const double share = static_cast<double>(reaching) / static_cast<double>(sides);
  check.Note("stack sides at height " + Percent(share) + ", least " + Percent(least) + " of exact");
  check.Require(share >= 0.95, "only " + Percent(share) + " of the stacks' sides show as high as their values reach");
  return check;
}

// What the picture must show whatever draws it: bars and lines spread over the plot's width
// (leaving its outer twentieths, where the rules' ticks stand), a pie's slices all round the
// disc's rim, outside the ring where its labels stand; and what the chart handed the surface: a
// fill or line in a value's colour for every value that is not 0, drawn by plain QPainter into
// much the same picture.
Check CheckPicture(const zp::Zentaplot& chart, Case& c) {
  Check check;
  const QImage& drawn = zp::detail::PictureImage(*c.picture);
  const QImage& reference = c.plain->Image();
  const int w = drawn.width(), h = drawn.height();
  const int left = static_cast<int>(chart.marginLeft), right = w - static_cast<int>(chart.marginRight);
  const int top = static_cast<int>(chart.marginTop), bottom = h - static_cast<int>(chart.marginBottom);
  if (chart.chartType == zp::ChartType::pie) {
    const Disc disc = PieDisc(chart, drawn);
    const double share = ColouredRing(drawn, disc.centre, 0.9 * disc.radius, 0.97 * disc.radius);
    check.Note("rim " + Percent(share));
    check.Require(share >= 0.9, "slices cover " + Percent(share) + " of the rim");
  } else {
    const int margin = (right - left) / 20;
    const QRect plot(QPoint(left + margin, top), QPoint(right - margin - 1, bottom - 1));
    const double share = ColouredColumns(drawn, plot);
    check.Note("columns " + Percent(share));
    if (chart.chartType == zp::ChartType::stackedBar) {
      // Stacks stand a stack's width apart, and each segment is as many whole pixels high as
      // its value reaches: a segment under a pixel is drawn 0 high, so stacks of many small
      // values show little. What must hold is that every column the exact drawing colours
      // shows.
      const double expected = ColouredColumns(reference, plot);
      check.Note("exact drawing's columns " + Percent(expected));
      check.Require(share >= 0.9 * expected, "values show in " + Percent(share) +
                                                 " of the plot's columns, the exact drawing's in " + Percent(expected));
      // Value labels and their shadows cover most of a stack, so its height is read where labels
      // are off; the same data with labels on draws the same segments under its labels.
      if (!c.labels) {
        const Check stacks = CheckStacks(chart, *c.data, drawn);
        c.data->stacksMissing = stacks.failure;
        if (!stacks.evidence.empty()) check.Note(stacks.evidence);
      }
      check.Require(c.data->stacksMissing.empty(),
                    c.labels ? "with labels off, " + c.data->stacksMissing : c.data->stacksMissing);
    } else {
      check.Require(share >= 0.9, "values show in " + Percent(share) + " of the plot's columns");
    }
  }
  const long long shapes = c.plain->ValueShapes();
  check.Note("shapes " + std::to_string(shapes) + "/" + std::to_string(c.data->nonzero));
  check.Require(shapes >= c.data->nonzero, std::to_string(shapes) + " value shapes drawn for " +
                                               std::to_string(c.data->nonzero) + " values other than 0");
  const double differing = DifferingBlocks(drawn, reference);
  check.Note("differs " + Percent(differing));
  check.Require(differing <= 0.05, Percent(differing) + " of the picture differs from plain QPainter's drawing");
  return check;
}

void Scale(benchmark::State& state, Kind kind, Size big, Size small) {
  DemoWindow demo;
  zp::Zentaplot& chart = demo.Chart();
  const bool pie = kind.chartType == zp::ChartType::pie;
  auto make = [&](Size s) {
    if (pie) {
      FillRandomSingle(chart, demo.Draws(), static_cast<int>(s.values));
    } else {
      FillRandom(chart, demo.Draws(), static_cast<int>(s.series), static_cast<int>(s.values), -100, 100);
    }
    Dataset d = Take(chart);
    Measure(d);
    return d;
  };
  Dataset smallData = make(small), bigData = make(big);
  chart.chartType = kind.chartType;
  chart.legendShow = false;

  std::vector<std::unique_ptr<Case>> cases;
  for (Dataset* d : {&smallData, &bigData}) {
    const Size s = d == &smallData ? small : big;
    if (pie) {
      cases.push_back(std::make_unique<Case>(Case{PieName(s.values), d, true}));
      continue;
    }
    for (bool labels : {false, true}) {
      cases.push_back(std::make_unique<Case>(Case{ScaleName(kind.name, s.series, s.values, labels), d, labels}));
    }
  }

  std::unordered_set<zp::Color> valueColors;
  for (zp::Integer k = 1; k <= 16; ++k) valueColors.insert(chart.getPaletteColor(k));
  auto none = std::make_shared<NullSurface>(kChartWidth, kChartHeight);
  // The chart's drawings first, side by side in every round, as the targets compare them with
  // one another; then the references, many times slower, in the first rounds only: between two
  // of the chart's drawings they would leave the caches to the next one cold and stretch the
  // time in which the machine may change.
  const int rounds = Rounds(13), referenceRounds = std::min(rounds, Rounds(3));
  std::vector<Work> works;
  for (auto& c : cases) {
    c->plain->SetValueColors(valueColors);
    zp::Ref<zp::Graphics> picture = c->picture->Graphics();
    works.push_back({c->name, [&chart, &c, picture] { Draw(chart, *c, picture); }});
  }
  for (auto& c : cases) {
    works.push_back({c->name + " (plain QPainter)",
                     [&chart, &c] {
                       c->plain->ResetCounts();
                       Draw(chart, *c, c->plain);
                     },
                     referenceRounds});
    works.push_back({c->name + " (chart alone)", [&chart, &c, none] { Draw(chart, *c, none); }, referenceRounds});
  }

  std::vector<Timing> timings;
  for (auto _ : state) {
    timings = Interleave(works, rounds);
    state.SetIterationTime(timings[cases.size() - 1].cpu);
  }

  std::string failures;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Case& c = *cases[i];
    Row row = RowOf(c.name, timings[i]);
    SetReference(row, "same chart on plain QPainter", timings[cases.size() + 2 * i]);
    row.chartAlone = timings[cases.size() + 2 * i + 1].cpu;
    // Drawn once more, so the chart's scale read by the check is this drawing's.
    zp::Ref<zp::Graphics> picture = c.picture->Graphics();
    Draw(chart, c, picture);
    const Check check = CheckPicture(chart, c);
    row.check = check.failure;
    row.evidence = check.evidence;
    row.peak = PeakGrowth([&] { Draw(chart, c, picture); });
    row.data = c.data->bytes;
    row.picture = static_cast<double>(kChartWidth * kChartHeight * 4);
    if (!row.check.empty()) failures += (failures.empty() ? "" : "; ") + c.name + ": " + row.check;
    Record(std::move(row));
  }
  chart.SetGraphics(nullptr);
  if (!failures.empty()) state.SkipWithError(failures.c_str());
}

// Pies whose negative values cancel most of the positive ones, each next to a pie of as many
// positive values on a picture of the same size, in the same rounds. The positive pie holds the
// same values without their signs, so both draw labels of the same texts but for the sign; its
// slices sweep one turn, the other's positive slices sweep thousands (a total near 0), and the pie
// must then not cost more than a few ordinary pies. Such a pie shows its discs and its labels
// alone; the positive pie shows its slices round the rim.
struct PiePattern {
  const char* name;
  // The n values as the series lists them, signed or all positive.
  std::function<std::string(long long n, SeededRandom& random, bool positive)> list;
};

std::string Alternating(const std::string& a, const std::string& b, long long n, bool positive) {
  const std::string second = positive && b.front() == '-' ? b.substr(1) : b;
  std::string list;
  for (long long j = 0; j < n; ++j) {
    if (j > 0) list += ',';
    list += j % 2 == 0 ? a : second;
  }
  return list;
}

std::string RandomSigns(long long n, SeededRandom& random, bool positive) {
  std::string list;
  for (long long j = 0; j < n; ++j) {
    const zp::Integer v = random.InRange(1, 1000000);
    const bool negative = random.InRange(0, 1) == 1;
    if (j > 0) list += ',';
    if (negative && !positive) list += '-';
    list += std::to_string(v);
  }
  return list;
}

const PiePattern kNearCancelling{"near-cancelling", [](long long n, SeededRandom&, bool positive) {
                                   return Alternating("1", "-0.999999999998", n, positive);
                                 }};
const PiePattern kOverlapping{"overlapping slices", [](long long n, SeededRandom&, bool positive) {
                                return Alternating("0.9", "-0.8996", n, positive);
                              }};
const PiePattern kRandomSigns{"random signs", RandomSigns};

const PiePattern& PatternNamed(const std::string& name) {
  for (const PiePattern* p : {&kNearCancelling, &kOverlapping}) {
    if (name == p->name) return *p;
  }
  return kRandomSigns;
}

// The labels stand two thirds of the radius out from the centre, white over a grey shadow: in the
// ring they stand in, pixels that are neither a slice's colour nor the shadow's disc are theirs. A
// label of one digit is a few dozen pixels, so a tenth of a percent of that ring is a few dozen
// labels on the smallest pie here.
Check CheckPieLabels(const QImage& drawn, const Disc& disc, QRgb shadow) {
  Check check;
  const double text = RingShare(drawn, disc.centre, 0.6 * disc.radius, 0.72 * disc.radius,
                                [shadow](QRgb p) { return !Coloured(p) && p != shadow; });
  char share[32];
  std::snprintf(share, sizeof share, "%.2f%%", 100 * text);
  check.Note(std::string("label ring text ") + share);
  check.Require(text >= 0.001, std::string("labels cover ") + share + " of the ring they stand in");
  return check;
}

void PieTable(benchmark::State& state, PiePattern pattern, long long values, zp::Integer width, zp::Integer height) {
  DemoWindow demo;
  zp::Zentaplot& chart = demo.Chart();
  const zp::Integer oldWidth = chart.Width(), oldHeight = chart.Height();
  chart.SetWidth(width);
  chart.SetHeight(height);
  // Draws from the same seed for both, so random signs give the same numbers with and without their
  // signs.
  auto made = [&](bool positive) {
    SeededRandom random;
    chart.resetChart();
    chart.clearValues();
    chart.addSeries("Pie", pattern.list(values, random, positive));
    Dataset d = Take(chart);
    Measure(d);
    return d;
  };
  Dataset positiveData = made(true), signedData = made(false);
  chart.chartType = zp::ChartType::pie;
  chart.legendShow = false;

  const std::string name = PieTableName(pattern.name, values, width, height);
  Case cases[] = {{name + ", all positive", &positiveData, true, std::make_unique<zp::Picture>(width, height), nullptr},
                  {name, &signedData, true, std::make_unique<zp::Picture>(width, height), nullptr}};
  std::vector<Work> works;
  for (Case& c : cases) {
    zp::Ref<zp::Graphics> picture = c.picture->Graphics();
    works.push_back({c.name, [&chart, &c, picture] { Draw(chart, c, picture); }});
  }
  std::vector<Timing> timings;
  for (auto _ : state) {
    timings = Interleave(works, Rounds(7), 0.05, Span(6));
    state.SetIterationTime(timings[1].cpu);
  }

  std::string failures;
  for (std::size_t i = 0; i < 2; ++i) {
    Case& c = cases[i];
    Row row = RowOf(c.name, timings[i]);
    if (i == 1) SetReference(row, "positive pie of the same count and size", timings[0]);
    Check check;
    const QImage& drawn = zp::detail::PictureImage(*c.picture);
    const Disc disc = PieDisc(chart, drawn);
    const double rim = ColouredRing(drawn, disc.centre, 0.9 * disc.radius, 0.97 * disc.radius);
    const QRgb shadow = 0xFF000000u | static_cast<QRgb>(chart.shadowColor);
    if (i == 0) {
      check.Note("rim " + Percent(rim));
      check.Require(rim >= 0.9, "slices cover " + Percent(rim) + " of the rim");
    } else {
      // Slices of many turns have no shape: the rim shows the shadow's disc, not slices.
      const double disced = RingShare(drawn, disc.centre, 0.9 * disc.radius, 0.97 * disc.radius,
                                      [shadow](QRgb p) { return p == shadow; });
      check.Note("rim coloured " + Percent(rim) + ", disc " + Percent(disced));
      check.Require(rim <= 0.02, "slices of many turns cover " + Percent(rim) + " of the rim");
      check.Require(disced >= 0.9, "the disc shows in " + Percent(disced) + " of the rim");
    }
    const Check labels = CheckPieLabels(drawn, disc, shadow);
    check.Note(labels.evidence);
    check.Require(labels.failure.empty(), labels.failure);
    row.check = check.failure;
    row.evidence = check.evidence;
    if (!row.check.empty()) failures += (failures.empty() ? "" : "; ") + c.name + ": " + row.check;
    Record(std::move(row));
  }
  chart.SetGraphics(nullptr);
  chart.SetWidth(oldWidth);
  chart.SetHeight(oldHeight);
  if (!failures.empty()) state.SkipWithError(failures.c_str());
}

const bool registered = [] {
  const Kind kinds[] = {
      {"Bar", zp::ChartType::bar}, {"Stacked", zp::ChartType::stackedBar}, {"Line", zp::ChartType::line}};
  for (const Kind& kind : kinds) {
    const std::pair<Size, Size> shapes[] = {{{1000, 1000}, {100, 100}}, {{1000000, 1}, {10000, 1}}};
    for (const auto& [big, small] : shapes) {
      const std::string name =
          std::string("Scale/") + kind.name + "/" + std::to_string(big.series) + " x " + std::to_string(big.values);
      Rounded(benchmark::RegisterBenchmark(name.c_str(), Scale, kind, big, small), benchmark::kMillisecond);
    }
  }
  Rounded(benchmark::RegisterBenchmark("Scale/Pie", Scale, Kind{"Pie", zp::ChartType::pie}, Size{1, 1000000},
                                       Size{1, 10000}),
          benchmark::kMillisecond);
  for (const PieTableRow& p : PieTableRows()) {
    const std::string name = "Pie table/" + PieTableName(p.pattern, p.values, p.width, p.height);
    Rounded(benchmark::RegisterBenchmark(name.c_str(), PieTable, PatternNamed(p.pattern), p.values, p.width, p.height),
            benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace bench
