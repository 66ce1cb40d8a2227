// TSearchForm, the window «Подбор имени»: finds the names of both lists by words of their
// meaning, by origin marks and by how they sound on up to three perception scales, and hears each
// name with a patronymic.
//
// Data flow: the window reads both dictionary tables once into a NameIndex when it is made. Every
// change of a criterion (a typed letter, a ticked origin, a scale or pole picked, a list chosen,
// «Сбросить») runs one search and refills the results with their count and the origins ticked;
// a change the user makes has the count announced once the search has run. Enter or a double
// click on a result, or «Открыть», raises recordChosen for the main window to show that record
// on its page; the button «Профиль…» raises profileRequested for the main window to open that
// name's profile.
//
// The patronymic: what is typed in «Отчество», a patronymic or the father's name, is read by a
// PatronymicReader into its male and female forms, and the search hears each name with the form
// of its list. A word of the dictionary counts at once; another counts once the user has taken
// it with Enter, and its stress, where its letters leave it open, is asked then through the
// stress dialog, once for each word (the answer is kept while the window lives). Beside the edit
// the forms heard are shown, or what the text lacks; a change of what is shown there is
// announced before the count.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/search/namesearch.h"
#include "core/wholename/typedpatronymic.h"

namespace kit {
class Desktop;
}  // namespace kit
class QComboBox;
class QListWidgetItem;
namespace Ui {
class TSearchForm;
}

class TSearchForm : public QDialog {
  Q_OBJECT

 public:
  // The tables must outlive the window; the desktop asks the stress dialog's confirmation.
  TSearchForm(kit::Desktop& desktop, const onomel::NameTables& tables, QWidget* parent = nullptr);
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
  onomel::SearchQuery Query(const onomel::PatronymicReading& patronymic) const;
  // A criterion row of the sound: a scale list and the list of its poles.
  struct ScaleRow {
    QComboBox* scale;
    QComboBox* pole;
  };
  std::array<ScaleRow, 3> ScaleRows() const;
  void ShowPoles(const ScaleRow& row);
  // Runs the search unless the meaning and the patronymic typed are those the results were found
  // for.
  void SearchNewText();
  // The patronymic typed, as read with the stress the user gave for it, if any.
  onomel::PatronymicReading ReadPatronymic() const;
  // The forms the names are heard with: those read, once they count.
  std::optional<onomel::PatronymicPair> HeardPatronymic(
      const onomel::PatronymicReading& reading) const;
  // What is shown beside the patronymic edit for the reading.
  QString PatronymicStatus(const onomel::PatronymicReading& reading) const;
  // Enter in the patronymic edit: takes a word the dictionary does not know, asking its stress
  // when its letters leave it open.
  void TakePatronymic();
  // Has a screen reader say the count of the results, after what the user changed.
  void AnnounceCount(const QString& before = QString());
  // What is shown of the patronymic, to be said before the count when it is not what was last
  // said; empty otherwise.
  QString NewPatronymicStatus();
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
  kit::Desktop& desktop_;
  const onomel::NameIndex index_;
  const onomel::PatronymicReader patronymics_;
  // The words not of the dictionary that the user took, with the stress given (0: the letters
  // settle it).
  std::map<std::string, std::uint8_t> taken_patronymics_;
  const std::vector<ResultTexts> female_texts_;
  const std::vector<ResultTexts> male_texts_;
  QString searched_meaning_;     // the meaning of the results shown
  QString searched_patronymic_;  // and the patronymic
  QString announced_status_;     // what was last said of the patronymic
};
