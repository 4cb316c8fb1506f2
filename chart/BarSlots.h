#pragma once
// Where the bar and stacked-bar charts place their bars along the plot.
//
// A bar at least a pixel wide is placed by an Integer cursor that moves by the Double step and
// is truncated after every move, which is how every bar chart has always been drawn. Below a
// pixel that truncation never moves the cursor: every bar would land on one column, zero pixels
// wide, and nothing of the data would show. Bars that narrow are placed at their exact position
// instead, truncated only where drawn, and drawn one pixel wide, so the data spread across the
// plot however many values it holds.
#include "platform/Text.h"
#include "platform/Types.h"

namespace zp {

class BarSlots {
 public:
  // start: the left edge of the first slot; step: the cursor's move per slot; barWidth: the
  // exact width of one bar, which decides between the two placements.
  BarSlots(Double start, Double step, Double barWidth)
      : narrow_(barWidth > 0 && barWidth < 1),
        start_(start),
        step_(step),
        barWidth_(narrow_ ? 1 : CInt(barWidth)),
        x_(CInt(start)) {}

  // Whether bars are narrower than a pixel, each at its own position.
  bool Narrow() const { return narrow_; }
  // The width a bar is drawn with: never 0 for a plot that has room at all.
  Integer BarWidth() const { return barWidth_; }
  // The left edge of the current slot, in pixels.
  Integer X() const { return narrow_ ? CInt(Position()) : x_; }
  // The same edge before truncation, for the middles of groups.
  Double Position() const {
    return narrow_ ? start_ + static_cast<Double>(slot_) * step_ : static_cast<Double>(x_);
  }
  void Next() {
    if (narrow_) {
      ++slot_;  // a product, not a running sum: no rounding drift over a million bars
    } else {
      x_ = CInt(static_cast<Double>(x_) + step_);
    }
  }

 private:
  bool narrow_;
  Double start_, step_;
  Integer barWidth_;
  Integer x_;        // the cursor of bars a pixel wide or more
  Integer slot_ = 0;  // slots passed, for narrower bars
};

}  // namespace zp
