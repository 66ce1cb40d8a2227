// TSearchForm, the window «Подбор имени»: finds the names of both lists by words of their
// meaning, by origin marks and by how they sound on up to three perception scales.
//
// Data flow: the window reads both dictionary tables once into a NameIndex when it is made. Every
// change of a criterion (a typed letter, a ticked origin, a scale or pole picked, a list chosen,
// «Сбросить») runs one search and refills the results with their count and the origins ticked;
// a change the user makes has the count announced once the search has run. Enter or a double
// click on a result, or «Открыть», raises recordChosen for the main window to show that record
// on its page; the button «Профиль…» raises profileRequested for the main window to open that
// name's profile.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/search/namesearch.h"

class QComboBox;
class QListWidgetItem;
namespace Ui {
class TSearchForm;
}

class TSearchForm : public QDialog {
  Q_OBJECT

 public:
  // The tables must outlive the window.
  explicit TSearchForm(const onomel::NameTables& tables, QWidget* parent = nullptr);
  ~TSearchForm() override;

  // Runs the search of the criteria as they stand and shows its results.
  void Search();

  // Shows the window in front with the keyboard in the meaning edit, its text selected.
  void ShowForTyping();

  // Moves the window beside window (the main window) where the screen has room for it, so that
  // a record opened from here is seen; otherwise to the right edge of the screen.
  void PlaceBeside(const QWidget* window);

 Q_SIGNALS:
  // The user opens a result: record recordNumber (from 1) of the female or the male table.
  void recordChosen(bool female, int recordNumber);
  // The user asks for the profile of a result.
  void profileRequested(bool female, int recordNumber);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  onomel::SearchQuery Query() const;
  // A criterion row of the sound: a scale list and the list of its poles.
  struct ScaleRow {
    QComboBox* scale;
    QComboBox* pole;
  };
  std::array<ScaleRow, 3> ScaleRows() const;
  void ShowPoles(const ScaleRow& row);
  // Runs the search unless the meaning typed is the one the results were found for.
  void SearchNewMeaning();
  // Has a screen reader say the count of the results, after what the user changed.
  void AnnounceCount(const QString& before = QString());
  // Clears every criterion and searches once.
  void ResetCriteria();
  void ShowTickedOrigins();
  void UpdateButtons();
  const QListWidgetItem* ChosenResult() const;
  // Raises signal for the current result, if there is one.
  void ForCurrentResult(void (TSearchForm::*signal)(bool, int));

  // What a result shows and says of a record, made once for every record.
  struct ResultTexts {
    QString name;         // trimmed: what a screen reader calls the item
    QString marked_name;  // the same with the name's list, shown in a search over both lists
    QString first_phrase;  // " — " and the first phrase of the meaning, shown when no word is typed
    std::vector<QString> phrases;  // the meaning's phrases, which show where the words were found
    QString meaning;               // every meaning line: the item's description
  };
  static std::vector<ResultTexts> TextsOf(const onomel::NameTable& table, bool female,
                                          const std::vector<std::string>& names);

  const std::unique_ptr<Ui::TSearchForm> ui;
  const onomel::NameIndex index_;
  const std::vector<ResultTexts> female_texts_;
  const std::vector<ResultTexts> male_texts_;
  QString searched_meaning_;  // the meaning of the results shown
};
