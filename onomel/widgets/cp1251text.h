// The edge between Qt's UTF-16 text and the cp1251 bytes that Onomel's core works on.
#pragma once

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

// cp1251 bytes of a text; every character cp1251 cannot hold becomes one '?'.
std::string ToCp1251(const QString& text);
// The text of cp1251 bytes.
QString FromCp1251(std::string_view bytes);

// Keeps an edit's text to what the program holds: at most max_length characters, each one that
// cp1251 cannot hold (an emoji, a Latin-extended letter) shown as the '?' the program sees.
class Cp1251Validator final : public QValidator {
 public:
  Cp1251Validator(int max_length, QObject* parent) : QValidator(parent), max_length_(max_length) {}
  State validate(QString& input, int& position) const override;

 private:
  int max_length_;
};
