#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <string_view>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// The room a value label's text takes when it is a whole number under a thousand.
using LabelDigits = std::array<char, 4>;

// The digits of each whole number under a thousand, as Format writes them, and how many there
// are: a million labels look theirs up instead of working them out.
struct WholeDigits {
  std::array<char, 3> text;
  std::uint8_t length;
};
constexpr std::array<WholeDigits, 1000> kWholeDigits = [] {
  std::array<WholeDigits, 1000> table{};
  for (unsigned n = 0; n < 1000; ++n) {
    WholeDigits& d = table[n];
    d.length = static_cast<std::uint8_t>(n >= 100 ? 3 : n >= 10 ? 2 : 1);
    unsigned rest = n;
    for (std::size_t at = d.length; at-- > 0; rest /= 10) d.text[at] = static_cast<char>('0' + rest % 10);
  }
  return table;
}();

// A value label's text. Whole numbers under a thousand, what most labels show, need no
// separator: their digits are written as Format writes them, without reading its mask, into
// digits; any other number is formatted into other.
std::string_view LabelText(Double value, LabelDigits& digits, String& other) {
  const bool small = std::fabs(value) < 1000;  // false for NaN
  if (!small || static_cast<Double>(static_cast<int>(value)) != value) {
    other = Format(value, std::round(value) != value ? "-###,###,###,###.##" : "-###,###,###,###,###");
    return other;
  }
  const auto whole = static_cast<unsigned>(std::fabs(value));
  const std::size_t sign = value < 0 && whole != 0 ? 1 : 0;  // -0 shows as 0
  const WholeDigits& d = kWholeDigits[whole];
  digits[0] = '-';
  std::copy(d.text.begin(), d.text.end(), digits.begin() + static_cast<std::ptrdiff_t>(sign));
  return {digits.data(), sign + d.length};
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
  if (n == 0) return;
  g.ForeColor = labelColor;
  if (labelShadow) {
    // A number is one line, centred as drawCenteredString centres it; the shadow and the label
    // are the same text, measured once for both.
    std::size_t i = 0;
    LabelDigits digits;
    String other;
    g.DrawCenteredStringsOverShadow(
        [&](Graphics::CenteredText& t) {
          if (i == n) return false;
          const ValueLabel& label = labels[i++];
          t.text = LabelText(label.Value, digits, other);
          t.x = label.PointX, t.y = label.PointY;
          t.shadowX = SaturatingAdd(label.PointX, 1), t.shadowY = SaturatingAdd(label.PointY, 1);
          return true;
        },
        0xFFFFFF, wrapWidth);
  } else {
    LabelDigits digits;
    String other;
    for (std::size_t i = 0; i < n; ++i) {
      const String t(LabelText(labels[i].Value, digits, other));
      g.DrawString(t, CInt(static_cast<Double>(labels[i].PointX) - g.StringWidth(t) / 2), labels[i].PointY,
                   wrapWidth, false);
    }
  }
  // Each label belongs to the drawing that collected it; the next drawing starts without it.
  labels.clear();
}

}  // namespace zp
