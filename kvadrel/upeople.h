// Tfpeople, «Люди»: the people whose dates of birth the user keeps, opened from Tfmain by
// «Запомнить…» (Ctrl+D) and «Люди…» (Ctrl+Shift+D).
//
// Data flow: the list is a kit::KeptList of kvadrel::Person items (people.h) in the user's data
// folder, read when the window is first made and saved after every change, so that nothing is
// written before the user keeps someone. Remember() puts the date Tfmain shows beside EditNewName;
// «Запомнить» (ButtonAdd, Enter) adds it under the name typed. TablePeople shows the list in the
// order ComboOrder chooses; the current person's name and note are in EditName and EditNote,
// which «Переименовать» and «Сохранить заметку» write back. «Открыть» (Enter in the list) asks
// Tfmain to show that person's square (openPerson); «Сравнить» asks it to compare the current
// person with the one ComboCompare chooses in the lines window (comparePeople). «Удалить»
// (Delete) removes, «Отменить» (Ctrl+Z) puts the last removed back. «Сохранить список как…»
// writes the list into a CSV file, «Добавить из файла…» adds the people of one and reports every
// line it could not take. Every addition, removal and opened person is announced; failures and
// the import's report are told in Kvadrel's plain box through the Desktop.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "kit/keptlist.h"
#include "people.h"

namespace kit {
class Desktop;
}  // namespace kit
namespace Ui {
class Tfpeople;
}

class Tfpeople : public QWidget {
  Q_OBJECT

 public:
  // The list is read from `path`.
  Tfpeople(kit::Desktop& desktop, const QString& path, QWidget* parent = nullptr);
  ~Tfpeople() override;

  // Shows the window ready to keep this date (a valid one) under a name the user types.
  void Remember(int day, int month, int year);
  // Shows the window with the keyboard in the list, and this date beside the name to keep it under
  // (none when it does not exist).
  void OpenList(int day, int month, int year);

  void ButtonAddClick();
  void ButtonOpenClick();
  void ButtonCompareClick();
  void ButtonRenameClick();
  void ButtonNoteClick();
  void ButtonRemoveClick();
  void ButtonUndoClick();
  void ButtonSaveAsClick();
  void ButtonImportClick();
  void ComboOrderChange();
  void TablePeopleCurrentChange();

 Q_SIGNALS:
  void openPerson(const kvadrel::Person& person);
  void comparePeople(const kvadrel::Person& first, const kvadrel::Person& second);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyLook();
  void ShowDate(int day, int month, int year);
  // Shows the list anew with the keyboard's row on the person of that id (the first when none).
  void Fill(const QString& current_id);
  QString CurrentId() const;
  std::optional<kvadrel::Person> Find(const QString& id) const;
  // Saves the list and tells what went wrong, if anything did.
  void SaveList();
  // "Анна, 15.07.1985"
  static QString Said(const kvadrel::Person& person);

  const std::unique_ptr<Ui::Tfpeople> ui;
  kit::Desktop& desktop_;
  kit::KeptList list_;
  kvadrel::Person to_add_;  // the date Remember() was given
  // The last removal, for «Отменить»: the item and where it stood in the list.
  std::optional<std::pair<qsizetype, kit::KeptItem>> removed_;
};
