/*
 * Gives App its class information: named App, derived from Application, no properties.
 */
#include "app/App.h"

namespace zp {

App::App() = default;
App::~App() = default;

void App::Constructor() {}

const ClassInfo& App::StaticClassInfo() {
  static const ClassInfo info("App", &Application::StaticClassInfo(), {});
  return info;
}

}  // namespace zp
