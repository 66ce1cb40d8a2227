// A list a program keeps for its user between runs (Kvadrel's people, Onomel's chosen names),
// stored so that nothing of it is lost: not on a crash, a full disk, a damaged file, nor with two
// copies of the program running at once. Qt Core only; the program says what its items hold.
//
// The file. One JSON file per list, by default in the user's data folder (KeptListPath):
//
//   {"format": "kvadrel-people", "version": 1, "items": [{"id": "…", <the item's fields>}, …]}
//
// Each item is a JSON object: a stable "id", made once when the item is added and never changed,
// and the program's own fields beside it, which the program's KeptListKind::checkItem judges. Texts
// are kept as typed, any Unicode.
//
// Writing. Nothing is written until the list differs from what was last read or written, so a
// user who never keeps anything never gets a file. A save takes a QLockFile beside the file
// (<file>.lock), reads the file again, merges (below), writes the file's old content to the backup
// (<file>.bak) and then the merged list to the file, each through QSaveFile: a temporary file
// renamed over the old one, so that the file is always either the old list or the new one, whole
// (a temporary file a copy killed meanwhile leaves is removed by the next save).
//
// Merging. Two copies of a program each keep the list as they last read or wrote it (the base)
// beside the list they show (mine); a save merges the file as it is now (theirs) by item id:
//   - an item added here, or changed here since the base, is kept as it is here;
//   - an item removed here goes, even when the other copy changed it meanwhile;
//   - an item this copy did not touch is taken as the file has it: changed, or gone when the other
//     copy removed it; an item the other copy added is kept.
// So where both copies changed one item, the copy that saves last wins for that item, and every
// other change of both stays. No tombstones are needed: an item is known to be removed there
// because it is in the base and not in the file, removed here because it is in the base and not
// here. A file that has gone missing is taken for the base: no copy removes a file, so its absence
// says nothing of what the other copy removed. The order is the file's, this copy's additions
// after it (the windows show the list in an order of their own).
//
// A file that cannot be read (damaged, cut short, empty, not JSON, not UTF-8, of another kind or a
// newer version, an item the program would not write) is never written over: it is moved aside
// under a dated name (people-unreadable-2025-01-31-120000.json), the user is told what happened
// and where it lies, and the list is taken from the backup where that reads (the file put back
// from it), else starts empty. A list that cannot be written (a folder that cannot be written or
// made, a full disk, a lock another copy holds too long) stays in memory with its changes, the
// user is told, and the next Save tries again.
//
// The messages are Russian texts for the program to show in its own kind of box; each names the
// list by KeptListKind::name and every file by its full path.
#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

namespace kit {

struct KeptItem {
  QString id;          // stable for the item's life, unique in its list
  QJsonObject fields;  // the program's own; never a field "id"
  friend bool operator==(const KeptItem&, const KeptItem&) = default;
};

// What a program's list is.
struct KeptListKind {
  QString name;      // as the user knows the list, for the messages: "Люди"
  QString fileName;  // in the data folder: "people.json"
  QString format;    // written into the file and checked when reading it: "kvadrel-people"
  int version = 1;   // the format's version this program writes; it reads 1 to this one
  // Why an item's fields are not what the program writes, in Russian ("нет даты рождения"); an
  // empty text for fields it takes. Every item the program adds must pass.
  std::function<QString(const QJsonObject& fields)> checkItem;
  // A file larger than this is not read (nor such a list written).
  qsizetype maxBytes = 64 * 1024 * 1024;
};

// The list in a file's bytes; `error` (empty when read) says why the bytes are no list of this
// kind, in Russian, as a part of a sentence ("файл пуст").
struct ReadKeptListResult {
  QList<KeptItem> items;
  QString error;
};
ReadKeptListResult ReadKeptList(const KeptListKind& kind, QByteArrayView bytes);

// The file's bytes for a list: indented UTF-8 JSON, which ReadKeptList reads back whole.
QByteArray WriteKeptList(const KeptListKind& kind, const QList<KeptItem>& items);

// The list a save writes, by the rule above: `base` as this copy last read or wrote the file,
// `mine` as this copy has it now, `theirs` as the file has it now.
QList<KeptItem> MergeKeptLists(const QList<KeptItem>& base, const QList<KeptItem>& mine,
                               const QList<KeptItem>& theirs);

// Where a program's list lives: the file in the user's data folder (QStandardPaths'
// AppDataLocation: ~/.local/share/<program>/ on Linux, the roaming application data on Windows).
QString KeptListPath(const QString& file_name);

class KeptList {
 public:
  KeptList(KeptListKind kind, QString path);

  const KeptListKind& kind() const { return kind_; }
  const QString& path() const { return path_; }
  QString backupPath() const { return path_ + QStringLiteral(".bak"); }

  // Reads the list from its file; no file is an empty list, and nothing is written. Returns what
  // the user is to be told (an unreadable file moved aside), empty when nothing.
  QString Load();
  // Takes in what another copy saved since, without writing and without losing a change of this
  // one; an unreadable file is left for the next Save.
  void Refresh();

  const QList<KeptItem>& items() const { return items_; }
  // The item of that id, or nullptr.
  const KeptItem* Find(const QString& id) const;

  // Adds an item at the end; returns its new id.
  QString Add(const QJsonObject& fields);
  // Puts an item back at `position` (clamped to the list), with its own id: the undoing of a
  // removal.
  void Insert(qsizetype position, const KeptItem& item);
  // Replaces an item's fields; false when there is no such item.
  bool Change(const QString& id, const QJsonObject& fields);
  // Removes an item; the position it had, or -1 when there was none.
  qsizetype Remove(const QString& id);

  // Writes the list when it changed since last read or written, merged with the file as it is now
  // (the list here becomes the merged one). Returns what the user is to be told: empty when the
  // list is saved or there was nothing to save.
  QString Save();
  // Whether the list here has changes that are not in its file yet.
  bool Unsaved() const { return items_ != base_; }

 private:
  // The file's items as it is now; false, with the message for the user in *message, when it is
  // unreadable and could not be moved aside. A missing file is the base.
  bool ReadForMerge(QList<KeptItem>* theirs, QByteArray* old_bytes, QString* message);
  // Moves an unreadable file aside; the path it now has, or empty when it could not be moved.
  QString MoveAside(const QString& path) const;
  QString CannotSave(const QString& why) const;
  // Removes what a copy killed while saving may have left: QSaveFile's temporary files, named
  // after the file or the backup with six more letters. Only under the lock, which every writer
  // holds while it has one.
  void RemoveLeftTemporaries() const;

  KeptListKind kind_;
  QString path_;
  QList<KeptItem> base_;   // as last read from or written to the file
  QList<KeptItem> items_;  // as the program has it
};

}  // namespace kit
