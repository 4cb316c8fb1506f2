#pragma once
// A drawing surface. State lives in plain fields; drawing goes through virtual primitives so
// the chart can draw on the screen, a picture, a printer or a recording in tests alike.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace zp {

class Graphics {
 public:
  virtual ~Graphics() = default;

  Color ForeColor = 0;
  Integer PenWidth = 1;
  Integer PenHeight = 1;
  Double TextSize = 0;  // pixels of the default font; 0 means the platform's default size
  String TextFont = "System";

  virtual Integer Width() const = 0;
  virtual Integer Height() const = 0;
  // Height of one text line at the current size: the line pitch and the top-to-baseline offset.
  virtual Integer TextHeight() = 0;

  virtual void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) = 0;
  virtual void DrawRect(Integer x, Integer y, Integer w, Integer h) = 0;
  virtual void FillRect(Integer x, Integer y, Integer w, Integer h) = 0;
  virtual void FillOval(Integer x, Integer y, Integer w, Integer h) = 0;
  // points[0] is unused; x1, y1, x2, y2, ... follow from index 1.
  virtual void FillPolygon(const std::vector<Integer>& points) = 0;
  // x is the left end, y the baseline of the first line; text wider than wrapWidth (when above
  // 0) wraps onto further lines.
  virtual void DrawString(const String& text, Integer x, Integer y, Integer wrapWidth = 0,
                          bool condense = false) = 0;
  // A text centred on x over its shadow centred on shadowX: each starts at CInt(its centre less
  // half the text's StringWidth), the shadow drawn first in shadowColor at shadowY, then the text
  // in ForeColor at y, each as DrawString draws it; ForeColor is left as it was. A surface may
  // measure and draw the two together, as value labels come by the million.
  virtual void DrawCenteredStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX,
                                            Integer shadowY, Color shadowColor, Integer wrapWidth = 0);
  // The same without centring: the text starts at x, its shadow at shadowX.
  virtual void DrawStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX, Integer shadowY,
                                    Color shadowColor, Integer wrapWidth = 0);
  // One text of many, each drawn as DrawCenteredStringOverShadow draws one; the characters stay
  // where the view points until the next text is asked for.
  struct CenteredText {
    std::string_view text;
    Integer x = 0, y = 0, shadowX = 0, shadowY = 0;
  };
  // Texts one after another, each centred over its shadow, as long as next gives one (true). A
  // surface may work out once what holds for them all: value labels come by the million.
  virtual void DrawCenteredStringsOverShadow(const std::function<bool(CenteredText&)>& next, Color shadowColor,
                                             Integer wrapWidth = 0);
  virtual Double StringWidth(const String& text) = 0;
  virtual Integer StringHeight(const String& text, Integer wrapWidth) = 0;
};

}  // namespace zp
