#pragma once
// The platform's real drawing surface, on a target that the canvas, a picture or the printer
// supplies (see platform/detail/PaintTarget.h). On an image, what a chart draws by the million
// (boxes, slanted lines, slices, ovals, numbers) is written straight into its pixels by our own
// exact-area filler and glyph blender, at the image's pixel ratio; everything else, and every
// other target, is painted by Qt's QPainter.
//
// Pens are rectangles PenWidth wide and PenHeight high whose top-left corner follows the
// geometry, so a line covers both of its end points and DrawRect's outline lies inside its
// box. Text is the platform's default font at TextSize pixels (the font's own size when
// TextSize is 0); a TextFont other than "System" or "" picks that family instead.
#include <memory>

#include "platform/Graphics.h"

namespace zp {

namespace detail {
class PaintTarget;
}

class RasterGraphics : public Graphics {
 public:
  explicit RasterGraphics(std::shared_ptr<detail::PaintTarget> target);
  ~RasterGraphics() override;
  RasterGraphics(const RasterGraphics&) = delete;
  RasterGraphics& operator=(const RasterGraphics&) = delete;

  Integer Width() const override;
  Integer Height() const override;
  Integer TextHeight() override;

  void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
  void DrawRect(Integer x, Integer y, Integer w, Integer h) override;
  void FillRect(Integer x, Integer y, Integer w, Integer h) override;
  void FillOval(Integer x, Integer y, Integer w, Integer h) override;
  void FillPolygon(const std::vector<Integer>& points) override;
  void DrawString(const String& text, Integer x, Integer y, Integer wrapWidth = 0,
                  bool condense = false) override;
  void DrawCenteredStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX, Integer shadowY,
                                    Color shadowColor, Integer wrapWidth = 0) override;
  void DrawStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX, Integer shadowY,
                            Color shadowColor, Integer wrapWidth = 0) override;
  void DrawCenteredStringsOverShadow(const std::function<bool(CenteredText&)>& next, Color shadowColor,
                                     Integer wrapWidth = 0) override;
  Double StringWidth(const String& text) override;
  Integer StringHeight(const String& text, Integer wrapWidth) override;

  // Finishes painting so the target can be read, resized, saved or printed; the next drawing
  // call begins again. The surface's state (colour, pen, text size) is kept.
  void EndPainting();

  // How many laid-out texts all surfaces keep for reuse together; the number has a fixed bound
  // however many different texts and sizes are drawn.
  static std::size_t CachedTexts();

 private:
  bool BlendOverShadow(const CenteredText& t, bool centred, Color shadowColor, Integer wrapWidth);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zp
