/*
 * Turns each drawing call into a Call record, stamped by Make with the colour, pen and text size
 * in force at that moment, and appends it to calls in call order. Of and Texts filter that list
 * afterwards. StringWidth and StringHeight answer from the fixed charWidth and lineHeight instead
 * of a font, so tests get the same numbers on any machine.
 */
#include "platform/RecordingGraphics.h"

#include "platform/Text.h"

namespace zp {

RecordingGraphics::Call RecordingGraphics::Make(Op op) const {
  Call c;
  c.op = op;
  c.color = ForeColor;
  c.penWidth = PenWidth;
  c.penHeight = PenHeight;
  c.textSize = TextSize;
  return c;
}

void RecordingGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) {
  Call c = Make(Op::Line);
  c.x = x1, c.y = y1, c.w = x2, c.h = y2;
  calls.push_back(std::move(c));
}

void RecordingGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h) {
  Call c = Make(Op::Rect);
  c.x = x, c.y = y, c.w = w, c.h = h;
  calls.push_back(std::move(c));
}

void RecordingGraphics::FillRect(Integer x, Integer y, Integer w, Integer h) {
  Call c = Make(Op::FillRect);
  c.x = x, c.y = y, c.w = w, c.h = h;
  calls.push_back(std::move(c));
}

void RecordingGraphics::FillOval(Integer x, Integer y, Integer w, Integer h) {
  Call c = Make(Op::FillOval);
  c.x = x, c.y = y, c.w = w, c.h = h;
  calls.push_back(std::move(c));
}

void RecordingGraphics::FillPolygon(const std::vector<Integer>& points) {
  Call c = Make(Op::FillPolygon);
  c.points = points;
  calls.push_back(std::move(c));
}

// The condense flag is not recorded, so two calls that differ only in it produce identical
// records.
void RecordingGraphics::DrawString(const String& text, Integer x, Integer y, Integer wrapWidth, bool) {
  Call c = Make(Op::String);
  c.text = text;
  c.x = x, c.y = y, c.wrapWidth = wrapWidth;
  calls.push_back(std::move(c));
}

Double RecordingGraphics::StringWidth(const String& text) { return charWidth * static_cast<Double>(Len(text)); }

// With charWidth 6 and wrapWidth 60, perLine is 10; a 25-character text needs (25 + 9) / 10 = 3
// lines, which gives 45 pixels. Without a wrap width, any text counts as one line.
Integer RecordingGraphics::StringHeight(const String& text, Integer wrapWidth) {
  Integer lines = 1;
  if (wrapWidth > 0) {
    Integer perLine = CInt(static_cast<Double>(wrapWidth) / charWidth);
    // A wrap width narrower than one character would give 0 characters per line and a division by
    // zero; one character per line is used instead.
    if (perLine < 1) perLine = 1;
    lines = (Len(text) + perLine - 1) / perLine;
    // Empty text computes 0 lines but still measures one line high.
    if (lines < 1) lines = 1;
  }
  return lines * lineHeight;
}

std::vector<RecordingGraphics::Call> RecordingGraphics::Of(Op op) const {
  std::vector<Call> out;
  for (const auto& c : calls) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

std::vector<String> RecordingGraphics::Texts() const {
  std::vector<String> out;
  for (const auto& c : calls) {
    if (c.op == Op::String) out.push_back(c.text);
  }
  return out;
}

}  // namespace zp
