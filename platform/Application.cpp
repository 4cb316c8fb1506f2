/*
 * Defines how Application is built, stores its version data, and builds its reflection table.
 * StaticClassInfo chains to Object's table and lists the eight version fields as properties, plus
 * MenuBar, which is declared without a field pointer.
 */
#include "platform/Application.h"

namespace zp {

Application::Application() = default;
Application::~Application() = default;

// The three strings are taken by value and moved into place, so a caller passing temporaries pays
// no second copy.
void Application::_x_SetVersionData(Integer major, Integer minor, Integer bug, Integer nonRelease, Integer stage,
                                    String longVersion, String shortVersion, String packageInfo) {
  MajorVersion = major;
  MinorVersion = minor;
  BugVersion = bug;
  NonReleaseVersion = nonRelease;
  StageCode = stage;
  LongVersion = std::move(longVersion);
  ShortVersion = std::move(shortVersion);
  PackageInfo = std::move(packageInfo);
}

const ClassInfo& Application::StaticClassInfo() {
  using A = Application;
  using T = PropertyType;
  // A function-local static is built once, on the first call, and every later GetClassInfo returns
  // that same table.
  static const ClassInfo info("Application", &Object::StaticClassInfo(),
                              {
                                  FieldProperty("MajorVersion", T::Integer, &A::MajorVersion),
                                  FieldProperty("MinorVersion", T::Integer, &A::MinorVersion),
                                  FieldProperty("BugVersion", T::Integer, &A::BugVersion),
                                  FieldProperty("NonReleaseVersion", T::Integer, &A::NonReleaseVersion),
                                  FieldProperty("StageCode", T::Integer, &A::StageCode),
                                  FieldProperty("LongVersion", T::String, &A::LongVersion),
                                  FieldProperty("ShortVersion", T::String, &A::ShortVersion),
                                  FieldProperty("PackageInfo", T::String, &A::PackageInfo),
                                  ObjectProperty("MenuBar"),
                              });
  return info;
}

}  // namespace zp
