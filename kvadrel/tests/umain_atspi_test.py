"""Kvadrel as a screen reader meets it: the real program on a virtual display, dates set from the
keyboard, every cell and reading line read back over the accessibility bus; then the lines of the
square opened by Ctrl+L, a row of their table read, a second date typed and the line it picks out
read back. The author's link, where no program opens mail, says so in an alert.

    scripts/atspi-run /usr/bin/python3 kvadrel/tests/umain_atspi_test.py build/test/kvadrel/kvadrel
"""

import os
import shutil
import subprocess
import sys
import tempfile

import atspi_client as at
from atspi_client import Atspi

TITLE = "Магический квадрат Пифагора"
MONTHS = ["Января", "Февраля", "Марта", "Апреля", "Мая", "Июня", "Июля", "Августа", "Сентября",
          "Октября", "Ноября", "Декабря"]

# The beginning of each reading, by cell and content, as the readings are written.
READING_STARTS = {
    (1, ""): "",
    (1, "11"): "Характер, близкий к эгоистическому.",
    (1, "111"): "Золотая середина\". Характер спокойный,",
    (2, ""): "Открыт канал для интенсивного набора биоэнергетики.",
    (2, "2"): "Обычные в биоэнергетическом отношении люди.",
    (2, "22222"): "Знак экстрасенса.",
    (4, ""): "Отсутствие четверок свидетельствует о болезненност человека.",
    (4, "4"): "Здоровье среднее, необходимо закалять организм;",
    (4, "4444"): "Люди с очень крепким здоровьем.",
    (5, ""): "Канал связи с космосом закрыт.",
    (5, "55"): "Сильно развита интуиция.",
    (6, ""): "Этим людям необходим физический труд,",
    (6, "66"): "Люди очень заземлены,",
    (7, ""): "Эти люди родились для того чтобы",
    (7, "777"): "Эти люди, как правило, приходят на Землю ненадолго.",
    (8, "8"): "Натуры ответственные, добросовестные, точные.",
    (8, "88"): "У этих людей развитое чувство долга,",
    (9, ""): "Умственные способности крайне ограничены.",
    (9, "99"): "Эти люди умны от рождения.",
}

# Dates and the contents of cells 1 to 9 ("" for an empty cell).
DATES = [
    ("cell 1 empty", 20, 2, 2000, ["", "22222", "", "", "", "66", "", "88", ""]),
    ("tens of the day subtracted", 15, 7, 1985, ["111", "", "33", "4", "55", "66", "777", "8", "99"]),
    ("first of January 2000", 1, 1, 2000, ["11", "2", "", "4444", "", "", "", "88", ""]),
]

# How a screen reader hears a cell's contents: in words a listener can count.
SPOKEN = {
    "": "пусто", "11": "две единицы", "111": "три единицы", "2": "одна двойка",
    "22222": "пять двоек", "33": "две тройки", "4": "одна четвёрка", "4444": "четыре четвёрки",
    "55": "две пятёрки", "66": "две шестёрки", "777": "три семёрки", "8": "одна восьмёрка",
    "88": "две восьмёрки", "99": "две девятки",
}

failures = []

# What the author's link says where no program opens a mail address.
NO_MAIL_PROGRAM = ("Не удалось открыть почтовую программу. Адрес для письма:\n\n"
                   "author@kvadrel.example.org\n\nЕго можно выделить и скопировать.")


def without_a_mail_program():
    """Puts first on the program's PATH an xdg-open that finds no program for any address, as on
    a desktop without a mail program; returns its folder, to be removed afterwards."""
    folder = tempfile.mkdtemp()
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w", encoding="utf-8") as script:
        script.write("#!/bin/sh\nexit 3\n")
    os.chmod(opener, 0o755)
    os.environ["PATH"] = folder + os.pathsep + os.environ["PATH"]
    return folder


def check(actual, expected, what):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def cell_name(k, content):
    return f"Ячейка {k}: {SPOKEN[content]}"


def cells(program):
    """The nine cell panels in the order of their numbers."""
    def nine():
        found = program.find_all("label", prefix="Ячейка ")
        return sorted(found, key=at.name) if len(found) == 9 else None

    return at.wait_until(nine, "the nine cells")


def pane_lines(program):
    return at.text(program.find("text", "Толкование")).split("\n")


def wait_for_square(program, contents, what):
    """Waits until the nine cells show `contents`, then checks the eight lines of the pane."""
    expected_names = [cell_name(k, c) for k, c in enumerate(contents, start=1)]
    try:
        at.wait_until(lambda: [at.name(c) for c in cells(program)] == expected_names,
                      f"the cells of {what}")
    except at.WaitTimeout as error:
        failures.append(f"{error}; they read {[at.name(c) for c in cells(program)]}")
        return
    lines = pane_lines(program)
    check(len(lines), 8, f"number of pane lines for {what}")
    for line, k in zip(lines, [1, 2, 4, 5, 6, 7, 8, 9]):
        start = READING_STARTS[(k, contents[k - 1])]
        if not line.startswith(start) or (start == "") != (line == ""):
            failures.append(f"{what}: the line of cell {k} is {line[:60]!r}, expected {start!r}")


def set_date_from_keyboard(program, day, month, year):
    """Focus the day box, Home and Down to the day, Tab to the month, the same, Tab to the year,
    type it, Enter."""
    at.focus(program.find("combo box", described="День"))
    at.keys("Home", *["Down"] * (day - 1), "Tab", "Home", *["Down"] * (month - 1), "Tab")
    year_field = program.find("spin button", "Год")
    at.wait_until(lambda: at.is_focused(year_field), "the focus on the year")
    at.keys("ctrl+a")
    at.type_text(str(year))
    at.wait_until(lambda: at.text(year_field) == str(year), f"the year {year} typed")
    day_box = program.find("combo box", described="День")
    month_box = program.find("combo box", described="Месяц")
    check((at.name(day_box), at.name(month_box)), (str(day), MONTHS[month - 1]), "the date boxes")
    at.keys("Return")


def table_row(table, row):
    """The names of the cells of one row of a table, as a screen reader walks it."""
    interface = table.get_table_iface()
    columns = Atspi.Table.get_n_columns(interface)
    return [at.name(Atspi.Table.get_accessible_at(interface, row, column))
            for column in range(columns)]


def give_keyboard(title):
    """Hands the keyboard to the window with this caption, as a window manager would when it is
    shown or when a box over it closes; none runs on the virtual display."""
    found = at.wait_until(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
        capture_output=True, text=True, timeout=at.DEFAULT_TIMEOUT).stdout.split(),
        f"the window {title}")
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True,
                   timeout=at.DEFAULT_TIMEOUT)


def check_lines(program):
    """Ctrl+L on 15 July 1985: the view opens with the keyboard in its table of lines; a second
    date, 20 February 2000, typed into it picks out the lines 3 or more digits apart."""
    focus = at.EventLog("object:state-changed:focused")
    at.keys("ctrl+l")
    program.find("frame", "Линии квадрата")
    give_keyboard("Линии квадрата")
    # The table names the first date; each row names its line once, its cells in words.
    lines = program.find("table", "Линии первой даты 15.07.1985, их сила и значение")
    at.wait_until(lambda: table_row(lines, 0)[:3] == ["Цель (строка 1-4-7)",
                                                      "три единицы, одна четвёрка, три семёрки",
                                                      "сила 7, сильная"],
                  "the first line of 15.07.1985")
    row = table_row(lines, 0)
    check(row[3].startswith("Очень целеустремлённые люди."), True,
          f"the reading of цель in {row}")
    check(table_row(lines, 1)[:3], ["Семья (строка 2-5-8)", "пусто, две пятёрки, одна восьмёрка",
                                    "сила 3, слабая"],
          "the second line")
    # The hidden row headers offer no row numbers; the first date is heard once, as the date
    # labelled by its caption.
    for table in (lines, program.find("table", prefix="Сравнение линий")):
        headers = [at.name(node) for node in at.descendants(table)
                   if at.role(node) == "row header"]
        check([header for header in headers if header], [], "the names of the row headers")
    date = program.find("label", "15.07.1985")
    check([at.name(label) for label in at.relation_targets(date, at.Atspi.RelationType.LABELLED_BY)],
          ["первая дата"], "the label of the first date")
    check(program.find_all("label", prefix="Первая дата"), [],
          "no second label naming the first date")
    # How the square was counted, where flat review reads it.
    program.find("label", prefix="15.07.1985. Рабочие числа: 36, 9, 34, 7, 70, 16; цифры квадрата: "
                                 "150719853693477016.\n\nТретье рабочее число здесь")
    try:
        at.wait_until(lambda: any(detail == 1 and source == "Цель (строка 1-4-7)"
                                  for _, source, detail in focus.events),
                      "the focus on the first line")
    except at.WaitTimeout as error:
        failures.append(f"{error}; focus went to {focus.events}")

    # The second date's day box is named by its day: no label names it.
    second_day = program.find("combo box", described="День второй даты")
    check(at.name(second_day), "1", "the name of the second day box")
    check(at.relation_targets(second_day, at.Atspi.RelationType.LABELLED_BY), [],
          "the labels of the second day box")
    at.focus(second_day)
    at.keys("Home", *["Down"] * 19, "Tab", "Home", "Down", "Tab")
    year_field = program.find("spin button", "Год второй даты")
    at.wait_until(lambda: at.is_focused(year_field), "the focus on the second year")
    at.keys("ctrl+a")
    at.type_text("2000")
    at.wait_until(lambda: at.text(year_field) == "2000", "the second year typed")
    focus.clear()
    at.keys("Return")
    compared = program.find("table", prefix="Сравнение линий")
    try:
        at.wait_until(lambda: table_row(compared, 4) == [
            "Работа", "первая дата, сила 5, сильная: одна четвёрка, две пятёрки, две шестёрки",
            "вторая дата, сила 2, слабая: пусто, пусто, две шестёрки", "разница 3, заметная"],
            "работа picked out")
    except at.WaitTimeout as error:
        failures.append(f"{error}; it reads {table_row(compared, 4)}")
    check(table_row(compared, 3), ["Самооценка",
                                   "первая дата, сила 5, слабая: три единицы, пусто, две тройки",
                                   "вторая дата, сила 5, слабая: пусто, пять двоек, пусто",
                                   "разница 0"],
          "самооценка, alike")
    # The summary is in the table's name, which a screen reader says before the cell it lands on.
    check(at.name(compared).startswith(
        "Сравнение линий. Вторая дата 20.02.2000. Заметные различия: цель, семья,"),
        True, f"the summary {at.name(compared)!r}")
    try:
        at.wait_until(lambda: any(detail == 1 and source == "разница 7, заметная"
                                  for _, source, detail in focus.events),
                      "the focus on the first line picked out")
    except at.WaitTimeout as error:
        failures.append(f"{error}; focus went to {focus.events}")
    # Tab leaves the table: none of its cells is focused any more.
    at.keys("Tab")
    at.wait_until(lambda: at.is_focused(program.find("text", "Что значат различия")),
                  "the focus on the notes")
    interface = compared.get_table_iface()
    still = [at.name(Atspi.Table.get_accessible_at(interface, row, column))
             for row in range(8) for column in range(4)
             if at.is_focused(Atspi.Table.get_accessible_at(interface, row, column))]
    check(still, [], "cells focused after the focus left the table")
    notes = at.text(program.find("text", "Что значат различия")).split("\n")
    check(notes[1].startswith("Цель: Тот, кто родился 15.07.1985, идёт к цели заметно упорнее, "
                              "чем тот, кто родился 20.02.2000"), True,
          f"the sentence on цель in {notes[:2]}")
    check("не предсказание" in notes[-1], True, f"the last note {notes[-1]!r}")
    focus.close()


def main(binary):
    names = at.EventLog("object:property-change:accessible-name")
    with at.Program([binary]) as program:
        program.find("frame", TITLE)  # the window: a frame named by its caption

        # The date boxes are named by their current item; their own names come as descriptions.
        # No label names the day box: Orca would read the label in place of the day.
        day_box = program.find("combo box", described="День")
        month_box = program.find("combo box", described="Месяц")
        check((at.name(day_box), at.name(month_box)), ("1", "Января"), "the date boxes at start")
        labels = at.relation_targets(day_box, at.Atspi.RelationType.LABELLED_BY)
        check(labels, [], "the labels of the day box")
        check([at.name(c) for c in cells(program)], [cell_name(k, "") for k in range(1, 10)],
              "the cells before any computation")

        # Enter in the day box right after start computes 1 January 2000.
        at.focus(day_box)
        names.clear()
        at.keys("Return")
        wait_for_square(program, DATES[2][4], "Enter right after start")
        for k, content in [(1, "11"), (2, "2"), (4, "4444"), (8, "88")]:
            try:
                at.wait_until(lambda: any(e[1] == cell_name(k, content) for e in names.events),
                              f"the change of cell {k} announced")
            except at.WaitTimeout as error:
                failures.append(str(error))
        cell_4 = program.find("label", prefix="Ячейка 4:")
        check(at.description(cell_4).startswith("Ячейка 4 здоровье."), True,
              "the description of cell 4")

        for what, day, month, year, contents in DATES:
            set_date_from_keyboard(program, day, month, year)
            wait_for_square(program, contents, f"{what} ({day}.{month}.{year})")

        # An impossible date: the box is an alert with its text; closing it changes nothing.
        before = [at.name(c) for c in cells(program)]
        set_date_from_keyboard(program, 31, 4, 2000)
        alert = program.find("alert")
        texts = [at.name(node) for node in at.descendants(alert) if at.role(node) == "label"]
        check("Такой даты не бывает" in texts, True, f"the text of the alert among {texts}")
        check(at.name(alert), TITLE, "the caption of the alert")
        at.keys("Return")
        at.wait_until(lambda: not program.find_all("alert"), "the alert to close")
        check([at.name(c) for c in cells(program)], before, "the cells after the impossible date")

        give_keyboard(TITLE)

        # The author's link, where no program opens a mail address: an alert says so, its text
        # (with the address) reached by the keyboard for copying; Enter closes it.
        author = program.find("link", "Написать автору")
        at.focus(author)
        at.keys("Return")
        alert = program.find("alert")
        labels = [node for node in at.descendants(alert) if at.role(node) == "label"]
        texts = [at.name(node) for node in labels]
        check(NO_MAIL_PROGRAM in texts, True, f"the text of the link's alert among {texts}")
        check(at.name(alert), TITLE, "the caption of the link's alert")
        if NO_MAIL_PROGRAM in texts:
            text = labels[texts.index(NO_MAIL_PROGRAM)]
            check(at.has_state(text, at.Atspi.StateType.FOCUSABLE), True,
                  "the alert's text reached by the keyboard")
        at.keys("Return")
        at.wait_until(lambda: not program.find_all("alert"), "the link's alert to close")

        give_keyboard(TITLE)
        set_date_from_keyboard(program, 15, 7, 1985)
        wait_for_square(program, DATES[1][4], "15.7.1985 before the lines")
        check_lines(program)
    names.close()


if __name__ == "__main__":
    opener_folder = without_a_mail_program()
    try:
        main(sys.argv[1])
    except AssertionError as error:  # a wait that timed out, or the program ended early
        failures.append(str(error))
    finally:
        shutil.rmtree(opener_folder)
    for failure in failures:
        print("FAILED:", failure)
    print("Kvadrel over the accessibility bus:", "failed" if failures else "passed")
    sys.exit(1 if failures else 0)
