#include "BarChart2Reference.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <charconv>

#include "app/demo/ExampleData.h"

namespace bench {
namespace {

QFont PixelFont(int pixels) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

// Each text laid out once, in the font it is drawn in, and reused on every drawing: the
// component does the same, so the comparison is of drawing and not of text shaping.
const BarChart2Reference::Text& BarChart2Reference::Cached(QPainter& p, const QString& text) {
  auto [it, added] = texts_.try_emplace({p.font().pixelSize(), text});
  Text& t = it->second;
  if (added) {
    t.text.setText(text);
    t.text.setTextFormat(Qt::PlainText);
    t.text.prepare(QTransform(), p.font());
    t.width = p.fontMetrics().horizontalAdvance(text);
    t.ascent = p.fontMetrics().ascent();
  }
  return t;
}

void BarChart2Reference::DrawLeft(QPainter& p, const QString& text, int x, int baseline) {
  const Text& t = Cached(p, text);
  p.drawStaticText(x, baseline - t.ascent, t.text);
}

void BarChart2Reference::DrawCentered(QPainter& p, const QString& text, int x, int baseline) {
  const Text& t = Cached(p, text);
  p.drawStaticText(x - t.width / 2, baseline - t.ascent, t.text);
}

namespace {

// The example's months as numbers, read once before the drawing is timed.
std::vector<BarChart2Reference::Month> SalesByMonth() {
  std::vector<BarChart2Reference::Month> months;
  for (const zp::demo::SeriesRow& row : zp::demo::MonthSeries) {
    BarChart2Reference::Month m{QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size())), {}};
    for (const char *p = row.values.data(), *end = p + row.values.size(); p < end;) {
      int v = 0;
      p = std::from_chars(p, end, v).ptr + 1;  // past the comma
      m.numbers.push_back(v);
    }
    months.push_back(std::move(m));
  }
  return months;
}

}  // namespace

BarChart2Reference::BarChart2Reference(int width, int height)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied), sales_(SalesByMonth()) {}

// The picture the demo shows for "Bar Chart 2": rules with their labels, 33 bars with their
// shadows, the month captions, a value label with its white copy on every bar, the title and
// the frame. The layout follows the same arithmetic as the chart (margins 0 left, right and
// bottom, 25 at the top; range 0 to 10).
void BarChart2Reference::Draw() {
  QImage& image = image_;
  const std::vector<Month>& sales = sales_;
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
    DrawLeft(p, QString::number(v), 1, y - 1);
  }

  const int groups = static_cast<int>(sales.size());
  const double step = plotWidth / double(groups * 3 + groups + 1);
  const int barWidth = static_cast<int>(step);
  auto barHeight = [&](int v) { return static_cast<int>(plotHeight * (v / range)); };

  int x = static_cast<int>(step);
  for (const Month& month : sales) {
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
  std::vector<Label> labels;
  x = static_cast<int>(step);
  for (const Month& month : sales) {
    int groupStart = x;
    for (std::size_t k = 0; k < month.numbers.size(); ++k) {
      int v = month.numbers[k], h = barHeight(v);
      p.fillRect(x, zero - h, barWidth, h, palette[k]);
      labels.push_back({v, x + barWidth / 2, v > 0 ? zero - h + lineHeight : zero - 2});
      x += barWidth;
    }
    p.setPen(green);
    DrawCentered(p, month.caption, groupStart + (x - groupStart) / 2, top + lineHeight);
    x += barWidth;
  }
  for (const Label& l : labels) {
    QString text = QString::number(l.value);
    p.setPen(Qt::white);
    DrawCentered(p, text, l.x + 1, l.y + 1);
    p.setPen(label);
    DrawCentered(p, text, l.x, l.y);
  }

  p.setFont(PixelFont(16));
  p.setPen(green);
  DrawCentered(p, QStringLiteral("Sales by Month"), image.width() / 2, p.fontMetrics().height() + 2);

  p.setPen(QPen(Qt::black, 1));
  p.drawRect(0, 0, image.width() - 1, image.height() - 1);
}

}  // namespace bench
