#pragma once
// The application object: its version data and the menu bar of the application.
#include "platform/Menu.h"

namespace zp {

class Application : public Object {
 public:
  Application();
  ~Application() override;

  Integer MajorVersion = 0;
  Integer MinorVersion = 0;
  Integer BugVersion = 0;
  Integer NonReleaseVersion = 0;
  Integer StageCode = 0;
  String LongVersion;
  String ShortVersion;
  String PackageInfo;

  // Stores the version data, in this argument order.
  void _x_SetVersionData(Integer major, Integer minor, Integer bug, Integer nonRelease, Integer stage,
                         String longVersion, String shortVersion, String packageInfo);

  Ref<zp::MenuBar> MenuBar() const { return menuBar_; }
  void SetMenuBar(Ref<zp::MenuBar> bar) { menuBar_ = std::move(bar); }

  // Runs once the object is made; an application class that needs set-up overrides it.
  virtual void Constructor() {}

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 private:
  Ref<zp::MenuBar> menuBar_;
};

}  // namespace zp
