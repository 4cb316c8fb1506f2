#pragma once
// The application object. It handles none of the application's events; the runtime's defaults
// serve, and start-up gives it its version data and menu bar.
#include "platform/Application.h"

namespace zp {

class App : public Application {
 public:
  App();
  ~App() override;

  void Constructor() override;

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();
};

}  // namespace zp
