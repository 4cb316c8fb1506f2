// The "Bar Chart 2" picture drawn with plain QPainter calls and no chart code: what the same
// pixels cost without the component, and the cost of only clearing the picture.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ExampleData.h"
#include "Targets.h"

namespace bench {
namespace {

QFont PixelFont(int pixels) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(pixels);
  return font;
}

void DrawCentered(QPainter& p, const QString& text, int x, int baseline) {
  p.drawText(x - p.fontMetrics().horizontalAdvance(text) / 2, baseline, text);
}

// The picture the demo shows for "Bar Chart 2": rules with their labels, 33 bars with their
// shadows, the month captions, a value label with its white copy on every bar, the title and
// the frame. The layout follows the same arithmetic as the chart (margins 0 left, right and
// bottom, 25 at the top; range 0 to 10).
void DrawReference(QImage& image) {
  const QColor green(0, 128, 0), shadow(50, 50, 50), label(0x33, 0x33, 0x33);
  const QColor palette[] = {QColor(0x8A2BE2), QColor(0xBA55D3), QColor(0x4169E1)};
  const int top = 25, plotWidth = image.width(), plotHeight = image.height() - top;
  const double range = 10.0;
  const int zero = top + plotHeight;

  QPainter p(&image);
  p.fillRect(image.rect(), Qt::white);

  QFont labelFont = PixelFont(12);
  p.setFont(labelFont);
  const int lineHeight = p.fontMetrics().height();

  p.setPen(QPen(green, 2));
  for (int v = 2; v <= 10; v += 2) {
    int y = static_cast<int>(zero - plotHeight * (v / range));
    p.drawLine(0, y, plotWidth * 3 / 100 - 1, y);
    p.drawText(1, y - 1, QString::number(v));
  }

  const int groups = static_cast<int>(kSalesByMonth.size());
  const double step = plotWidth / double(groups * 3 + groups + 1);
  const int barWidth = static_cast<int>(step);
  auto barHeight = [&](int v) { return static_cast<int>(plotHeight * (v / range)); };

  int x = static_cast<int>(step);
  for (const MonthSeries& month : kSalesByMonth) {
    for (int v : month.numbers) {
      int h = std::max(barHeight(v) - 1, 0);
      p.fillRect(x + 1, zero - barHeight(v) + 1, barWidth + 1, h, shadow);
      x += barWidth;
    }
    x += barWidth;
  }

  struct Label {
    int value, x, y;
  };
  Label labels[kSalesByMonth.size() * 3];
  int count = 0;
  x = static_cast<int>(step);
  for (const MonthSeries& month : kSalesByMonth) {
    int groupStart = x;
    for (std::size_t k = 0; k < month.numbers.size(); ++k) {
      int v = month.numbers[k], h = barHeight(v);
      p.fillRect(x, zero - h, barWidth, h, palette[k]);
      labels[count++] = {v, x + barWidth / 2, v > 0 ? zero - h + lineHeight : zero - 2};
      x += barWidth;
    }
    p.setPen(green);
    DrawCentered(p, QString::fromUtf8(month.caption), groupStart + (x - groupStart) / 2, top + lineHeight);
    x += barWidth;
  }
  for (int i = 0; i < count; ++i) {
    QString text = QString::number(labels[i].value);
    p.setPen(Qt::white);
    DrawCentered(p, text, labels[i].x + 1, labels[i].y + 1);
    p.setPen(label);
    DrawCentered(p, text, labels[i].x, labels[i].y);
  }

  p.setFont(PixelFont(16));
  p.setPen(green);
  DrawCentered(p, QStringLiteral("Sales by Month"), image.width() / 2, p.fontMetrics().height() + 2);

  p.setPen(QPen(Qt::black, 1));
  p.drawRect(0, 0, image.width() - 1, image.height() - 1);
}

void BM_ReferenceBarChart2(benchmark::State& state) {
  QImage image(kChartWidth, kChartHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    DrawReference(image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark(kReferenceBarChart2.c_str(), BM_ReferenceBarChart2)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace bench
