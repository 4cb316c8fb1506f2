/*
 * Maps the text controls, meaning the shared font settings, Label, CheckBox, PushButton and
 * PopupMenu, onto Qt widgets and registers their properties by name. Each control keeps its own
 * state. MakePeer builds the widget and wires its signals back to that state, UpdatePeer copies
 * the state onto the widget after the base class's part, and StaticClassInfo lists the properties
 * with the parent's ClassInfo as base. PopupMenu keeps rows_ and listIndex_ consistent on every
 * insert and removal, and its selection changes go through Select, which raises Event_Change.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "platform/detail/Peer.h"

namespace zp {

namespace {

// Captions show as stored: an ampersand is a character here, not an access key.
QString Literal(const String& text) { return detail::ToQ(text).replace('&', "&&"); }

// Only red, green and blue are taken; the alpha stays at QColor's opaque default.
QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// A check box whose click never leads to the indeterminate state: from any state a click
// checks it, and from checked it clears it.
class CheckBoxWidget : public QCheckBox {
 protected:
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

}  // namespace

// ---- TextControl ----

void TextControl::UpdatePeer(detail::Peer& peer) {
  RectControl::UpdatePeer(peer);
  // Starts from the application font each time, so clearing Bold or a size undoes it instead of
  // building on the widget's previous font.
  QFont font = QApplication::font();
  // An empty font name or "System" keeps the application's family.
  if (!TextFont_.empty() && TextFont_ != "System") font.setFamily(detail::ToQ(TextFont_));
  // TextSize_ is taken as pixels, rounded to the nearest whole pixel and at least 1: 0.4 gives 1
  // and 12.5 gives 13. A size of 0 or less keeps the application's size.
  if (TextSize_ > 0.0f) font.setPixelSize(std::max(1, static_cast<int>(std::lround(TextSize_))));
  font.setBold(Bold_);
  font.setItalic(Italic_);
  font.setUnderline(Underline_);
  peer.Widget()->setFont(font);
}

const ClassInfo& TextControl::StaticClassInfo() {
  using C = TextControl;
  using T = PropertyType;
  static const ClassInfo info("TextControl", &RectControl::StaticClassInfo(),
                              {
                                  AccessorProperty("TextFont", T::String, &C::TextFont, &C::SetTextFont),
                                  AccessorProperty("TextSize", T::Single, &C::TextSize, &C::SetTextSize),
                                  FieldProperty("TextUnit", T::FontUnit, &C::TextUnit),
                                  AccessorProperty("Bold", T::Boolean, &C::Bold, &C::SetBold),
                                  AccessorProperty("Italic", T::Boolean, &C::Italic, &C::SetItalic),
                                  AccessorProperty("Underline", T::Boolean, &C::Underline, &C::SetUnderline),
                              });
  return info;
}

// ---- Label ----

std::unique_ptr<detail::Peer> Label::MakePeer() {
  auto* label = new QLabel;
  // Plain text, so a Text holding markup-like characters shows as written and is not rendered as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  return std::make_unique<detail::Peer>(label);
}

void Label::UpdatePeer(detail::Peer& peer) {
  TextControl::UpdatePeer(peer);
  auto* label = peer.As<QLabel>();
  label->setText(detail::ToQ(Text_));
  // TextAlign_ 2 centers and 3 right-aligns; every other value, 0 and 1 included, aligns left. The
  // text always starts at the top.
  Qt::Alignment horizontal = TextAlign_ == 2 ? Qt::AlignHCenter : TextAlign_ == 3 ? Qt::AlignRight : Qt::AlignLeft;
  label->setAlignment(horizontal | Qt::AlignTop);
  label->setWordWrap(MultiLine_);
  label->setTextInteractionFlags(Selectable_ ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
  // The color goes in through the palette's WindowText role, which a QLabel draws its text with;
  // the palette is copied first, so the other roles stay as they were.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(TextColor_));
  label->setPalette(palette);
}

const ClassInfo& Label::StaticClassInfo() {
  using C = Label;
  using T = PropertyType;
  static const ClassInfo info("Label", &TextControl::StaticClassInfo(),
                              {
                                  AccessorProperty("Text", T::String, &C::Text, &C::SetText),
                                  AccessorProperty("Caption", T::String, &C::Caption, &C::SetCaption),
                                  AccessorProperty("TextAlign", T::Integer, &C::TextAlign, &C::SetTextAlign),
                                  AccessorProperty("TextColor", T::Color, &C::TextColor, &C::SetTextColor),
                                  AccessorProperty("MultiLine", T::Boolean, &C::MultiLine, &C::SetMultiLine),
                                  AccessorProperty("Selectable", T::Boolean, &C::Selectable, &C::SetSelectable),
                                  FieldProperty("Transparent", T::Boolean, &C::Transparent),
                                  FieldProperty("DataSource", T::String, &C::DataSource),
                                  FieldProperty("DataField", T::String, &C::DataField),
                              });
  return info;
}

// ---- CheckBox ----

void CheckBox::SetState(Integer v) {
  // Any value but Checked or Indeterminate is stored as Unchecked, so state_ always holds one of
  // the three.
  state_ = (v == Checked || v == Indeterminate) ? v : Unchecked;
  Sync();
}

std::unique_ptr<detail::Peer> CheckBox::MakePeer() {
  auto* box = new CheckBoxWidget;
  auto peer = std::make_unique<detail::Peer>(box);
  // Reads the state the widget settled on after nextCheckState, so after any click state_ is
  // Checked or Unchecked. There is no Sync here, because the widget already shows the new state.
  peer->On(box, &QCheckBox::clicked, [this, box] {
    state_ = box->checkState() == Qt::Checked ? Checked : Unchecked;
    Event_Action();
  });
  return peer;
}

void CheckBox::UpdatePeer(detail::Peer& peer) {
  TextControl::UpdatePeer(peer);
  auto* box = peer.As<QCheckBox>();
  box->setText(Literal(Caption_));
  // Indeterminate maps to PartiallyChecked; setting that state on a QCheckBox also turns on its
  // tristate mode.
  box->setCheckState(state_ == Checked ? Qt::Checked : state_ == Indeterminate ? Qt::PartiallyChecked : Qt::Unchecked);
}

const ClassInfo& CheckBox::StaticClassInfo() {
  using C = CheckBox;
  using T = PropertyType;
  static const ClassInfo info("CheckBox", &TextControl::StaticClassInfo(),
                              {
                                  AccessorProperty("Caption", T::String, &C::Caption, &C::SetCaption),
                                  AccessorProperty("State", T::Enumeration, &C::State, &C::SetState),
                                  AccessorProperty("Value", T::Boolean, &C::Value, &C::SetValue),
                                  FieldProperty("DataSource", T::String, &C::DataSource),
                                  FieldProperty("DataField", T::String, &C::DataField),
                              });
  return info;
}

// ---- PushButton ----

std::unique_ptr<detail::Peer> PushButton::MakePeer() {
  auto* button = new QPushButton;
  auto peer = std::make_unique<detail::Peer>(button);
  peer->On(button, &QPushButton::clicked, [this] { Event_Action(); });
  // Escape presses the window's cancel button; the shortcut works only while Cancel is set.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), button, nullptr, nullptr, Qt::WindowShortcut);
  // The name lets UpdatePeer find this shortcut again among the button's children.
  escape->setObjectName("cancel");
  QObject::connect(escape, &QShortcut::activated, button, [button] {
    // A disabled or hidden cancel button ignores Escape; click() emits clicked, and so
    // Event_Action runs.
    if (button->isEnabled() && button->isVisible()) button->click();
  });
  return peer;
}

void PushButton::UpdatePeer(detail::Peer& peer) {
  TextControl::UpdatePeer(peer);
  auto* button = peer.As<QPushButton>();
  button->setText(Literal(Caption_));
  button->setDefault(Default_);
  // With autoDefault off, a button does not become the one Enter presses just by taking focus;
  // only Default_ decides.
  button->setAutoDefault(false);
  // Cancel_ only switches the Escape shortcut on or off; the shortcut itself is never removed.
  if (auto* escape = button->findChild<QShortcut*>("cancel")) escape->setEnabled(Cancel_);
}

const ClassInfo& PushButton::StaticClassInfo() {
  using C = PushButton;
  using T = PropertyType;
  static const ClassInfo info("PushButton", &TextControl::StaticClassInfo(),
                              {
                                  AccessorProperty("Caption", T::String, &C::Caption, &C::SetCaption),
                                  AccessorProperty("Default", T::Boolean, &C::Default, &C::SetDefault),
                                  AccessorProperty("Cancel", T::Boolean, &C::Cancel, &C::SetCancel),
                                  FieldProperty("ButtonStyle", T::Enumeration, &C::ButtonStyle),
                              });
  return info;
}

// ---- PopupMenu ----

void PopupMenu::AddRow(const String& text) { InsertRow(ListCount(), text); }

void PopupMenu::InsertRow(Integer row, const String& text) {
  // An out-of-range row is clamped: -5 inserts at the top, and any row past the end appends.
  row = std::clamp<Integer>(row, 0, ListCount());
  rows_.insert(rows_.begin() + row, text);
  // The selected row stays selected when a row goes in before it.
  if (listIndex_ >= row) ++listIndex_;
  Sync();
}

void PopupMenu::RemoveRow(Integer row) {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException("Row " + std::to_string(row) + " out of bounds");
  rows_.erase(rows_.begin() + row);
  // A row removed above the selection moves the index down with no Change event. Removing the
  // selected row clears the selection through Select, which raises Event_Change.
  if (listIndex_ > row) {
    --listIndex_;
    Sync();
  } else if (listIndex_ == row) {
    Select(-1);
  } else {
    Sync();
  }
}

void PopupMenu::DeleteAllRows() {
  rows_.clear();
  if (listIndex_ != -1) {
    Select(-1);
  } else {
    Sync();
  }
}

String PopupMenu::List(Integer row) const {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException("Row " + std::to_string(row) + " out of bounds");
  return rows_[static_cast<std::size_t>(row)];
}

void PopupMenu::SetListIndex(Integer v) { Select(v); }

void PopupMenu::Select(Integer row) {
  // Every out-of-range row, not only -1, means no selection; choosing the current row again does
  // nothing and raises no event.
  if (row < 0 || row >= ListCount()) row = -1;
  if (row == listIndex_) return;
  listIndex_ = row;
  Sync();
  Event_Change();
}

String PopupMenu::Text() const { return listIndex_ < 0 ? String() : rows_[static_cast<std::size_t>(listIndex_)]; }

void PopupMenu::SetInitialValue(String v) {
  initialValue_ = std::move(v);
  rows_.clear();
  std::size_t start = 0;
  while (start < initialValue_.size()) {
    // Rows split at \r, \n or \r\n, and a \r\n pair counts as one break. "A\r\nB\n" gives "A" and
    // "B", because a trailing break adds no empty row, while "A\n\nB" keeps an empty middle row.
    std::size_t end = initialValue_.find_first_of("\r\n", start);
    if (end == String::npos) end = initialValue_.size();
    rows_.push_back(initialValue_.substr(start, end - start));
    start = end + 1;
    if (end + 1 < initialValue_.size() && initialValue_[end] == '\r' && initialValue_[end + 1] == '\n') ++start;
  }
  // The index is kept while it still names a row, even though that row's text may now differ.
  if (listIndex_ >= ListCount()) {
    Select(-1);
  } else {
    Sync();
  }
}

std::unique_ptr<detail::Peer> PopupMenu::MakePeer() {
  auto* combo = new QComboBox;
  auto peer = std::make_unique<detail::Peer>(combo);
  // activated fires only when the user picks an item, so rows and indexes set by code do not come
  // back through Select.
  peer->On(combo, &QComboBox::activated, [this](int row) { Select(row); });
  return peer;
}

void PopupMenu::UpdatePeer(detail::Peer& peer) {
  TextControl::UpdatePeer(peer);
  auto* combo = peer.As<QComboBox>();
  // Signals stay blocked while the list is rebuilt and the index set, so these changes raise no
  // events of their own.
  const QSignalBlocker block(combo);
  // Items are rebuilt only when the count or any text differs, so a Sync that changed only the
  // selection keeps the widget's list as it is.
  bool same = combo->count() == ListCount();
  for (int i = 0; same && i < combo->count(); ++i)
    same = combo->itemText(i) == detail::ToQ(rows_[static_cast<std::size_t>(i)]);
  if (!same) {
    combo->clear();
    for (const String& row : rows_) combo->addItem(detail::ToQ(row));
  }
  // An index of -1 leaves the combo box with no current item.
  combo->setCurrentIndex(detail::ToInt(listIndex_));
}

const ClassInfo& PopupMenu::StaticClassInfo() {
  using C = PopupMenu;
  using T = PropertyType;
  static const ClassInfo info("PopupMenu", &TextControl::StaticClassInfo(),
                              {
                                  AccessorProperty("InitialValue", T::String, &C::InitialValue, &C::SetInitialValue),
                                  AccessorProperty("ListIndex", T::Integer, &C::ListIndex, &C::SetListIndex),
                                  FieldProperty("DataSource", T::String, &C::DataSource),
                                  FieldProperty("DataField", T::String, &C::DataField),
                              });
  return info;
}

}  // namespace zp
