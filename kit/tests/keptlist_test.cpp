/*
 * Checks that a saved list survives text in many scripts, damaged files, two copies of the program
 * at once, failing disks and being killed in the middle of a save. The first tests call the
 * reader, writer and merge directly on bytes and item lists. The fixture's tests then drive
 * KeptList through Load, Add, Change, Remove and Save on a temporary folder, and compare the
 * returned message, the items in memory and the bytes on disk. The last ones run a helper program
 * as a separate process and judge it by its output and the file it leaves behind.
 */
#include "kit/keptlist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "kit/testing/qtprint.h"
#include "kit/tests/testlist.h"

namespace {

using kit::KeptItem;
using kit::KeptList;
using kit::testing::TestListKind;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// One of two overloads told apart by their argument: a string becomes the fields of an item, while
// a list of items becomes a line of text to compare.
QJsonObject Text(const QString& text) { return {{QStringLiteral("text"), text}}; }
KeptItem Item(const char* id, const QString& text) { return {QString::fromLatin1(id), Text(text)}; }
using Items = QList<KeptItem>;

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the callers.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  // Creates the missing folders first, because opening a file for writing does not. Tests that
  // have just removed the data folder rely on this.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // GoogleTest's ASSERT macros need a function that returns void. A failure here marks the test
  // failed but leaves only this helper, not the test that called it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QString Quoted(const QString& path) {
  // Error messages show paths with the platform's own separators inside these quotes, so the
  // expected texts have to be built the same way.
  return QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»");
}

// A list file of the test kind holding these items, as written by hand.
QByteArray ListFile(const QByteArray& items, int version = 2) {
  // The items go in as given, without escaping or parsing, so a row can put broken UTF-8 or a
  // wrong type inside an otherwise correct file. The default version, 2, is the newest one the
  // test kind reads.
  return R"({"format": "kit-test-list", "version": )" + QByteArray::number(version) +
         R"(, "items": )" + items + "}";
}

// Gives "a=1 b=b " for two items, with a space after the last one too. Comparing these strings
// checks ids, texts and order at once and prints readably on failure, but leaves other fields out.
std::string Text(const Items& items) {
  std::string text;
  for (const KeptItem& item : items) {
    text += item.id.toStdString() + "=" + item.fields.value("text").toString().toStdString() + " ";
  }
  return text;
}

TEST(KeptListFile, KeepsEveryTextAsTyped) {
  // Each text breaks under a different shortcut: cutting at a zero character, trimming spaces,
  // escaping quotes wrongly, or normalising, which would join the letter and its separate U+0306
  // into one character.
  const Items items = {
      Item("ёлка", QStringLiteral("Ёлка Иванова")),
      Item("emoji", QStringLiteral("малыш 👶🏽 и 🇷🇺")),
      Item("combining", QStringLiteral("и\u0306 (и с краткой отдельно), e\u0301")),
      Item("rtl", QStringLiteral("שלום, مرحبا")),
      Item("control", QStringLiteral("кавычки \" и \\, строка\nвторая\tтаб, ноль ") + QChar(0) +
                          QStringLiteral(" конец")),
      Item("spaces", QStringLiteral("  пробелы по краям  ")),
      Item("empty", QString()),
  };
  // The items go through the writer and straight back through the reader, so nothing here depends
  // on a file on disk.
  const QByteArray bytes = kit::WriteKeptList(TestListKind(), items);
  const kit::ReadKeptListResult read = kit::ReadKeptList(TestListKind(), bytes);
  EXPECT_EQ(read.error, QString());
  EXPECT_EQ(read.items, items);
  // The round trip alone would also pass if writer and reader agreed on another header. These two
  // checks pin the header that files already on disk have to match.
  EXPECT_TRUE(bytes.contains("\"format\": \"kit-test-list\"")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("\"version\": 2")) << bytes.constData();
}

// Files this program never writes: each is refused with what is wrong with it.
TEST(KeptListFile, RefusesWhatItWouldNotWriteAndSaysWhy) {
  // Serves twice: whole, it has to be read without error, and cut in half it has to be refused.
  // The first shows that the second fails because of the cut and not because of its contents.
  const QByteArray good =
      ListFile(R"([{"id": "a", "text": "Анна"}, {"id": "b", "text": "Борис"}])");
  // Items are numbered from 1 in the messages, bytes in the UTF-8 row from 0: 73 bytes stand
  // before \xC0, so the message says byte 73. The 10 MB row also breaks the limit of 1000
  // characters, yet expects the message about file size, so that check has to come before the
  // items are looked at.
  const struct {
    const char* what;
    QByteArray bytes;
    QString error;
  } rows[] = {
      {"empty", "", QStringLiteral("файл пуст")},
      {"cut short", good.left(good.size() / 2),
       QStringLiteral("он обрывается на байте %1: записан не до конца или повреждён")
           .arg(good.size() / 2)},
      {"not JSON", "Анна;15.07.1985", QStringLiteral("он не в формате JSON (ошибка у байта 1)")},
      {"invalid UTF-8", ListFile("[{\"id\": \"a\", \"text\": \"\xC0\xC1\xFF\"}]"),
       QStringLiteral("в нём есть знаки не в кодировке UTF-8 (байт 73)")},
      {"an array", "[1, 2]", QStringLiteral("в нём не объект JSON списка")},
      {"another program's list", R"({"format": "kvadrel-people", "version": 1, "items": []})",
       QStringLiteral("это файл не списка «Проверочный»")},
      {"a newer version", ListFile("[]", 3),
       QStringLiteral("он записан более новой версией программы (версия формата 3, а эта "
                      "программа читает версии до 2)")},
      {"version zero", ListFile("[]", 0), QStringLiteral("неизвестная версия формата 0")},
      {"version as a text", R"({"format": "kit-test-list", "version": "2", "items": []})",
       QStringLiteral("в нём не указана версия формата")},
      {"version not whole", R"({"format": "kit-test-list", "version": 1.5, "items": []})",
       QStringLiteral("в нём не указана версия формата")},
      {"no items", R"({"format": "kit-test-list", "version": 2})",
       QStringLiteral("в нём нет массива записей «items»")},
      {"an item not an object", ListFile(R"([{"id": "a", "text": "Анна"}, "Борис"])"),
       QStringLiteral("запись 2: не объект JSON")},
      {"an item without id", ListFile(R"([{"text": "Анна"}])"),
       QStringLiteral("запись 1: нет идентификатора «id»")},
      {"an id as a number", ListFile(R"([{"id": 7, "text": "Анна"}])"),
       QStringLiteral("запись 1: нет идентификатора «id»")},
      {"an id twice", ListFile(R"([{"id": "a", "text": "Анна"}, {"id": "a", "text": "Борис"}])"),
       QStringLiteral("запись 2: идентификатор «a» уже был у другой записи")},
      {"a wrong type in a field", ListFile(R"([{"id": "a", "text": ["Анна"]}])"),
       QStringLiteral("запись 1: нет текста")},
      {"a number as a text", ListFile(R"([{"id": "a", "text": "Анна", "n": "7"}])"),
       QStringLiteral("запись 1: номер не целое число")},
      {"a date that does not exist",
       ListFile(R"([{"id": "a", "text": "Анна", "when": "2023-02-30"}])"),
       QStringLiteral("запись 1: нет такой даты")},
      {"a text of 10,000 characters",
       ListFile("[{\"id\": \"a\", \"text\": \"" + QByteArray(10000, 'a') + "\"}]"),
       QStringLiteral("запись 1: текст длиннее 1000 знаков")},
      {"10 MB of note",
       ListFile("[{\"id\": \"a\", \"text\": \"" + QByteArray(10 * 1024 * 1024, 'a') + "\"}]"),
       QStringLiteral("файл больше 4 МБ")},
  };
  EXPECT_EQ(kit::ReadKeptList(TestListKind(), good).error, QString());
  for (const auto& row : rows) {
    const kit::ReadKeptListResult read = kit::ReadKeptList(TestListKind(), row.bytes);
    EXPECT_EQ(read.error, row.error) << row.what;
    // A refusal is all or nothing. In the row whose second item is a bare string the first item is
    // sound, and still no items may come back with the error.
    EXPECT_TRUE(read.items.isEmpty()) << row.what;
  }
}

TEST(KeptListMerge, KeepsTheChangesOfBothCopies) {
  // Three states of one item, since they share the id "a" and differ in text. Merging matches
  // items by id, so a1 turning into a2 is a change and not a removal with an addition.
  const KeptItem a1 = Item("a", "1"), a2 = Item("a", "2"), a3 = Item("a", "3");
  const KeptItem b = Item("b", "b"), c = Item("c", "c");
  // Here base is the list both copies started from, mine is the list of the copy that saves, and
  // theirs is what the file holds now. An item in base but not in mine was removed here; one in
  // mine but not in base was added here. For example, with base {a1, b}, mine {a2, b} and theirs
  // {b}, the change here outweighs the removal there, and a2 returns at the end: {b, a2}.
  const struct {
    const char* what;
    Items base, mine, theirs, merged;
  } rows[] = {
      {"added on both sides: both kept, this copy's after the file's", {}, {a1}, {b}, {b, a1}},
      {"changed here, untouched there: this copy's", {a1}, {a2}, {a1}, {a2}},
      {"changed there, untouched here: the other's", {a1}, {a1}, {a2}, {a2}},
      {"changed on both sides: the copy that saves wins", {a1}, {a2}, {a3}, {a2}},
      {"removed here, changed there: removed", {a1, b}, {b}, {a2, b}, {b}},
      {"removed there, untouched here: removed", {a1, b}, {a1, b}, {b}, {b}},
      {"removed there, changed here: kept as changed", {a1, b}, {a2, b}, {b}, {b, a2}},
      {"removed on both sides", {a1, b}, {b}, {b}, {b}},
      {"a removal undone here stays", {b}, {a1, b}, {b}, {b, a1}},
      {"the order is the file's", {a1, b, c}, {c, a1, b}, {a2, b, c}, {a2, b, c}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Text(kit::MergeKeptLists(row.base, row.mine, row.theirs)), Text(row.merged))
        << row.what;
  }
}

// Every test gets an empty temporary folder of its own. The "data" folder inside it is
// deliberately not created here, so that tests can see whether saving makes it.
class KeptListTest : public ::testing::Test {
 protected:
  QString Path() const { return folder_.filePath(QStringLiteral("data/list.json")); }
  QString Folder() const { return folder_.filePath(QStringLiteral("data")); }
  // The files beside the list whose names say they were moved aside.
  QStringList Aside() const {
    // Sorted by name, so a moved list ending in .json comes before its moved backup ending in
    // .json.bak when both carry the same time. A folder that does not exist gives an empty list.
    return QDir(Folder()).entryList({QStringLiteral("*-unreadable-*")}, QDir::Files, QDir::Name);
  }
  // Each call makes a separate KeptList on the same path, which stands for another copy of the
  // program or for a later start of it.
  KeptList List() const { return KeptList(TestListKind(), Path()); }

  QTemporaryDir folder_;
};

TEST_F(KeptListTest, WritesNothingUntilTheListChanges) {
  KeptList list = List();
  // A list file that does not exist is no error: loading gives no message and an empty list.
  EXPECT_EQ(list.Load(), QString());
  EXPECT_EQ(list.Save(), QString());
  EXPECT_FALSE(QFileInfo::exists(Folder())) << "a user who keeps nothing gets no folder";

  list.Add(Text(QStringLiteral("Анна")));
  EXPECT_TRUE(list.Unsaved());
  EXPECT_EQ(list.Save(), QString());
  EXPECT_FALSE(list.Unsaved());
  EXPECT_FALSE(QFileInfo::exists(list.backupPath())) << "there was nothing to back up";

  // Another copy rewrites the file; a save with nothing changed here leaves it alone.
  const QByteArray theirs = ListFile(R"([{"id": "x", "text": "Их"}])");
  // The list was saved just before, so it has no changes of its own. The save then has to leave
  // the differing file as it is, neither merging into it nor writing it anew.
  Write(Path(), theirs);
  EXPECT_EQ(list.Save(), QString());
  EXPECT_EQ(Bytes(Path()), theirs);
}

TEST_F(KeptListTest, KeepsThePreviousListAsTheBackup) {
  KeptList list = List();
  list.Load();
  list.Add(Text(QStringLiteral("Анна")));
  ASSERT_EQ(list.Save(), QString());
  // Taken between the two saves, because the second one replaces the file. The backup has to equal
  // these bytes exactly, not just hold the same items.
  const QByteArray first = Bytes(Path());
  const QString id = list.Add(Text(QStringLiteral("Борис")));
  ASSERT_EQ(list.Save(), QString());
  EXPECT_EQ(Bytes(list.backupPath()), first);
  list.Change(id, Text(QStringLiteral("Борис Петрович")));
  // The change so far is only in memory, so the file still holds the list of the second save. The
  // third save has to move the backup on from the first list to this one.
  const QByteArray second = Bytes(Path());
  ASSERT_EQ(list.Save(), QString());
  EXPECT_EQ(Bytes(list.backupPath()), second);

  // A new object knows only what is on disk, so this shows that the last change was written and
  // not merely kept in memory.
  KeptList fresh = List();
  EXPECT_EQ(fresh.Load(), QString());
  EXPECT_EQ(Text(fresh.items()), Text(list.items()));
  EXPECT_EQ(fresh.items().size(), 2);
}

// Damaged files of several kinds: moved aside byte for byte, the list taken from the backup, and
// what was moved never written over afterwards.
TEST_F(KeptListTest, MovesAnUnreadableFileAsideAndTakesTheBackup) {
  const QByteArray good = ListFile(R"([{"id": "a", "text": "Анна"}])");
  // One sample for each way of failing: empty, cut short, not UTF-8, a version newer than the
  // program reads, and sound JSON with a wrong type in a field.
  const QByteArray damaged[] = {
      "", good.left(20), "\xFF\xFE{", ListFile("[]", 9), ListFile(R"([{"id": "a", "text": 5}])"),
  };
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.left(40).toStdString());
    // Clears what the previous round moved aside. Otherwise the count of one below would fail from
    // the second round on.
    QDir(Folder()).removeRecursively();
    Write(Path(), bytes);
    Write(Path() + QStringLiteral(".bak"), good);
    KeptList list = List();
    const QString message = list.Load();
    const QStringList aside = Aside();
    ASSERT_EQ(aside.size(), 1) << message.toStdString();
    const QString moved = Folder() + u'/' + aside.front();
    // QRegularExpression: GoogleTest's own expressions on Windows know no [0-9] nor {4}.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^list-unreadable-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\\.json$"))
                    .match(aside.front())
                    .hasMatch())
        << aside.front().toStdString();
    EXPECT_EQ(Bytes(moved), bytes);
    // The reason is taken from the reader itself, so this test checks how the message is put
    // together, while the wording of each reason is checked with the reader.
    const QString why = kit::ReadKeptList(TestListKind(), bytes).error;
    EXPECT_EQ(message, QStringLiteral("Файл списка «Проверочный» %1 не удалось прочитать: %2.\n"
                                      "Файл не изменён: он перенесён в %3.\n"
                                      "Список взят из резервной копии %4.")
                           .arg(Quoted(Path()), why, Quoted(moved), Quoted(list.backupPath())));
    EXPECT_EQ(Text(list.items()), "a=Анна ");
    EXPECT_EQ(Bytes(Path()), good) << "the file is put back from the backup";

    // A change and a save after the recovery are the moment when the moved file could be
    // overwritten or a second one made. The checks after them rule out both.
    list.Add(Text(QStringLiteral("Борис")));
    EXPECT_EQ(list.Save(), QString());
    EXPECT_EQ(Bytes(moved), bytes) << "what was moved aside is never written over";
    EXPECT_EQ(Aside().size(), 1);
  }
}

TEST_F(KeptListTest, StartsEmptyWhenNoBackupReads) {
  // With no backup beside it, a damaged list leaves nothing to recover from, and the test expects
  // an empty list together with a message.
  Write(Path(), "{");
  KeptList list = List();
  QString message = list.Load();
  EXPECT_THAT(message.toStdString(), HasSubstr("Резервной копии нет, список начат заново."));
  EXPECT_TRUE(list.items().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path())) << "nothing written before a change";

  QDir(Folder()).removeRecursively();
  Write(Path(), "{");
  // Sound JSON but an array, where a list file has to be an object. The backup therefore fails for
  // another reason than the list, and the message has to give the backup's own reason.
  Write(list.backupPath(), "[]");
  // The same object loads a second time, so Load has to start from what is on disk now and not
  // from what it found before.
  message = list.Load();
  ASSERT_EQ(Aside().size(), 2) << message.toStdString();
  const QString moved_backup = Folder() + u'/' + Aside().back();
  EXPECT_THAT(Aside().back().toStdString(), ::testing::EndsWith(".json.bak"));
  EXPECT_THAT(message.toStdString(),
              HasSubstr(QStringLiteral("Резервная копия %1 тоже не читается: в нём не объект JSON "
                                       "списка; она перенесена в %2. Список начат заново.")
                            .arg(Quoted(list.backupPath()), Quoted(moved_backup))
                            .toStdString()));
  EXPECT_TRUE(list.items().isEmpty());
  EXPECT_EQ(Bytes(moved_backup), "[]");
}

TEST_F(KeptListTest, ASaveThatFindsTheFileDamagedMovesItAsideFirst) {
  KeptList list = List();
  list.Load();
  list.Add(Text(QStringLiteral("Анна")));
  ASSERT_EQ(list.Save(), QString());
  const QByteArray backup = Bytes(list.backupPath());
  // 30 bytes end inside the header, before any item, so the reader reports the file as breaking
  // off at byte 30.
  const QByteArray damaged = Bytes(Path()).left(30);
  Write(Path(), damaged);

  list.Add(Text(QStringLiteral("Борис")));
  // The message is not empty although the list does get written. A text returned by Save can thus
  // be a notice of what was moved aside and does not by itself mean that the save failed.
  const QString message = list.Save();
  ASSERT_EQ(Aside().size(), 1);
  const QString moved = Folder() + u'/' + Aside().front();
  EXPECT_EQ(message, QStringLiteral("Файл списка «Проверочный» %1 оказался испорчен: он "
                                    "обрывается на байте 30: записан не до конца или повреждён.\n"
                                    "Файл не изменён: он перенесён в %2, а список записан заново.")
                         .arg(Quoted(Path()), Quoted(moved)));
  EXPECT_EQ(Bytes(moved), damaged);
  // Only one save came before the damage, so there was no backup yet and both reads give empty
  // bytes. The check would fail if the damaged file had been copied to the backup.
  EXPECT_EQ(Bytes(list.backupPath()), backup) << "a damaged file is no backup";
  KeptList fresh = List();
  EXPECT_EQ(fresh.Load(), QString());
  EXPECT_EQ(Text(fresh.items()), Text(list.items()));
  EXPECT_EQ(fresh.items().size(), 2);
}

TEST_F(KeptListTest, TwoCopiesKeepEachOthersChanges) {
  KeptList one = List(), other = List();
  one.Load();
  const QString anna = one.Add(Text(QStringLiteral("Анна")));
  ASSERT_EQ(one.Save(), QString());
  other.Load();
  const QString boris = one.Add(Text(QStringLiteral("Борис")));
  ASSERT_EQ(one.Save(), QString());
  // This copy loaded the list when it held only Anna, so it does not know of Boris. Its save
  // merges base {Anna}, mine {Vera} and the file's {Anna, Boris}: Anna goes, Boris comes in from
  // the file, and Vera is added after him.
  other.Remove(anna);
  const QString vera = other.Add(Text(QStringLiteral("Вера")));
  ASSERT_EQ(other.Save(), QString());
  EXPECT_EQ(Text(other.items()), (boris + "=Борис " + vera + "=Вера ").toStdString())
      << "the other copy's addition comes in with the save";
  // The first copy still holds Anna, unchanged since its last save. As the file no longer has her,
  // the merge drops her here too, while the change to Boris is kept and Vera comes in.
  one.Change(boris, Text(QStringLiteral("Борис Петрович")));
  ASSERT_EQ(one.Save(), QString());
  EXPECT_EQ(Text(one.items()), (boris + "=Борис Петрович " + vera + "=Вера ").toStdString());

  // Takes in the file without saving. What comes from the file must not count as a change made
  // here, or the next save would write for nothing.
  other.Refresh();
  EXPECT_EQ(Text(other.items()), Text(one.items()));
  EXPECT_FALSE(other.Unsaved());
}

// A folder in place of which a file lies cannot be made, for root too.
TEST_F(KeptListTest, KeepsTheListWhenTheFolderCannotBeMade) {
  Write(folder_.filePath(QStringLiteral("blocker")), "a file, not a folder");
  const QString path = folder_.filePath(QStringLiteral("blocker/data/list.json"));
  KeptList list(TestListKind(), path);
  list.Load();
  list.Add(Text(QStringLiteral("Анна")));
  // The message has to name the folder as well as the file, because the folder is what could not
  // be made.
  EXPECT_EQ(list.Save(),
            QStringLiteral("Не удалось сохранить список «Проверочный» в файл %1: папку %2 не "
                           "удалось создать.\nСписок со всеми изменениями остаётся в программе: "
                           "она попробует записать его снова при следующем изменении, а "
                           "«Сохранить список как…» запишет его в другой файл.")
                .arg(Quoted(path), Quoted(folder_.filePath(QStringLiteral("blocker/data")))));
  EXPECT_TRUE(list.Unsaved());
  // The id is made by Add and not known in advance, so the comparison starts at the equals sign.
  EXPECT_EQ(Text(list.items()).substr(Text(list.items()).find('=')), "=Анна ");

  // With the obstacle gone the same object saves again. Both items have to arrive, the one from
  // the failed save and the new one.
  QFile::remove(folder_.filePath(QStringLiteral("blocker")));
  list.Add(Text(QStringLiteral("Борис")));
  EXPECT_EQ(list.Save(), QString());
  KeptList fresh(TestListKind(), path);
  EXPECT_EQ(fresh.Load(), QString());
  EXPECT_EQ(fresh.items().size(), 2);
}

// What the helper process said, as step=what.
std::map<std::string, std::string> Steps(const QByteArray& output) {
  std::map<std::string, std::string> steps;
  for (const QByteArray& line : output.split('\n')) {
    // Splits at the first equals sign, so a message may contain others. Lines without one, or
    // starting with one, are skipped, and a step said twice keeps its last value.
    const qsizetype equals = line.indexOf('=');
    if (equals > 0) steps[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
  }
  return steps;
}

// A read-only folder, a full disk and a file-size limit, each met by a helper process: the save
// that meets one says so and keeps the list, the file keeps the list before, and the save after
// the fault has gone writes it all.
struct Fault {
  // The mode goes to the helper as its first argument and also names the test. The other text is a
  // part of the message that tells this fault from the rest.
  const char* mode;
  const char* why;
};

class KeptListFault : public ::testing::TestWithParam<Fault> {};

TEST_P(KeptListFault, LosesNothing) {
  QTemporaryDir folder;
  QProcess helper;
  helper.start(QStringLiteral(KIT_KEPTLIST_HELPER),
               {QString::fromLatin1(GetParam().mode), folder.path()});
  ASSERT_TRUE(helper.waitForFinished(60'000));
  // The helper's exit code 77 means that the fault could not be set up on this machine. It has to
  // be looked at before the check for 0, which would turn a skipped test into a failed one.
  if (helper.exitCode() == 77) {
    GTEST_SKIP() << "this machine does not let a process mount a tmpfs of its own or limit the "
                    "size of its files (a mount namespace and mount need Linux and root with "
                    "CAP_SYS_ADMIN)";
  }
  ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
  // Not const, because looking up a step with [] adds it when missing. A step the helper did not
  // print then compares as an empty string and fails its check.
  auto steps = Steps(helper.readAllStandardOutput());
  EXPECT_EQ(steps["first"], "ok");
  EXPECT_THAT(steps["blocked"], StartsWith("Не удалось сохранить список «Проверочный» в файл «"));
  EXPECT_THAT(steps["blocked"], HasSubstr(GetParam().why));
  // Between them these say that nothing is lost during the fault: both items are in memory and
  // marked unsaved, while the file still holds the one item of the first save.
  EXPECT_EQ(steps["unsaved"], "1");
  EXPECT_EQ(steps["in_memory"], "2");
  EXPECT_EQ(steps["on_disk_while_blocked"], "1") << "the file keeps the list before, whole";
  EXPECT_EQ(steps["again"], "ok");
  EXPECT_EQ(steps["on_disk_after"], "2");
}

INSTANTIATE_TEST_SUITE_P(Disk, KeptListFault,
                         ::testing::Values(Fault{"readonly", "нельзя записывать"},
                                           Fault{"full", "на диске не хватает места"},
                                           Fault{"filesize", "ошибка записи"}),
                         [](const auto& info) { return std::string(info.param.mode); });

// The generation a whole file of the helper's holds: every item says the same one, and there are
// as many as it wrote for it; -1 for anything else.
int WholeGeneration(const Items& items) {
  // An empty list counts as generation 0, the state before the first save. Generation 7 has to
  // have 1 + 7 % 5 = 3 items, all with n equal to 7, so a mixture of two saves or a list with
  // items missing gives -1.
  if (items.isEmpty()) return 0;
  const int g = items.front().fields.value("n").toInt();
  if (items.size() != 1 + g % 5) return -1;
  for (const KeptItem& item : items) {
    if (item.fields.value("n").toInt() != g) return -1;
  }
  return g;
}

// A copy of a program killed at random moments while it saves its list 1,000 times: the file is
// always the list before or after the save that was cut off, whole, and so is its backup.
TEST(KeptListFaults, AProgramKilledWhileSavingLeavesTheOldListOrTheNew) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("list.json"));
  std::random_device device;
  // Printed with the failures so that the delays can be repeated. The timing of the processes
  // still differs between runs.
  const unsigned seed = device();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay_us(0, 20'000);
#ifdef _WIN32
  // Under wine a process takes the better part of a second to start, and each kill starts one.
  constexpr int kSaves = 100;
#else
  constexpr int kSaves = 1000;
#endif
  int file_generation = 0, kills = 0, cut_after_writing = 0;
  // Each round starts a new helper on the file the last one left, and the rounds go on until the
  // file has reached the last generation.
  while (file_generation < kSaves) {
    QProcess helper;
    helper.start(QStringLiteral(KIT_KEPTLIST_HELPER),
                 {QStringLiteral("saves"), path, QString::number(kSaves)});
    // Waits for the helper's first output before the random delay begins, so that the kill falls
    // among the saves and not into the start of the process.
    ASSERT_TRUE(helper.waitForReadyRead(30'000)) << "seed " << seed;
    QThread::usleep(delay_us(random));
    const bool running = helper.state() == QProcess::Running;
    if (running) {
      helper.kill();  // SIGKILL; on Windows TerminateProcess
      ++kills;
    }
    ASSERT_TRUE(helper.waitForFinished(30'000));
    const QList<QByteArray> said = helper.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(said.front(), "ready") << "seed " << seed;
    // The helper prints a number after a save is done. If it was killed before printing any, the
    // generation found in the previous round is the one that has to be there still.
    const int last_said = said.size() > 1 ? said.back().toInt() : file_generation;

    KeptList list(TestListKind(), path);
    ASSERT_EQ(list.Load(), QString()) << "seed " << seed;
    const int g = WholeGeneration(list.items());
    // If the last number said is 41, the file may hold 41, or 42 when the kill came after the new
    // file was in place and before the helper could say so. Less would be a lost save, and more
    // would be saves that were never reported.
    ASSERT_GE(g, last_said) << "a save said done is in the file; seed " << seed;
    ASSERT_LE(g, last_said + 1) << "seed " << seed;
    ASSERT_GE(g, file_generation) << "seed " << seed;
    cut_after_writing += g == last_said + 1;
    // There is no backup until a second save has been made, so a missing one is accepted. One that
    // exists has to be readable and no newer than the list.
    if (QFileInfo::exists(list.backupPath())) {
      const kit::ReadKeptListResult backup =
          kit::ReadKeptList(TestListKind(), Bytes(list.backupPath()));
      ASSERT_EQ(backup.error, QString()) << "seed " << seed;
      const int before = WholeGeneration(backup.items);
      ASSERT_GE(before, 0) << "seed " << seed;
      // Equal where the copy was killed after backing up the list and before writing the new one.
      ASSERT_LE(before, g) << "seed " << seed;
    }
    file_generation = g;
  }
  // If every helper had finished before its kill, the test would pass without having tested an
  // interruption.
  EXPECT_GT(kills, 0);
  KeptList list(TestListKind(), path);
  list.Load();
  list.Add(Text(QStringLiteral("после")));
  ASSERT_EQ(list.Save(), QString());
  // Hidden files are listed as well, so a leftover temporary file shows up even if its name starts
  // with a dot.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({QStringLiteral("list.json"), QStringLiteral("list.json.bak")}))
      << "the next save removes the temporary files the killed copies left";
  std::cout << kSaves << " saves, " << kills << " of them interrupted by SIGKILL ("
            << cut_after_writing << " after the new file was in place), none lost; seed " << seed
            << "\n";
}

// Two copies at once, each adding and removing items in turn, 500 changes each and a save after
// each: at the end every change of both is in the file.
TEST(KeptListFaults, TwoCopiesAtOnceLoseNoChange) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("list.json"));
  constexpr int kChanges = 500;
  QByteArray seeds = "[";
  for (const char* who : {"A", "B"}) {
    for (int i = 0; i < kChanges / 2; ++i) {
      // The text starts as "[", so its length is above 1 only once an item is in it. This keeps a
      // comma from coming before the first item.
      if (seeds.size() > 1) seeds += ',';
      seeds += QStringLiteral(R"({"id": "seed-%1-%2", "text": "seed"})").arg(who).arg(i).toUtf8();
    }
  }
  Write(path, ListFile(seeds + "]"));

  QProcess a, b;
  // Both processes are started before either is waited for. Waiting inside this loop would run
  // them one after the other, and their saves would never meet.
  for (auto [helper, who] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
    helper->start(
        QStringLiteral(KIT_KEPTLIST_HELPER),
        {QStringLiteral("changes"), path, QString::fromLatin1(who), QString::number(kChanges)});
  }
  for (QProcess* helper : {&a, &b}) {
    ASSERT_TRUE(helper->waitForFinished(300'000));
    EXPECT_EQ(helper->exitCode(), 0) << helper->readAllStandardError().toStdString();
  }

  KeptList list(TestListKind(), path);
  ASSERT_EQ(list.Load(), QString());
  // Seeds have no "n", so any that remained would all appear here as "seed-0" and make the sets
  // differ.
  std::set<std::string> found, expected;
  for (const KeptItem& item : list.items()) {
    found.insert(item.fields.value("text").toString().toStdString() + "-" +
                 std::to_string(item.fields.value("n").toInt()));
  }
  for (const char* who : {"A", "B"}) {
    // Only even changes add an item, so each copy is expected to leave 250, from A-0 to A-498 and
    // from B-0 to B-498. The brackets make the right side a std::string first, since two plain
    // character pointers cannot be added.
    for (int k = 0; k < kChanges; k += 2) expected.insert(who + ("-" + std::to_string(k)));
  }
  EXPECT_EQ(found, expected) << "every addition there, every seed removed";
  // A set hides repeated entries, so the count is checked separately: 250 additions from each of
  // the two copies make 500, which equals kChanges.
  EXPECT_EQ(list.items().size(), kChanges);
  std::cout << 2 * kChanges << " changes of two copies at once merged, none lost\n";
}

}  // namespace
