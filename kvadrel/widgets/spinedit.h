// A whole-number field with up and down buttons and no bounds but those of 32 bits.
// Any text may be typed or pasted; value() reads it as a whole number, or 0 when it is none
// (empty, a lone sign, a decimal separator, letters, a number beyond 32 bits).
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue)

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  std::int32_t value() const;
  void setValue(std::int32_t value);

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
};

// The whole number a text spells (blanks around it allowed, an optional sign), or 0.
std::int32_t ParseWholeNumber(const QString& text);
