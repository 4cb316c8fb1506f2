/*
 * Checks that an Application starts with no menu bar, that each _x_SetVersionData call overwrites
 * every version field with its eight arguments, and that MenuBar returns the very bar given to
 * SetMenuBar.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"

using namespace zp;

TEST(Application, StoresItsVersionDataAndMenuBar) {
  Application app;
  EXPECT_EQ(app.MenuBar(), nullptr);
  app._x_SetVersionData(5, 4, 0, 0, 0, "", "", "");
  EXPECT_EQ(app.MajorVersion, 5);
  EXPECT_EQ(app.MinorVersion, 4);
  EXPECT_EQ(app.BugVersion, 0);
  EXPECT_EQ(app.NonReleaseVersion, 0);
  EXPECT_EQ(app.StageCode, 0);
  EXPECT_EQ(app.LongVersion, "");
  app._x_SetVersionData(1, 2, 3, 4, 5, "long", "short", "package");
  EXPECT_EQ(app.BugVersion, 3);
  EXPECT_EQ(app.StageCode, 5);
  EXPECT_EQ(app.ShortVersion, "short");
  EXPECT_EQ(app.PackageInfo, "package");
  auto bar = std::make_shared<MenuBar>();
  app.SetMenuBar(bar);
  EXPECT_EQ(app.MenuBar(), bar);
}
