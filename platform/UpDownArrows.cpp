/*
 * Builds the up/down arrow pair as one widget holding two stacked tool buttons with no margins or
 * spacing, each repeating while held and raising Event_Up or Event_Down on every click; its class
 * info adds a synced AcceptFocus property to RectControl's.
 */
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Controls.h"
#include "platform/detail/Peer.h"

namespace zp {

std::unique_ptr<detail::Peer> UpDownArrows::MakePeer() {
  auto* pair = new QWidget;
  auto peer = std::make_unique<detail::Peer>(pair);
  auto* layout = new QVBoxLayout(pair);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto arrow = [&](Qt::ArrowType type, const char* name, void (UpDownArrows::*raise)()) {
    auto* button = new QToolButton(pair);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    // The buttons never take keyboard focus, so the pair is skipped when window focus order is
    // linked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    peer->On(button, &QToolButton::clicked, [this, raise] { (this->*raise)(); });
    layout->addWidget(button);
  };
  arrow(Qt::UpArrow, "up", &UpDownArrows::Event_Up);
  arrow(Qt::DownArrow, "down", &UpDownArrows::Event_Down);
  return peer;
}

const ClassInfo& UpDownArrows::StaticClassInfo() {
  using C = UpDownArrows;
  static const ClassInfo info("UpDownArrows", &RectControl::StaticClassInfo(),
                              {SyncedFieldProperty("AcceptFocus", PropertyType::Boolean, &C::AcceptFocus)});
  return info;
}

}  // namespace zp
