#include "people.h"

#include <QCollator>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "core/square.h"

namespace kvadrel {

namespace {

const QStringList& Header() {
  static const QStringList header = {QStringLiteral("Имя"), QStringLiteral("Дата рождения"),
                                     QStringLiteral("Заметка")};
  return header;
}

QString IsoBirth(const Person& person) {
  return QStringLiteral("%1-%2-%3")
      .arg(person.year, 4, 10, QLatin1Char('0'))
      .arg(person.month, 2, 10, QLatin1Char('0'))
      .arg(person.day, 2, 10, QLatin1Char('0'));
}

// The day, month and year of "1985-07-15" (or, written, "15.07.1985" with one-digit day and month
// allowed) when that date exists.
std::optional<Person> DateOf(const QString& text, bool written) {
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
  const QRegularExpressionMatch match = (written ? dotted : iso).match(text);
  if (!match.hasMatch()) return std::nullopt;
  Person person;
  person.day = match.captured(written ? 1 : 3).toInt();
  person.month = match.captured(2).toInt();
  person.year = match.captured(written ? 3 : 1).toInt();
  if (!IsValidDate(person.day, person.month, person.year)) return std::nullopt;
  return person;
}

}  // namespace

QString CheckName(const QString& name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("нет имени");
  if (name.size() > kMaxNameLength) {
    return QStringLiteral("имя длиннее %1 знаков").arg(kMaxNameLength);
  }
  return QString();
}

QString CheckPersonFields(const QJsonObject& fields) {
  const QJsonValue name = fields.value(QLatin1String("name"));
  if (!name.isString()) return QStringLiteral("нет имени");
  if (const QString why = CheckName(name.toString()); !why.isEmpty()) return why;
  const QJsonValue birth = fields.value(QLatin1String("birth"));
  if (!birth.isString()) return QStringLiteral("нет даты рождения");
  if (!DateOf(birth.toString(), false)) {
    return QStringLiteral("даты рождения «%1» не бывает").arg(birth.toString());
  }
  const QJsonValue note = fields.value(QLatin1String("note"));
  if (!note.isUndefined() && !note.isString()) return QStringLiteral("заметка не текст");
  if (note.toString().size() > kMaxNoteLength) {
    return QStringLiteral("заметка длиннее %1 знаков").arg(kMaxNoteLength);
  }
  return QString();
}

kit::KeptListKind PeopleKind() {
  return {QStringLiteral("Люди"), QStringLiteral("people.json"), QStringLiteral("kvadrel-people"),
          1, &CheckPersonFields};
}

QJsonObject PersonFields(const Person& person) {
  return {{QStringLiteral("name"), person.name},
          {QStringLiteral("birth"), IsoBirth(person)},
          {QStringLiteral("note"), person.note}};
}

std::optional<Person> PersonOf(const QJsonObject& fields) {
  if (!CheckPersonFields(fields).isEmpty()) return std::nullopt;
  std::optional<Person> person = DateOf(fields.value(QLatin1String("birth")).toString(), false);
  person->name = fields.value(QLatin1String("name")).toString();
  person->note = fields.value(QLatin1String("note")).toString();
  return person;
}

QString BirthText(const Person& person) {
  return QStringLiteral("%1.%2.%3")
      .arg(person.day, 2, 10, QLatin1Char('0'))
      .arg(person.month, 2, 10, QLatin1Char('0'))
      .arg(person.year, 4, 10, QLatin1Char('0'));
}

QByteArray PeopleCsv(const QList<Person>& people) {
  QList<QStringList> rows;
  for (const Person& person : people) rows.append({person.name, BirthText(person), person.note});
  return kit::WriteCsv(Header(), rows);
}

PeopleImport ReadPeopleCsv(QByteArrayView bytes) {
  const kit::CsvReadResult read = kit::ReadCsv(bytes, Header());
  PeopleImport result;
  result.problems = read.problems;
  for (const kit::CsvRow& row : read.rows) {
    const QString birth = row.fields[1].trimmed();
    QString why = CheckName(row.fields[0]);
    std::optional<Person> person = DateOf(birth, true);
    if (why.isEmpty() && birth.isEmpty()) {
      why = QStringLiteral("нет даты рождения");
    } else if (why.isEmpty() && !person) {
      why = QStringLiteral("дата «%1» не в виде ДД.ММ.ГГГГ или такой даты не бывает").arg(birth);
    } else if (why.isEmpty() && row.fields[2].size() > kMaxNoteLength) {
      why = QStringLiteral("заметка длиннее %1 знаков").arg(kMaxNoteLength);
    }
    if (!why.isEmpty()) {
      result.problems.append({row.line, why});
      continue;
    }
    person->name = row.fields[0];
    person->note = row.fields[2];
    result.people.append({row.line, *person});
  }
  std::sort(result.problems.begin(), result.problems.end(),
            [](const kit::CsvProblem& a, const kit::CsvProblem& b) { return a.line < b.line; });
  return result;
}

QList<kit::KeptItem> Sorted(QList<kit::KeptItem> items, PeopleOrder order) {
  QCollator collator{QLocale(QLocale::Russian)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(true);
  struct Keyed {
    kit::KeptItem item;
    Person person;
  };
  QList<Keyed> keyed;
  for (kit::KeptItem& item : items) {
    keyed.append({item, PersonOf(item.fields).value_or(Person())});
  }
  const auto by_birth = [](const Person& a, const Person& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
  };
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    const int names = collator.compare(a.person.name, b.person.name);
    if (order == PeopleOrder::ByName) {
      return names != 0 ? names < 0 : by_birth(a.person, b.person);
    }
    if (by_birth(a.person, b.person) || by_birth(b.person, a.person)) {
      return by_birth(a.person, b.person);
    }
    return names < 0;
  });
  QList<kit::KeptItem> sorted;
  for (const Keyed& k : keyed) sorted.append(k.item);
  return sorted;
}

}  // namespace kvadrel
