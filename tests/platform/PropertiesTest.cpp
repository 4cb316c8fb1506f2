/*
 * Checks Canvas's ClassInfo table: lookup by name in any case to the nearest declaration with its
 * type, IsA along the class chain in one direction only, and setters and getters that act on a
 * live object and throw TypeMismatchException for a value of the wrong type.
 */
#include <gtest/gtest.h>

#include "platform/Control.h"

using namespace zp;

TEST(ClassInfo, FindsTheNearestDeclarationIgnoringCase) {
  const ClassInfo& canvas = Canvas::StaticClassInfo();
  const PropertyInfo* width = canvas.Find("WIDTH");
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->name, "Width");
  EXPECT_EQ(width->type, PropertyType::Integer);
  EXPECT_EQ(canvas.Find("NoSuchProperty"), nullptr);
  EXPECT_TRUE(canvas.IsA(RectControl::StaticClassInfo()));
  EXPECT_FALSE(RectControl::StaticClassInfo().IsA(canvas));
}

TEST(ClassInfo, SettersAndGettersReachTheObject) {
  Canvas c;
  const ClassInfo& info = c.GetClassInfo();
  info.Find("left")->set(c, Integer{17});
  info.Find("Visible")->set(c, false);
  info.Find("Name")->set(c, String("ZT"));
  EXPECT_EQ(c.Left(), 17);
  EXPECT_FALSE(c.Visible());
  EXPECT_EQ(c.Name, "ZT");
  EXPECT_EQ(std::get<Integer>(info.Find("Left")->get(c)), 17);
  EXPECT_THROW(info.Find("Left")->set(c, String("x")), TypeMismatchException);
}
