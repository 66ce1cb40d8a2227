#include "translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kit {
namespace {

// Sees every event of the application before its receiver does: a context menu is made in the
// receiver's handler, after the translation it needs is installed here.
class FirstContextMenu final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) EnsureQtRussian();
    return QObject::eventFilter(watched, event);
  }
};

bool translation_installed = false;
QPointer<FirstContextMenu> waiting_for_context_menu;

}  // namespace

QStringList QtTranslationFolders() {
  return {QStringLiteral(":/qt-translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QTranslator* InstallQtRussian(const QStringList& folders) {
  for (const QString& folder : folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"), folder) &&
        QCoreApplication::installTranslator(translator)) {
      return translator;
    }
    delete translator;
  }
  return nullptr;
}

void InstallQtRussianWhenFirstNeeded() {
  if (translation_installed || waiting_for_context_menu) return;
  waiting_for_context_menu = new FirstContextMenu(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(waiting_for_context_menu);
}

void EnsureQtRussian() {
  if (translation_installed) return;
  translation_installed = true;
  if (waiting_for_context_menu) {  // called from its own filter: it goes once that returns
    QCoreApplication::instance()->removeEventFilter(waiting_for_context_menu);
    waiting_for_context_menu->deleteLater();
  }
  InstallQtRussian();
}

}  // namespace kit
