#pragma once
// A surface that records every call with the state it was made in, with fixed text metrics, so
// drawing code can be checked exactly without a display.
#include <vector>

#include "platform/Graphics.h"

namespace zp {

class RecordingGraphics : public Graphics {
 public:
  enum class Op { Line, Rect, FillRect, FillOval, FillPolygon, String };

  struct Call {
    Op op = Op::Line;
    Integer x = 0, y = 0, w = 0, h = 0;  // for lines: x1, y1, x2, y2
    String text;
    Integer wrapWidth = 0;
    std::vector<Integer> points;
    Color color = 0;
    Integer penWidth = 0, penHeight = 0;
    Double textSize = 0;
  };

  RecordingGraphics(Integer width, Integer height) : width_(width), height_(height) {}

  // Fixed metrics: every character is charWidth pixels wide, every line lineHeight high.
  Double charWidth = 6.0;
  Integer lineHeight = 15;

  std::vector<Call> calls;

  Integer Width() const override { return width_; }
  Integer Height() const override { return height_; }
  Integer TextHeight() override { return lineHeight; }

  void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
  void DrawRect(Integer x, Integer y, Integer w, Integer h) override;
  void FillRect(Integer x, Integer y, Integer w, Integer h) override;
  void FillOval(Integer x, Integer y, Integer w, Integer h) override;
  void FillPolygon(const std::vector<Integer>& points) override;
  void DrawString(const String& text, Integer x, Integer y, Integer wrapWidth = 0, bool condense = false) override;
  Double StringWidth(const String& text) override;
  Integer StringHeight(const String& text, Integer wrapWidth) override;

  // The calls of one kind, in order.
  std::vector<Call> Of(Op op) const;
  std::vector<String> Texts() const;

 private:
  Call Make(Op op) const;
  Integer width_, height_;
};

}  // namespace zp
