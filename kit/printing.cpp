/*
 * Decides at build time where the page printer comes from: the linked preview function itself, or
 * a wrapper that searches the module folders at the first print.
 */
#include "printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#ifdef KIT_PRINT_LINKED
#include "printdialog.h"
#endif

namespace kit {
namespace {

#ifndef KIT_PRINT_LINKED
// Loads the module when the user first prints, then prints with it.
SystemDesktop::Printed PreviewAndPrintFromModule(QWidget* owner, const QString& document_name,
                                                 const PagePainter& paint) {
  // Initialised once, so a failed search is kept too: later prints in the same run fail without
  // looking again.
  static const SystemDesktop::PagePrinter print = LoadPrintModule(PrintModuleFolders());
  return print ? print(owner, document_name, paint) : SystemDesktop::Printed::Failed;
}
#endif

}  // namespace

SystemDesktop::PagePrinter SystemPagePrinter() {
#ifdef KIT_PRINT_LINKED
  return &PreviewAndPrint;
#else
  return &PreviewAndPrintFromModule;
#endif
}

#ifndef KIT_PRINT_LINKED
QStringList PrintModuleFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  // Resolved against the program's own folder, so the current directory does not matter.
  return {program.filePath(QStringLiteral(KIT_PRINT_MODULE_FROM_BUILT_PROGRAM)),
          program.filePath(QStringLiteral(KIT_PRINT_MODULE_FROM_INSTALLED_PROGRAM))};
}

SystemDesktop::PagePrinter LoadPrintModule(const QStringList& folders) {
  using ModulePrinter = SystemDesktop::PagePrinter (*)();
  for (const QString& folder : folders) {
    QLibrary module(QDir(folder).filePath(QStringLiteral("kvadrel-onomel-print")));
    if (!module.load()) continue;  // stays loaded for the rest of the run
    // Found by its unmangled C name. The cast checks nothing, so the exported function's signature
    // must match ModulePrinter; a library without the symbol is passed over and the next folder
    // tried.
    if (auto printer = reinterpret_cast<ModulePrinter>(module.resolve("kit_page_printer"))) {
      return printer();
    }
  }
  return nullptr;
}
#endif

}  // namespace kit
