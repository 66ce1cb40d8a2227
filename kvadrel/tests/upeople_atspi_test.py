"""Kvadrel's «Люди» as a screen reader meets it: the real program on a virtual display, in a data
folder of its own. Two dates kept from the main window by Ctrl+D under names typed in Cyrillic,
each addition announced once; the rows of the list read back with their dates as the arrows move
through them; the order changed from its box, which keeps the keyboard and is named with its
item; a person opened, removed and put back with Ctrl+Z, each announced once, with the file on
disk following; then the program closed and started again, and the list read back as it was.

    scripts/atspi-run /usr/bin/python3 kvadrel/tests/upeople_atspi_test.py build/test/kvadrel/kvadrel
"""

import json
import os
import shutil
import sys
import tempfile

import atspi_client as at
from atspi_client import Atspi
from umain_atspi_test import (DATES, TITLE, check, failures, give_keyboard, set_date_from_keyboard,
                              table_row, wait_for_square)

PEOPLE = "Люди"
ANNA = "Анна Иванова"
BORIS = "Борис"


def people_file():
    return os.path.join(os.environ["XDG_DATA_HOME"], "kvadrel", "people.json")


def on_disk():
    """The people of the list's file as (name, birth, note), sorted; checks that it is whole."""
    with open(people_file(), encoding="utf-8") as file:
        kept = json.load(file)
    check((kept.get("format"), kept.get("version")), ("kvadrel-people", 1), "the file's format")
    return sorted((item["name"], item["birth"], item["note"]) for item in kept["items"])


def rows(table):
    interface = table.get_table_iface()
    return [table_row(table, row) for row in range(Atspi.Table.get_n_rows(interface))]


def wait_for_rows(program, expected, what):
    """Waits until the list, named by its count, shows these rows (name, date, note)."""
    name = f"Люди: {len(expected)} в списке"
    try:
        return at.wait_until(lambda: rows(program.find("table", name)) == expected and
                             program.find("table", name), what)
    except at.WaitTimeout as error:
        tables = program.find_all("table", prefix="Люди")
        failures.append(f"{error}; the list reads {[(at.name(t), rows(t)) for t in tables]}")
        return None


def expect_announced(announced, text, what):
    """The text announced once since the log was cleared."""
    try:
        announced.wait_for(text, what)
    except at.WaitTimeout as error:
        failures.append(f"{error}; announced {announced.texts}")
        return
    at.pump_events()
    count = announced.texts.count(text)
    if count != 1:
        failures.append(f"{what}: announced {count} times: {announced.texts}")


def expect_focus_on(focus, source, what):
    """A cell or control of this name gained the focus since the log was cleared."""
    try:
        at.wait_until(lambda: any(detail == 1 and name == source for _, name, detail in
                                  focus.events), what)
    except at.WaitTimeout as error:
        failures.append(f"{error}; focus went to {[e[1] for e in focus.events if e[2] == 1]}")


def remember(program, announced, day, month, year, name, date):
    """Ctrl+D in the main window on this date: the people window with the keyboard in the edit,
    which a screen reader calls by the row it stands in, date and all; the name typed, Enter."""
    give_keyboard(TITLE)
    set_date_from_keyboard(program, day, month, year)
    at.keys("ctrl+d")
    program.find("frame", PEOPLE)
    give_keyboard(PEOPLE)
    edit = program.find("text", f"Имя того, кто родился {date}")
    at.wait_until(lambda: at.is_focused(edit), f"the focus on the name for {date}")
    check([at.name(label) for label in at.relation_targets(edit, Atspi.RelationType.LABELLED_BY)],
          [f"Запомнить дату {date} под именем"], f"the label of the name for {date}")
    at.type_text(name)
    at.wait_until(lambda: at.text(edit) == name, f"{name} typed")
    announced.clear()
    at.keys("Return")
    expect_announced(announced, f"Добавлено в список: {name}, {date}", f"{name} added")


def first_run(binary):
    announced = at.Announcements()
    focus = at.EventLog("object:state-changed:focused")
    with at.Program([binary]) as program:
        program.find("frame", TITLE)
        remember(program, announced, 15, 7, 1985, ANNA, "15.07.1985")
        wait_for_rows(program, [[ANNA, "15.07.1985", ""]], "the first person in the list")
        check(on_disk(), [(ANNA, "1985-07-15", "")], "the file after the first addition")
        remember(program, announced, 20, 2, 2000, BORIS, "20.02.2000")
        table = wait_for_rows(program, [[ANNA, "15.07.1985", ""], [BORIS, "20.02.2000", ""]],
                              "both, by name")
        if table is None:
            return
        # The keyboard is on the one just kept; the arrows go through the rows.
        cell = Atspi.Table.get_accessible_at(table.get_table_iface(), 1, 0)
        at.wait_until(lambda: at.is_focused(cell), "the focus on Борис, just kept")
        focus.clear()
        at.keys("Up")
        expect_focus_on(focus, ANNA, "Up to Анна")
        focus.clear()
        at.keys("Down")
        expect_focus_on(focus, BORIS, "Down to Борис")

        # The order's box is named with the order it shows, not by the label beside it; choosing
        # another order keeps the keyboard there, and the new first row is announced.
        at.keys("Tab")
        order = program.find("combo box", "Порядок списка: по имени")
        at.wait_until(lambda: at.is_focused(order), "the focus on the order")
        check(at.relation_targets(order, Atspi.RelationType.LABELLED_BY), [],
              "the labels of the order box")
        focus.clear()
        announced.clear()
        at.keys("Down")
        expect_announced(announced, "Список упорядочен по дате рождения, первая строка — "
                                    f"«{ANNA}, 15.07.1985».", "the order by date")
        order = program.find("combo box", "Порядок списка: по дате рождения")
        check(at.is_focused(order), True, "the order box keeps the keyboard")
        check([name for _, name, detail in focus.events if detail == 1], [],
              "what gained the focus while the order changed")
        compare = program.find("combo box", prefix="С кем сравнить: ")
        check(at.relation_targets(compare, Atspi.RelationType.LABELLED_BY), [],
              "the labels of the box of whom to compare with")

        # Back in the list, on Борис still; Up to Анна, Enter opens her square in the main window.
        focus.clear()
        at.keys("shift+Tab")
        expect_focus_on(focus, BORIS, "Shift+Tab back to Борис")
        at.keys("Up")
        announced.clear()
        at.keys("Return")
        expect_announced(announced, f"Открыт квадрат: {ANNA}, 15.07.1985", "Анна opened")
        wait_for_square(program, DATES[1][4], "Анна's date opened")

        # Delete removes Анна, and the keyboard goes to the row that takes her place, whose cell
        # is named by the whole row: a screen reader reads only the cell of a row of the number it
        # read last. Ctrl+Z puts her back. The file follows each change.
        announced.clear()
        focus.clear()
        at.keys("Delete")
        expect_announced(announced, f"Удалено из списка: {ANNA}, 15.07.1985. "
                                    "Вернуть: «Отменить», Ctrl+Z.", "Анна removed")
        wait_for_rows(program, [[f"{BORIS}, 20.02.2000", "20.02.2000", ""]], "Борис alone")
        expect_focus_on(focus, f"{BORIS}, 20.02.2000", "the focus on Борис after the removal")
        check(on_disk(), [(BORIS, "2000-02-20", "")], "the file after the removal")
        undo = program.find("push button", "Отменить удаление")
        check(at.has_state(undo, Atspi.StateType.SENSITIVE), True, "«Отменить» enabled")
        announced.clear()
        focus.clear()
        at.keys("ctrl+z")
        expect_announced(announced, f"Возвращено в список: {ANNA}, 15.07.1985", "Анна put back")
        wait_for_rows(program, [[f"{ANNA}, 15.07.1985", "15.07.1985", ""],
                                [BORIS, "20.02.2000", ""]], "both again, by date")
        expect_focus_on(focus, f"{ANNA}, 15.07.1985", "the focus on Анна put back")
        check(on_disk(), [(ANNA, "1985-07-15", ""), (BORIS, "2000-02-20", "")],
              "the file after «Отменить»")
        # Moving on, the cells are named by themselves again.
        focus.clear()
        at.keys("Down")
        expect_focus_on(focus, BORIS, "Down to Борис after «Отменить»")
        wait_for_rows(program, [[ANNA, "15.07.1985", ""], [BORIS, "20.02.2000", ""]],
                      "the cells by themselves")

        # Closed as a window manager closes it.
        program.close_window(TITLE)
        program.wait_ended()
    announced.close()
    focus.close()


def second_run(binary):
    """Started again: Ctrl+Shift+D shows the list the first run left, the keyboard on its first
    row."""
    with at.Program([binary]) as program:
        program.find("frame", TITLE)
        at.keys("ctrl+shift+d")
        program.find("frame", PEOPLE)
        give_keyboard(PEOPLE)
        table = wait_for_rows(program, [[ANNA, "15.07.1985", ""], [BORIS, "20.02.2000", ""]],
                              "the list read back after a restart")
        if table is not None:
            cell = Atspi.Table.get_accessible_at(table.get_table_iface(), 0, 0)
            at.wait_until(lambda: at.is_focused(cell), "the focus on the first row")


def main(binary):
    data = tempfile.mkdtemp()
    os.environ["XDG_DATA_HOME"] = data  # never the user's own list
    try:
        first_run(binary)
        if not failures:
            second_run(binary)
    finally:
        shutil.rmtree(data)


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except AssertionError as error:  # a wait that timed out, or the program ended early
        failures.append(str(error))
    for failure in failures:
        print("FAILED:", failure)
    print("Kvadrel's people over the accessibility bus:", "failed" if failures else "passed")
    sys.exit(1 if failures else 0)
