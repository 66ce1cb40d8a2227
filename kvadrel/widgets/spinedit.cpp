#include "spinedit.h"

#include <QLineEdit>
#include <algorithm>
#include <charconv>
#include <limits>

std::int32_t ParseWholeNumber(const QString& text) {
  const QByteArray bytes = text.trimmed().toLatin1();
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  const bool plus = first != last && *first == '+';  // from_chars takes '-' only
  if (plus) ++first;
  if (first == last || (plus && *first == '-')) return 0;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last ? value : 0;
}

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  setValue(0);
}

std::int32_t SpinEdit::value() const { return ParseWholeNumber(text()); }

void SpinEdit::setValue(std::int32_t value) { lineEdit()->setText(QString::number(value)); }

void SpinEdit::stepBy(int steps) {
  const std::int64_t next = static_cast<std::int64_t>(value()) + steps;
  const std::int64_t low = std::numeric_limits<std::int32_t>::min();
  const std::int64_t high = std::numeric_limits<std::int32_t>::max();
  setValue(static_cast<std::int32_t>(std::clamp(next, low, high)));
  selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}
