#include <cmath>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// A value label's text. Whole numbers under a thousand, what most labels show, need no
// separator: their digits are written as Format writes them, without reading its mask.
String LabelText(Double value) {
  const bool small = std::fabs(value) < 1000;  // false for NaN
  if (!small || static_cast<Double>(static_cast<int>(value)) != value) {
    return Format(value, std::round(value) != value ? "-###,###,###,###.##" : "-###,###,###,###,###");
  }
  auto whole = static_cast<unsigned>(std::fabs(value));
  const bool negative = value < 0 && whole != 0;  // -0 shows as 0
  // Written straight into the text, which holds so few characters in itself.
  const std::size_t length = (negative ? 1 : 0) + (whole >= 100 ? 3 : whole >= 10 ? 2 : 1);
  String text(length, '-');
  std::size_t at = length;
  do text[--at] = static_cast<char>('0' + whole % 10);
  while ((whole /= 10) != 0);
  return text;
}

}  // namespace

void Zentaplot::drawCenteredString(const String& s, Integer x, Integer y, zp::Graphics& g) {
  auto draw = [&](const String& line, Integer i) {
    Integer left = CInt(static_cast<Double>(x) - g.StringWidth(line) / 2);
    g.DrawString(line, left, i == 0 ? y : SaturatingAdd(y, g.TextHeight() * i), g.Width(), false);
  };
  // Value labels and captions are single lines, drawn by the thousand; only titles split.
  if (s.find('\r') == String::npos) {
    if (!s.empty()) draw(s, 0);
    return;
  }
  Integer i = 0;
  for (std::string_view field : SplitFields(s, Chr(13))) draw(String(field), i++);
}

void Zentaplot::drawTitle(zp::Graphics& g) {
  (logLine() << " :: titleFont: " << g.TextFont << "; titleFontSize: " << Str(g.TextSize)).Write();
  g.TextSize = static_cast<Double>(titleTextSize);
  // The title is drawn in its own colour, not in whatever the plot happened to leave set.
  g.ForeColor = titleColor;
  drawCenteredString(title, CInt(static_cast<Double>(g.Width()) / 2), g.TextHeight() + 2, g);
}

void Zentaplot::drawValueLabels(zp::Graphics& g) {
  ValueLabelList& labels = Deref(valueLabels);
  const std::size_t n = labels.size();
  // What a million labels ask of the surface alike: its width stays while it is drawn on.
  const Integer wrapWidth = g.Width();
  for (std::size_t i = 0; i < n; ++i) {
    const ValueLabel label = labels[i];
    const String t = LabelText(label.Value);
    // A number is one line, centred as drawCenteredString centres it; the shadow and the label
    // are the same text, measured once for both.
    g.ForeColor = labelColor;
    if (labelShadow) {
      g.DrawCenteredStringOverShadow(t, label.PointX, label.PointY, SaturatingAdd(label.PointX, 1),
                                     SaturatingAdd(label.PointY, 1), 0xFFFFFF, wrapWidth);
    } else {
      g.DrawString(t, CInt(static_cast<Double>(label.PointX) - g.StringWidth(t) / 2), label.PointY, wrapWidth, false);
    }
  }
  // Each label belongs to the drawing that collected it; the next drawing starts without it.
  labels.clear();
}

}  // namespace zp
