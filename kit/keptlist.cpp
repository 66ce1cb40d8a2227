/*
 * Reads, merges and writes a user's list of items as one JSON file. Bytes from the file or its
 * backup pass through ReadKeptList, which takes them whole or refuses them whole with a reason.
 * KeptList holds items_, which Add, Insert, Change and Remove edit in memory, and base_, the
 * file's content as last known; the difference between the two shows what is unsaved and which
 * changes were made here. Save locks, reads, merges, writes the backup and then the file, and
 * moves base_ only at the end, so a failed step leaves the changes pending. Load clears both
 * lists, so it belongs before the first edit.
 */
#include "keptlist.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUuid>

namespace kit {

namespace {

// How long a save waits for another copy's save to end; one takes milliseconds.
constexpr int kLockWaitMs = 10'000;

QString Native(const QString& path) {
  return QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»");
}

// Whole megabytes, rounded down: a limit of 64 * 1024 * 1024 bytes gives "64", one under a
// megabyte gives "0".
QString Megabytes(qsizetype bytes) { return QString::number(bytes / (1024 * 1024)); }

// Why the JSON parser stopped, as a part of a sentence.
QString ParseFailure(const QJsonParseError& error, qsizetype size) {
  const QString at = QString::number(error.offset);
  switch (error.error) {
    case QJsonParseError::IllegalUTF8String:
      return QStringLiteral("в нём есть знаки не в кодировке UTF-8 (байт %1)").arg(at);
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::MissingObject:
      // An unfinished object, array or string means a cut file only when the input ran out:
      // stopping at byte 10 of 10 does, stopping at byte 4 of 10 is a plain syntax error and takes
      // the default text.
      if (error.offset >= size) {
        return QStringLiteral("он обрывается на байте %1: записан не до конца или повреждён")
            .arg(size);
      }
      [[fallthrough]];
    default:
      return QStringLiteral("он не в формате JSON (ошибка у байта %1)").arg(at);
  }
}

QString ItemFailure(qsizetype number, const QString& why) {
  return QStringLiteral("запись %1: %2").arg(number).arg(why);
}

// Writes the whole file through a temporary file renamed over it; false, with Qt's reason, when
// the file cannot be written.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  // Unbuffered, so that a write the disk takes only in part is seen here: a buffered one would be
  // cut short at a limit of the file size without a word, and committed.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    *error = file.errorString();
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    *error = file.errorString();
    // The reason is copied first, because cancelWriting sets an error of its own. The temporary
    // file is then dropped and the file at `path` stays as it was.
    file.cancelWriting();
    return false;
  }
  // The rename happens here; until then `path` still holds its old content.
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

// Why a file could not be written into `folder`, as a part of a sentence.
QString WriteFailure(const QString& folder, qsizetype needed, const QString& error) {
  // Looks for a cause the user can act on, after the write has failed: first the folder's
  // permission, then the free space. Qt's own text is used only when neither explains it.
  const QFileInfo info(folder);
  if (!info.isWritable()) {
    return QStringLiteral("в папку %1 нельзя записывать").arg(Native(folder));
  }
  const QStorageInfo storage(folder);
  // The margin makes a nearly full disk count as full: with 10 000 bytes needed, anything under 14
  // 096 free is reported so. A failed lock file passes 0, so there the bound is 4096.
  if (storage.isValid() && storage.bytesAvailable() < needed + 4096) {
    return QStringLiteral("на диске не хватает места");
  }
  return QStringLiteral("ошибка записи (%1)").arg(error);
}

// Removes a lock file whose maker was killed as it made it: one that does not yet hold its maker's
// process id, and has been so for longer than making one takes (microseconds). QLockFile would
// take it for stale only once its stale time has passed.
void RemoveHalfMadeLock(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  bool has_process = false;
  // An empty first line, or one that is not a number, leaves has_process false.
  file.readLine().trimmed().toLongLong(&has_process);
  const QDateTime made = QFileInfo(file).lastModified();
  // Closed before the removal, as Windows does not remove a file that is open.
  file.close();
  // The age keeps a lock that is being made right now: one 200 ms old stays and is looked at again
  // in a later round of TakeLock.
  if (!has_process && made.msecsTo(QDateTime::currentDateTime()) > 500) QFile::remove(path);
}

// Takes the lock beside the list, waiting for another copy's save to end.
bool TakeLock(QLockFile& lock) {
  // The caller owns `lock`, so it is held until the caller's scope ends. After a false,
  // lock.error() still tells a lock held elsewhere from one that could not be made, which Save
  // turns into different messages.
  QDeadlineTimer deadline(kLockWaitMs);
  // The first try does not wait, so a free lock costs nothing; later ones wait 50 ms each, which
  // lets half-made locks be looked for between them.
  for (int wait_ms = 0;; wait_ms = 50) {
    if (lock.tryLock(wait_ms)) return true;
    // Errors other than a held lock, such as a folder without write permission, do not pass by
    // waiting, so they end the loop at once.
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    // QLockFile removes a stale lock under a second lock of its own, which may be half made too.
    RemoveHalfMadeLock(lock.fileName());
    RemoveHalfMadeLock(lock.fileName() + QStringLiteral(".rmlock"));
  }
}

}  // namespace

// The first check that fails ends the reading, and its result carries no items, not even the good
// ones before a bad one: a list taken in part would look to a merge as if the rest had been
// removed.
ReadKeptListResult ReadKeptList(const KeptListKind& kind, QByteArrayView bytes) {
  const auto fail = [](const QString& why) { return ReadKeptListResult{{}, why}; };
  if (bytes.isEmpty()) return fail(QStringLiteral("файл пуст"));
  // Callers read at most maxBytes + 1 bytes, so a file of any size shows here as too large without
  // being loaded whole.
  if (bytes.size() > kind.maxBytes) {
    return fail(QStringLiteral("файл больше %1 МБ").arg(Megabytes(kind.maxBytes)));
  }
  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &parse);
  if (parse.error != QJsonParseError::NoError) return fail(ParseFailure(parse, bytes.size()));
  if (!document.isObject()) return fail(QStringLiteral("в нём не объект JSON списка"));
  const QJsonObject top = document.object();
  if (top.value(QLatin1String("format")).toString() != kind.format) {
    return fail(QStringLiteral("это файл не списка «%1»").arg(kind.name));
  }
  const QJsonValue version = top.value(QLatin1String("version"));
  if (!version.isDouble() || version.toDouble() != version.toInteger()) {
    return fail(QStringLiteral("в нём не указана версия формата"));
  }
  if (version.toInteger() > kind.version) {
    return fail(QStringLiteral("он записан более новой версией программы (версия формата %1, "
                               "а эта программа читает версии до %2)")
                    .arg(version.toInteger())
                    .arg(kind.version));
  }
  // With kind.version at 1, only 1 is read: 2 was refused above as newer, 0 and negative numbers
  // are refused here.
  if (version.toInteger() < 1) {
    return fail(QStringLiteral("неизвестная версия формата %1").arg(version.toInteger()));
  }
  const QJsonValue items = top.value(QLatin1String("items"));
  if (!items.isArray()) return fail(QStringLiteral("в нём нет массива записей «items»"));

  ReadKeptListResult result;
  QSet<QString> ids;
  const QJsonArray array = items.toArray();
  for (qsizetype i = 0; i < array.size(); ++i) {
    const qsizetype number = i + 1;
    if (!array[i].isObject()) return fail(ItemFailure(number, QStringLiteral("не объект JSON")));
    QJsonObject fields = array[i].toObject();
    // Taken out rather than read, so that `fields` holds only the program's own data, both for
    // checkItem and for comparing items. WriteKeptList puts it back.
    const QJsonValue id = fields.take(QLatin1String("id"));
    if (!id.isString() || id.toString().isEmpty()) {
      return fail(ItemFailure(number, QStringLiteral("нет идентификатора «id»")));
    }
    // MergeKeptLists looks items up by id, so of two items with one id it could see only one.
    if (ids.contains(id.toString())) {
      return fail(ItemFailure(
          number, QStringLiteral("идентификатор «%1» уже был у другой записи").arg(id.toString())));
    }
    ids.insert(id.toString());
    if (kind.checkItem) {
      const QString why = kind.checkItem(fields);
      if (!why.isEmpty()) return fail(ItemFailure(number, why));
    }
    result.items.append({id.toString(), fields});
  }
  return result;
}

// The id goes into a copy of the fields, in place of any field "id" there, so the caller's items
// stay as they are.
QByteArray WriteKeptList(const KeptListKind& kind, const QList<KeptItem>& items) {
  QJsonArray array;
  for (const KeptItem& item : items) {
    QJsonObject object = item.fields;
    object.insert(QLatin1String("id"), item.id);
    array.append(object);
  }
  const QJsonObject top{{QLatin1String("format"), kind.format},
                        {QLatin1String("version"), kind.version},
                        {QLatin1String("items"), array}};
  return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// The first pass walks the file's items and keeps their order; the second appends what only this
// copy has. With base A B C, mine A' C D and theirs A B C' E, the first gives A' (changed here),
// drops B (removed here), takes C' and E, and the second adds D: A' C' E D.
QList<KeptItem> MergeKeptLists(const QList<KeptItem>& base, const QList<KeptItem>& mine,
                               const QList<KeptItem>& theirs) {
  const auto by_id = [](const QList<KeptItem>& list) {
    QHash<QString, const KeptItem*> index;
    // The indexes point into the lists passed in and copy no items, so those lists must not change
    // while the merge runs.
    for (const KeptItem& item : list) index.insert(item.id, &item);
    return index;
  };
  const auto base_ids = by_id(base), my_ids = by_id(mine), their_ids = by_id(theirs);
  const auto changed_here = [&](const KeptItem& item) {
    const KeptItem* before = base_ids.value(item.id);
    // An item missing from the base counts as changed, which is how an addition made here survives
    // the second pass.
    return !before || *before != item;
  };
  QList<KeptItem> merged;
  for (const KeptItem& item : theirs) {
    if (const KeptItem* here = my_ids.value(item.id)) {
      merged.append(changed_here(*here) ? *here : item);
    } else if (!base_ids.contains(item.id)) {
      merged.append(item);  // added there; one in the base and not here was removed here
    }
  }
  for (const KeptItem& item : mine) {
    // Added here, or changed here and removed there; untouched here and gone there: removed there.
    if (!their_ids.contains(item.id) && changed_here(item)) merged.append(item);
  }
  return merged;
}

// The folder depends on the application's name, so the program must have set that before asking.
// The folder may not exist yet; Save makes it.
QString KeptListPath(const QString& file_name) {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + file_name;
}

KeptList::KeptList(KeptListKind kind, QString path) : kind_(std::move(kind)), path_(path) {}

QString KeptList::MoveAside(const QString& path) const {
  const QFileInfo info(path);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  // The name is split at its first dot, so a backup keeps both endings: people.json.bak becomes
  // people-unreadable-<stamp>.json.bak.
  const QString suffix = info.completeSuffix().isEmpty() ? QString() : u'.' + info.completeSuffix();
  const QString stem =
      info.absolutePath() + u'/' + info.baseName() + QStringLiteral("-unreadable-") + stamp;
  // Files moved within the same second get "-2" to "-99" after the stamp. A failed rename ends the
  // search at once, as another name would hardly help; with every name taken the result is empty
  // too.
  for (int copy = 1; copy < 100; ++copy) {
    const QString aside = stem + (copy == 1 ? QString() : QStringLiteral("-%1").arg(copy)) + suffix;
    if (QFileInfo::exists(aside)) continue;
    return QFile::rename(path, aside) ? aside : QString();
  }
  return QString();
}

QString KeptList::Load() {
  items_.clear();
  base_.clear();
  QFile file(path_);
  // Only an unreadable file leads to the backup; a missing one gives an empty list without looking
  // at it.
  if (!file.exists()) return QString();
  if (!file.open(QIODevice::ReadOnly)) {
    // Not damaged, only closed to us: left as it is, and no save writes over it (ReadForMerge).
    return QStringLiteral("Файл списка «%1» %2 не удалось открыть: %3.")
        .arg(kind_.name, Native(path_), file.errorString());
  }
  const ReadKeptListResult read = ReadKeptList(kind_, file.read(kind_.maxBytes + 1));
  file.close();
  if (read.error.isEmpty()) {
    // Equal lists mean nothing is unsaved, so a Save straight after this writes nothing.
    items_ = base_ = read.items;
    return QString();
  }

  // Another copy that saves meanwhile finds the file moved, never half moved.
  QLockFile lock(path_ + QStringLiteral(".lock"));
  TakeLock(lock);
  QStringList message = {QStringLiteral("Файл списка «%1» %2 не удалось прочитать: %3.")
                             .arg(kind_.name, Native(path_), read.error)};
  // Moved before the backup is looked at, so that path_ is free when the list is put back. If the
  // move fails, Load stops with an empty list and leaves the backup alone.
  const QString aside = MoveAside(path_);
  if (aside.isEmpty()) {
    message.append(
        QStringLiteral("Перенести его в сторону не удалось, поэтому он остаётся на "
                       "месте, и список не будет записан поверх него."));
    return message.join(u'\n');
  }
  message.append(QStringLiteral("Файл не изменён: он перенесён в %1.").arg(Native(aside)));

  QFile backup(backupPath());
  if (!backup.exists()) {
    message.append(QStringLiteral("Резервной копии нет, список начат заново."));
    return message.join(u'\n');
  }
  QByteArray backup_bytes;
  // A backup that cannot be opened leaves the bytes empty, which ReadKeptList refuses, so it takes
  // the same way as a damaged one.
  if (backup.open(QIODevice::ReadOnly)) backup_bytes = backup.read(kind_.maxBytes + 1);
  backup.close();
  const ReadKeptListResult saved = ReadKeptList(kind_, backup_bytes);
  if (!saved.error.isEmpty()) {
    const QString backup_aside = MoveAside(backupPath());
    message.append(QStringLiteral("Резервная копия %1 тоже не читается: %2; %3. Список начат "
                                  "заново.")
                       .arg(Native(backupPath()), saved.error,
                            backup_aside.isEmpty()
                                ? QStringLiteral("она оставлена на месте")
                                : QStringLiteral("она перенесена в %1").arg(Native(backup_aside))));
    return message.join(u'\n');
  }
  items_ = saved.items;
  QString error;
  // The backup's own bytes are written back, not a list formatted anew, so file and backup are
  // then identical.
  if (WriteWhole(path_, backup_bytes, &error)) {
    base_ = items_;
    message.append(QStringLiteral("Список взят из резервной копии %1.").arg(Native(backupPath())));
  } else {
    // base_ stays empty: the list is unsaved, and the next save writes it.
    message.append(QStringLiteral("Список взят из резервной копии %1, но записать его в файл "
                                  "списка не удалось: %2.")
                       .arg(Native(backupPath()), WriteFailure(QFileInfo(path_).absolutePath(),
                                                               backup_bytes.size(), error)));
  }
  return message.join(u'\n');
}

// Needs no lock: saves replace the file by a rename, so a reader meets the old list or the new
// one, whole.
void KeptList::Refresh() {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const ReadKeptListResult read = ReadKeptList(kind_, file.read(kind_.maxBytes + 1));
  if (!read.error.isEmpty()) return;
  // The merge needs the old base, so base_ is replaced only after it. What still differs
  // afterwards is this copy's own unsaved work.
  items_ = MergeKeptLists(base_, items_, read.items);
  base_ = read.items;
}

// The pointer leads into items_, so it holds only until the list is next edited, loaded, refreshed
// or saved.
const KeptItem* KeptList::Find(const QString& id) const {
  for (const KeptItem& item : items_) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// A random UUID lets two running copies add items at once without meeting on an id. The fields are
// not checked here: one item that checkItem refuses would make the next read refuse the whole
// file.
QString KeptList::Add(const QJsonObject& fields) {
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  items_.append({id, fields});
  return id;
}

// Takes the position Remove returned; -1 becomes 0, and 10 in a list of three becomes 3, the end.
// It also works when the removal has been saved: the id is then gone from base_, so the merge
// counts the item as added here.
void KeptList::Insert(qsizetype position, const KeptItem& item) {
  items_.insert(std::clamp<qsizetype>(position, 0, items_.size()), item);
}

// Items are compared by value, so setting the old fields again makes the list count as saved once
// more.
bool KeptList::Change(const QString& id, const QJsonObject& fields) {
  for (KeptItem& item : items_) {
    if (item.id == id) {
      item.fields = fields;
      return true;
    }
  }
  return false;
}

// Only items_ loses the item. It stays in base_, which is how the next merge knows that it was
// removed here and not added by another copy.
qsizetype KeptList::Remove(const QString& id) {
  for (qsizetype i = 0; i < items_.size(); ++i) {
    if (items_[i].id == id) {
      items_.removeAt(i);
      return i;
    }
  }
  return -1;
}

QString KeptList::CannotSave(const QString& why) const {
  // All three texts go in through one arg call, so a "%1" inside a path or a reason is not taken
  // for a place to fill.
  return QStringLiteral(
             "Не удалось сохранить список «%1» в файл %2: %3.\nСписок со всеми "
             "изменениями остаётся в программе: она попробует записать его снова при "
             "следующем изменении, а «Сохранить список как…» запишет его в другой "
             "файл.")
      .arg(kind_.name, Native(path_), why);
}

// Called with the lock held. *old_bytes is filled only from a file that could be read; left empty,
// it tells Save that there is nothing to back up and that the list must be written. A true result
// may still come with a message, when a damaged file was moved aside.
bool KeptList::ReadForMerge(QList<KeptItem>* theirs, QByteArray* old_bytes, QString* message) {
  *theirs = base_;
  QFile file(path_);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) {
    *message = CannotSave(
        QStringLiteral("файл, который там лежит, не удалось прочитать (%1), а записывать поверх "
                       "него нельзя")
            .arg(file.errorString()));
    return false;
  }
  const QByteArray bytes = file.read(kind_.maxBytes + 1);
  file.close();
  const ReadKeptListResult read = ReadKeptList(kind_, bytes);
  if (read.error.isEmpty()) {
    *theirs = read.items;
    *old_bytes = bytes;
    return true;
  }
  // After a successful move *theirs is still the base, and merging against it yields just this
  // copy's list.
  const QString aside = MoveAside(path_);
  if (aside.isEmpty()) {
    *message = CannotSave(QStringLiteral("файл, который там лежит, не читается (%1), а перенести "
                                         "его в сторону, чтобы не записать поверх него, не "
                                         "удалось")
                              .arg(read.error));
    return false;
  }
  // What the other copy may have saved is unknown: this copy's list is written whole.
  *message = QStringLiteral(
                 "Файл списка «%1» %2 оказался испорчен: %3.\nФайл не изменён: он "
                 "перенесён в %4, а список записан заново.")
                 .arg(kind_.name, Native(path_), read.error, Native(aside));
  return true;
}

void KeptList::RemoveLeftTemporaries() const {
  const QFileInfo info(path_);
  // Escaped, so that the dot in "people.json" matches only a dot.
  const QString name = QRegularExpression::escape(info.fileName());
  // Matches people.json.a1B2c3 and people.json.bak.Xy12Zw, but not people.json.bak or
  // people.json.lock, whose endings are not six characters long.
  const QRegularExpression temporary(QStringLiteral("^%1(\\.bak)?\\.[A-Za-z0-9]{6}$").arg(name));
  QDir folder = info.absoluteDir();
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden)) {
    if (temporary.match(entry).hasMatch()) folder.remove(entry);
  }
}

QString KeptList::Save() {
  if (!Unsaved()) return QString();
  const QString folder = QFileInfo(path_).absolutePath();
  // Comes before the lock, whose file lies in the same folder and could not be made without it.
  if (!QDir().mkpath(folder)) {
    return CannotSave(QStringLiteral("папку %1 не удалось создать").arg(Native(folder)));
  }
  QLockFile lock(path_ + QStringLiteral(".lock"));
  if (!TakeLock(lock)) {
    return CannotSave(
        lock.error() == QLockFile::LockFailedError
            ? QStringLiteral("файл занят другой копией программы")
            : WriteFailure(folder, 0,
                           QStringLiteral("не создаётся файл %1").arg(Native(lock.fileName()))));
  }
  // Under the lock no other copy is in the middle of a save, so a temporary file found now belongs
  // to nobody.
  RemoveLeftTemporaries();
  QList<KeptItem> theirs;
  QByteArray old_bytes;
  QString message;
  if (!ReadForMerge(&theirs, &old_bytes, &message)) return message;
  const QList<KeptItem> merged = MergeKeptLists(base_, items_, theirs);
  // With old_bytes empty, `theirs` is only the base and not what lies on the disk, so the list is
  // written even when the two are equal. A mere difference in order also ends here, and items_
  // takes the file's order.
  if (!old_bytes.isEmpty() && merged == theirs) {  // the file already holds this list
    items_ = base_ = merged;
    return message;
  }
  const QByteArray bytes = WriteKeptList(kind_, merged);
  // Refused before anything is written, since ReadKeptList would not take so large a file back.
  if (bytes.size() > kind_.maxBytes) {
    return CannotSave(QStringLiteral("список вышел больше %1 МБ").arg(Megabytes(kind_.maxBytes)));
  }
  QString error;
  // The backup goes first: if it fails, the file is untouched, and if the file's own write fails,
  // both hold the old list. Its bytes have just passed ReadKeptList, so a damaged file never
  // replaces a good backup.
  if (!old_bytes.isEmpty() && !WriteWhole(backupPath(), old_bytes, &error)) {
    return CannotSave(WriteFailure(folder, old_bytes.size(), error));
  }
  if (!WriteWhole(path_, bytes, &error)) {
    return CannotSave(WriteFailure(folder, bytes.size(), error));
  }
  // Reached only after the write, and brings in the other copy's changes. The message is empty
  // unless a damaged file was moved aside on the way.
  items_ = base_ = merged;
  return message;
}

}  // namespace kit
