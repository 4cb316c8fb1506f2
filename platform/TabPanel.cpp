/*
 * Keeps a tab panel's captions and selected tab and mirrors them onto a QTabWidget whose pages
 * stay empty. Setters store the state and call Sync. UpdatePeer rebuilds the tabs only while
 * tabsChanged_ is set, then reselects value_ when it is in range. A tab the user picks comes back
 * through currentChanged into SetValue, which raises Event_Change only when the value differs.
 */
#include <QTabBar>
#include <QTabWidget>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "platform/detail/Peer.h"

namespace zp {

void TabPanel::SetTabDefinition(String v) {
  tabDefinition_ = std::move(v);
  captions_.clear();
  if (!tabDefinition_.empty()) {
    std::size_t start = 0;
    for (;;) {
      std::size_t end = tabDefinition_.find('\n', start);
      // One caption per line: "A\nB" gives "A" and "B", a trailing newline adds an empty last
      // caption, and an empty definition gives no tabs at all.
      captions_.push_back(tabDefinition_.substr(start, end == String::npos ? String::npos : end - start));
      if (end == String::npos) break;
      start = end + 1;
    }
  }
  tabsChanged_ = true;
  Sync();
}

String TabPanel::Caption(Integer tab) const {
  if (tab < 0 || tab >= TabCount()) return String();
  return captions_[static_cast<std::size_t>(tab)];
}

void TabPanel::SetValue(Integer v) {
  if (v == value_) return;
  value_ = v;
  Sync();  // the controls on the tabs show or hide
  Event_Change();
}

std::unique_ptr<detail::Peer> TabPanel::MakePeer() {
  auto* tabs = new QTabWidget;
  // A new widget has no tabs yet, so the next UpdatePeer must build them whatever the flag held
  // before.
  tabsChanged_ = true;
  auto peer = std::make_unique<detail::Peer>(tabs);
  peer->On(tabs, &QTabWidget::currentChanged, [this](int tab) { SetValue(tab); });
  return peer;
}

void TabPanel::UpdatePeer(detail::Peer& peer) {
  TextControl::UpdatePeer(peer);
  auto* tabs = peer.As<QTabWidget>();
  // Blocks currentChanged while tabs are removed, added and reselected, so these changes do not
  // reach SetValue and raise Event_Change.
  const QSignalBlocker block(tabs);
  if (tabsChanged_) {
    // The pages stay empty: the controls on a tab are the window's and only show or hide.
    while (tabs->count() > 0) {
      QWidget* page = tabs->widget(0);
      tabs->removeTab(0);
      delete page;
    }
    // Ampersands are doubled so a caption shows them as written instead of marking an access key.
    for (const String& caption : captions_) tabs->addTab(new QWidget, detail::ToQ(caption).replace('&', "&&"));
    tabsChanged_ = false;
  }
  // An out-of-range value_, such as -1, leaves the widget's current tab as it is.
  if (value_ >= 0 && value_ < TabCount()) tabs->setCurrentIndex(detail::ToInt(value_));
  QFont font = tabs->font();
  // Small tabs get 85% of the widget font's point size, on the tab bar only; otherwise the bar
  // takes the widget's font unchanged.
  if (SmallTabs_) font.setPointSizeF(font.pointSizeF() * 0.85);
  tabs->tabBar()->setFont(font);
}

const ClassInfo& TabPanel::StaticClassInfo() {
  using C = TabPanel;
  using T = PropertyType;
  static const ClassInfo info("TabPanel", &TextControl::StaticClassInfo(),
                              {
                                  AccessorProperty("TabDefinition", T::String, &C::TabDefinition, &C::SetTabDefinition),
                                  AccessorProperty("SmallTabs", T::Boolean, &C::SmallTabs, &C::SetSmallTabs),
                                  AccessorProperty("Value", T::Integer, &C::Value, &C::SetValue),
                                  // Declared again here: a tab panel's Enabled also reaches the controls on its tabs.
                                  AccessorProperty("Enabled", T::Boolean, &C::Enabled, &C::SetEnabled),
                              });
  return info;
}

}  // namespace zp
