// Kvadrel's people: the dates of birth a user keeps under the names of those born on them, as a
// kept list of the kit (kit/keptlist.h) and as a CSV file of the columns «Имя;Дата рождения;
// Заметка» (kit/csv.h). Qt Core only; the dates are checked by the core's IsValidDate.
//
// An item's fields: "name" (the name as typed, 1 to kMaxNameLength UTF-16 units, not only spaces),
// "birth" (the date, "1985-07-15"), "note" (as typed, at most kMaxNoteLength units). The list's
// file is people.json in the user's data folder.
#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "kit/csv.h"
#include "kit/keptlist.h"

namespace kvadrel {

inline constexpr qsizetype kMaxNameLength = 200;
inline constexpr qsizetype kMaxNoteLength = 10'000;

struct Person {
  QString name;
  int day = 0, month = 0, year = 0;
  QString note;
  friend bool operator==(const Person&, const Person&) = default;
};

// The list as Kvadrel keeps it.
kit::KeptListKind PeopleKind();

// Why fields are not a person Kvadrel would keep ("нет имени"), or an empty text.
QString CheckPersonFields(const QJsonObject& fields);
QJsonObject PersonFields(const Person& person);
// The person the fields hold; fields that pass CheckPersonFields always hold one.
std::optional<Person> PersonOf(const QJsonObject& fields);

// The date as the window and the CSV file write it: "15.07.1985".
QString BirthText(const Person& person);
// Why a name typed for a person cannot be kept ("имя длиннее 200 знаков"), or an empty text.
QString CheckName(const QString& name);

// The CSV file of these people, in this order.
QByteArray PeopleCsv(const QList<Person>& people);
// The people of a CSV file: a date as ДД.ММ.ГГГГ (the day and the month may have one digit); a
// line with no name, no such date or too long a text is a problem of its line.
struct ImportedPerson {
  qsizetype line = 0;  // of the file, the first being 1
  Person person;
};
struct PeopleImport {
  QList<ImportedPerson> people;
  QList<kit::CsvProblem> problems;
};
PeopleImport ReadPeopleCsv(QByteArrayView bytes);

// The order the list window shows: by name in the Russian alphabet (then by date), or by date of
// birth from the earliest (then by name).
enum class PeopleOrder { ByName, ByBirth };
QList<kit::KeptItem> Sorted(QList<kit::KeptItem> items, PeopleOrder order);

}  // namespace kvadrel
