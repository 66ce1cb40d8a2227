// The processes the storage tests run beside themselves: a copy of a program saving its list,
// which the tests kill, run twice at once, or put before a folder that cannot be written.
//
//   keptlist_helper saves <file> <last>         saves generations up to <last> (see below),
//                                               printing "ready", then each generation saved
//   keptlist_helper changes <file> <who> <n>    n changes, each saved: adds "<who>" items and
//                                               removes the seeded items "seed-<who>-<i>" in turn
//   keptlist_helper readonly <folder>           a tmpfs of its own on <folder>, made read-only and
//   keptlist_helper full <folder>               writable again, or filled up and emptied again
//   keptlist_helper filesize <folder>           the same with a limit of the file size
//
// The last three print what each step found as "step=what" lines, "ok" for a save that worked;
// they leave with 77 where the machine does not let them mount (and on Windows, which has no
// mount namespaces nor file-size limits).
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "kit/keptlist.h"
#include "kit/tests/testlist.h"

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using kit::KeptItem;
using kit::KeptList;
using kit::testing::TestListKind;

constexpr int kCannotSetUp = 77;

// The list of generation g: 1 + g % 5 items, each of them saying g, large enough (about 40 KB)
// that a write takes a while to be killed in.
QList<KeptItem> Generation(int g) {
  QList<KeptItem> items;
  const QString filler = QString(8000, u'ж');
  for (int i = 0; i <= g % 5; ++i) {
    items.append({QStringLiteral("item-%1").arg(i),
                  QJsonObject{{QStringLiteral("text"), filler.left(kit::testing::kMaxTestText)},
                              {QStringLiteral("n"), g}}});
  }
  return items;
}

int Saves(const QString& path, int last) {
  KeptList list(TestListKind(), path);
  if (!list.Load().isEmpty()) return 2;
  int g = list.items().isEmpty() ? 0 : list.items().front().fields.value("n").toInt();
  std::printf("ready\n");
  std::fflush(stdout);
  while (g < last) {
    ++g;
    const QList<KeptItem> before = list.items();
    for (const KeptItem& item : before) list.Remove(item.id);
    for (const KeptItem& item : Generation(g)) list.Insert(list.items().size(), item);
    const QString message = list.Save();
    if (!message.isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(message));
      return 1;
    }
    std::printf("%d\n", g);
    std::fflush(stdout);
  }
  return 0;
}

int Changes(const QString& path, const QString& who, int count) {
  KeptList list(TestListKind(), path);
  if (!list.Load().isEmpty()) return 2;
  for (int k = 0; k < count; ++k) {
    if (k % 2 == 0) {
      list.Add({{QStringLiteral("text"), who}, {QStringLiteral("n"), k}});
    } else if (list.Remove(QStringLiteral("seed-%1-%2").arg(who).arg(k / 2)) < 0) {
      std::fprintf(stderr, "seed-%s-%d is not in the list\n", qPrintable(who), k / 2);
      return 1;
    }
    const QString message = list.Save();
    if (!message.isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(message));
      return 1;
    }
  }
  return 0;
}

void Say(const char* step, const QString& what) {
  QString line = what.isEmpty() ? QStringLiteral("ok") : what;
  std::printf("%s=%s\n", step, qPrintable(line.replace(u'\n', u' ')));
}

// How many items a fresh copy of the program reads from the file.
qsizetype OnDisk(const QString& path) {
  KeptList fresh(TestListKind(), path);
  return fresh.Load().isEmpty() ? fresh.items().size() : -1;
}

// The steps of every fault: a save that works, one the fault stops, and one after the fault has
// gone; `fault` and `mend` bring the fault and take it away.
template <typename Break, typename Mend>
int Fault(const QString& folder, Break fault, Mend mend) {
  const QString path = folder + QStringLiteral("/data/list.json");
  KeptList list(TestListKind(), path);
  list.Load();
  list.Add({{QStringLiteral("text"), QStringLiteral("первый")}});
  Say("first", list.Save());
  if (!fault()) return kCannotSetUp;
  // Large enough to meet a full disk or the size limit.
  list.Add({{QStringLiteral("text"), QString(kit::testing::kMaxTestText, u'ё')}});
  Say("blocked", list.Save());
  std::printf("unsaved=%d\nin_memory=%d\n", list.Unsaved(), static_cast<int>(list.items().size()));
  std::printf("on_disk_while_blocked=%d\n", static_cast<int>(OnDisk(path)));
  if (!mend()) return kCannotSetUp;
  Say("again", list.Save());
  std::printf("on_disk_after=%d\n", static_cast<int>(OnDisk(path)));
  return 0;
}

#ifdef __linux__
// A tmpfs of `size` on the folder, seen by this process alone.
bool MountOwnTmpfs(const QString& folder, const char* size) {
  if (unshare(CLONE_NEWNS) != 0) return false;
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const QByteArray options = QByteArray("size=") + size;
  return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) ==
         0;
}

bool Remount(const QString& folder, bool read_only) {
  return mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
               MS_REMOUNT | (read_only ? MS_RDONLY : 0), nullptr) == 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n, as the tests read them
#endif
  const QString mode = QString::fromLocal8Bit(argv[1]);
  const QString where = QString::fromLocal8Bit(argv[2]);
#ifdef __linux__
  // The mount namespace is made before Qt starts any thread.
  if (mode == QLatin1String("readonly") && !MountOwnTmpfs(where, "1m")) return kCannotSetUp;
  if (mode == QLatin1String("full") && !MountOwnTmpfs(where, "128k")) return kCannotSetUp;
#endif
  QCoreApplication application(argc, argv);

  if (mode == QLatin1String("saves") && argc == 4) return Saves(where, std::atoi(argv[3]));
  if (mode == QLatin1String("changes") && argc == 5) {
    return Changes(where, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
  }
#ifdef __linux__
  if (mode == QLatin1String("readonly")) {
    return Fault(
        where, [&] { return Remount(where, true); }, [&] { return Remount(where, false); });
  }
  if (mode == QLatin1String("full")) {
    const QString filler = where + QStringLiteral("/filler");
    return Fault(
        where,
        [&] {
          QFile file(filler);
          if (!file.open(QIODevice::WriteOnly)) return false;
          const QByteArray block(4096, 'x');
          while (file.write(block) == block.size() && file.flush()) {
          }
          return true;
        },
        [&] { return QFile::remove(filler); });
  }
  if (mode == QLatin1String("filesize")) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    return Fault(
        where,
        [&] {
          rlimit limited = before;
          limited.rlim_cur = 1024;
          return setrlimit(RLIMIT_FSIZE, &limited) == 0;
        },
        [&] { return setrlimit(RLIMIT_FSIZE, &before) == 0; });
  }
#else
  if (mode == QLatin1String("readonly") || mode == QLatin1String("full") ||
      mode == QLatin1String("filesize")) {
    return kCannotSetUp;
  }
#endif
  return 2;
}
