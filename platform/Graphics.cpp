/*
 * Draws text over a drop shadow: the shadow first in its own colour, then the text in ForeColor;
 * the centred variants shift both left by half the measured width.
 */
#include "platform/Graphics.h"

#include "platform/Text.h"

namespace zp {

void Graphics::DrawCenteredStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX, Integer shadowY,
                                            Color shadowColor, Integer wrapWidth) {
  // A string 100 wide drawn at x 50 starts at 0, and its shadow shifts left by the same 50.
  const Double half = StringWidth(text) / 2;
  Graphics::DrawStringOverShadow(text, CInt(static_cast<Double>(x) - half), y, CInt(static_cast<Double>(shadowX) - half),
                                 shadowY, shadowColor, wrapWidth);
}

void Graphics::DrawStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX, Integer shadowY,
                                    Color shadowColor, Integer wrapWidth) {
  // ForeColor is restored before the text is drawn, so the caller's colour survives the call.
  const Color color = ForeColor;
  ForeColor = shadowColor;
  DrawString(text, shadowX, shadowY, wrapWidth, false);
  ForeColor = color;
  DrawString(text, x, y, wrapWidth, false);
}

void Graphics::DrawCenteredStringsOverShadow(const std::function<bool(CenteredText&)>& next, Color shadowColor,
                                             Integer wrapWidth) {
  CenteredText t;
  while (next(t)) DrawCenteredStringOverShadow(String(t.text), t.x, t.y, t.shadowX, t.shadowY, shadowColor, wrapWidth);
}

}  // namespace zp
