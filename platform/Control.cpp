#include "platform/Control.h"

namespace zp {

Control::Control() = default;
Control::~Control() = default;

const ClassInfo& Control::StaticClassInfo() {
  static const ClassInfo info("Control", &Object::StaticClassInfo(),
                              {
                                  FieldProperty("Name", PropertyType::String, &Control::Name),
                                  FieldProperty("Index", PropertyType::Integer, &Control::Index),
                              });
  return info;
}

RectControl::RectControl() = default;
RectControl::~RectControl() = default;

void RectControl::SetLeft(Integer v) { left_ = v, StateChanged(); }
void RectControl::SetTop(Integer v) { top_ = v, StateChanged(); }
void RectControl::SetWidth(Integer v) { width_ = v, StateChanged(); }
void RectControl::SetHeight(Integer v) { height_ = v, StateChanged(); }
void RectControl::SetVisible(bool v) { visible_ = v, StateChanged(); }
void RectControl::SetEnabled(bool v) { enabled_ = v, StateChanged(); }

const ClassInfo& RectControl::StaticClassInfo() {
  using R = RectControl;
  static const ClassInfo info(
      "RectControl", &Control::StaticClassInfo(),
      {
          AccessorProperty("Left", PropertyType::Integer, &R::Left, &R::SetLeft),
          AccessorProperty("Top", PropertyType::Integer, &R::Top, &R::SetTop),
          AccessorProperty("Width", PropertyType::Integer, &R::Width, &R::SetWidth),
          AccessorProperty("Height", PropertyType::Integer, &R::Height, &R::SetHeight),
          AccessorProperty("Visible", PropertyType::Boolean, &R::Visible, &R::SetVisible),
          AccessorProperty("Enabled", PropertyType::Boolean, &R::Enabled, &R::SetEnabled),
          FieldProperty("LockLeft", PropertyType::Boolean, &R::LockLeft),
          FieldProperty("LockTop", PropertyType::Boolean, &R::LockTop),
          FieldProperty("LockRight", PropertyType::Boolean, &R::LockRight),
          FieldProperty("LockBottom", PropertyType::Boolean, &R::LockBottom),
          FieldProperty("TabIndex", PropertyType::Integer, &R::TabIndex),
          FieldProperty("TabPanelIndex", PropertyType::Integer, &R::TabPanelIndex),
          FieldProperty("InitialParent", PropertyType::String, &R::InitialParent),
          FieldProperty("HelpTag", PropertyType::String, &R::HelpTag),
          FieldProperty("AutoDeactivate", PropertyType::Boolean, &R::AutoDeactivate),
          FieldProperty("TabStop", PropertyType::Boolean, &R::TabStop),
      });
  return info;
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

const ClassInfo& Canvas::StaticClassInfo() {
  using C = Canvas;
  static const ClassInfo info("Canvas", &RectControl::StaticClassInfo(),
                              {
                                  FieldProperty("AcceptFocus", PropertyType::Boolean, &C::AcceptFocus),
                                  FieldProperty("AcceptTabs", PropertyType::Boolean, &C::AcceptTabs),
                                  FieldProperty("DoubleBuffer", PropertyType::Boolean, &C::DoubleBuffer),
                                  FieldProperty("EraseBackground", PropertyType::Boolean, &C::EraseBackground),
                                  FieldProperty("Transparent", PropertyType::Boolean, &C::Transparent),
                                  FieldProperty("UseFocusRing", PropertyType::Boolean, &C::UseFocusRing),
                              });
  return info;
}

}  // namespace zp
