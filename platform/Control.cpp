/*
 * Defines the constructors and the class-info tables of Control and Canvas. Each table is a static
 * built on first use and links to its base's table: Control to Object, Canvas to RectControl.
 */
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

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

const ClassInfo& Canvas::StaticClassInfo() {
  using C = Canvas;
  // Only AcceptFocus uses SyncedFieldProperty, so writing it calls Sync and updates the widget.
  // The other five are plain stored fields.
  static const ClassInfo info("Canvas", &RectControl::StaticClassInfo(),
                              {
                                  SyncedFieldProperty("AcceptFocus", PropertyType::Boolean, &C::AcceptFocus),
                                  FieldProperty("AcceptTabs", PropertyType::Boolean, &C::AcceptTabs),
                                  FieldProperty("DoubleBuffer", PropertyType::Boolean, &C::DoubleBuffer),
                                  FieldProperty("EraseBackground", PropertyType::Boolean, &C::EraseBackground),
                                  FieldProperty("Transparent", PropertyType::Boolean, &C::Transparent),
                                  FieldProperty("UseFocusRing", PropertyType::Boolean, &C::UseFocusRing),
                              });
  return info;
}

}  // namespace zp
