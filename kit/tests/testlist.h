// The kind of kept list the storage tests, their helper processes and the reader's fuzz target
// keep: items with a text, and optionally a date and a whole number, as a program's items are.
#pragma once

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "kit/keptlist.h"

namespace kit::testing {

inline constexpr qsizetype kMaxTestText = 1000;

inline QString CheckTestItem(const QJsonObject& fields) {
  const QJsonValue text = fields.value(QLatin1String("text"));
  if (!text.isString()) return QStringLiteral("нет текста");
  if (text.toString().size() > kMaxTestText) return QStringLiteral("текст длиннее 1000 знаков");
  const QJsonValue when = fields.value(QLatin1String("when"));
  if (!when.isUndefined() &&
      !(when.isString() && QDate::fromString(when.toString(), Qt::ISODate).isValid())) {
    return QStringLiteral("нет такой даты");
  }
  const QJsonValue n = fields.value(QLatin1String("n"));
  if (!n.isUndefined() && !(n.isDouble() && n.toDouble() == n.toInteger())) {
    return QStringLiteral("номер не целое число");
  }
  return QString();
}

inline KeptListKind TestListKind() {
  return {QStringLiteral("Проверочный"),
          QStringLiteral("list.json"),
          QStringLiteral("kit-test-list"),
          2,
          &CheckTestItem,
          4 * 1024 * 1024};
}

}  // namespace kit::testing
