#pragma once
// Dragging a picture out of a control, to another control or another program.
#include <functional>

#include "platform/Types.h"

namespace zp {

class Picture;
class RectControl;

class DragItem {
 public:
  // A drag that starts over the rectangle (window content coordinates) of control's window.
  DragItem(RectControl* control, Integer left, Integer top, Integer width, Integer height,
           Ref<zp::Picture> picture = nullptr);
  ~DragItem();
  DragItem(const DragItem&) = delete;
  DragItem& operator=(const DragItem&) = delete;

  RectControl* Control() const { return control_; }
  Integer Left() const { return left_; }
  Integer Top() const { return top_; }
  Integer Width() const { return width_; }
  Integer Height() const { return height_; }

  // The picture the drag carries, as image data; a thumbnail of it follows the pointer.
  Ref<zp::Picture> Picture() const { return picture_; }
  void SetPicture(Ref<zp::Picture> picture) { picture_ = std::move(picture); }

  // Runs the drag until the user drops or cancels it; where no screen shows anything it ends
  // at once, as a cancel. Raises OutOfMemoryException, and starts no drag, when the picture's
  // pixels or their copy could not be had.
  void Drag();

 private:
  RectControl* control_;
  Integer left_, top_, width_, height_;
  Ref<zp::Picture> picture_;
};

using DragHandler = std::function<void(const DragItem& drag)>;
// Replaces running the drag (tests capture the drag item instead of starting a modal drag); an
// empty handler restores the real drag. Answers the previous handler.
DragHandler SetDragHandler(DragHandler handler);

}  // namespace zp
