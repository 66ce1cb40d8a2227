"""Kvadrel's «Люди» heard through the Orca screen reader: one keyboard session that keeps two
dates from the main window by Ctrl+D under names typed in Cyrillic, walks the list, changes its
order, opens a person, removes her and puts her back with Ctrl+Z. Each addition, the new order,
the opened square, the removal and its undoing is spoken once when it happens; the edit of the
name is heard with the date it keeps; each row is heard with its name once and its date; the
window's title and the list's name are never said twice for one key.

    scripts/atspi-run /usr/bin/python3 kvadrel/tests/upeople_orca_test.py build/test/kvadrel/kvadrel
"""

import sys

import atspi_client as at
import orca_client
from umain_atspi_test import TITLE, give_keyboard

ANNA = "Анна Иванова"
BORIS = "Борис"


def said_exactly(session, pressed, heard, utterance, times=1):
    """This utterance (the whole of it, as a row's cell is said) heard so many times."""
    count = sum(said.strip() == utterance for said in heard)
    if count != times:
        session.failures.append(f"{pressed}: {utterance!r} said {count} times, not {times}: {heard}")


def row_heard(session, pressed, heard, name, date, whole=False):
    """A row is heard with its name once and its date once: as its cells, the name first, or, where
    the keyboard comes back to a row of the number Orca read last, as the one cell it reads then,
    named by the whole row."""
    if whole:
        said_exactly(session, pressed, heard, f"{name}, {date}.")
        said_exactly(session, pressed, heard, date + ".", times=0)
        return
    said_exactly(session, pressed, heard, name + ".")
    said_exactly(session, pressed, heard, date + ".")
    names = [i for i, said in enumerate(heard) if said.strip() == name + "."]
    dates = [i for i, said in enumerate(heard) if said.strip() == date + "."]
    if names and dates and dates[0] < names[0]:
        session.failures.append(f"{pressed}: the date before the name: {heard}")


def nothing_of_the_list(session, pressed, heard):
    """The keyboard stayed away from the list: nothing of it is said."""
    if any("таблица" in said or "в списке." in said for said in heard):
        session.failures.append(f"{pressed}: the list was heard: {heard}")


def remember(session, orca, pressed, name, date, count):
    """Ctrl+D in the main window: the people window, the edit heard with the date it keeps, the
    name typed, Enter: the addition said once, then the list and the new row."""
    session.step(pressed, keys=["ctrl+d"],
                 expect=["Люди frame", f"Запомнить дату {date} под именем"],
                 once=["Люди frame", f"Запомнить дату {date} под именем"])
    session.step(f"types «{name}»", text=name)
    heard = session.step("Enter", keys=["Return"],
                         expect=[f"Люди: {count} в списке"],
                         once=[f"Добавлено в список: {name}, {date}.", f"Люди: {count} в списке"])
    row_heard(session, "Enter", heard, name, date)


def main(binary):
    with orca_client.Orca() as orca, at.Program([binary]) as program:
        session = orca_client.Session(orca)
        orca.wait_heard(TITLE, "1 combo box", "День")
        # 15 July 1985: the day and the month with the arrows, the year typed.
        session.step("Down ×14", keys=["Down"] * 14, expect=["notification 15"])
        session.step("Tab", keys=["Tab"], expect=["Месяц"])
        session.step("Down ×6", keys=["Down"] * 6, expect=["notification Июля"])
        session.step("Tab", keys=["Tab"], expect=["Год 2000"])
        session.step("Ctrl+A, types 1985", keys=["ctrl+a"], text="1985", expect=["5"])
        remember(session, orca, "Ctrl+D", ANNA, "15.07.1985", 1)

        # Back in the main window, where the keyboard was: the year 2000, Ctrl+D again.
        mark = orca.mark()
        give_keyboard(TITLE)
        session.record("the main window given the keyboard", mark, expect=[TITLE])
        session.step("Ctrl+A, types 2000", keys=["ctrl+a"], text="2000", expect=["0"])
        remember(session, orca, "Ctrl+D again", BORIS, "15.07.2000", 2)

        # The arrows walk the rows, each heard with its date.
        heard = session.step("Up", keys=["Up"], expect=[ANNA, "15.07.1985"])
        row_heard(session, "Up", heard, ANNA, "15.07.1985")
        heard = session.step("Down", keys=["Down"], expect=[BORIS, "15.07.2000"])
        row_heard(session, "Down", heard, BORIS, "15.07.2000")

        # The order's box is heard with the order it shows; Down orders by date, which is said,
        # while the keyboard stays on the box.
        session.step("Tab, to the order", keys=["Tab"],
                     expect=["Порядок списка: по имени combo box"])
        heard = session.step("Down", keys=["Down"],
                             once=["Список упорядочен по дате рождения, первая строка — "
                                   f"«{ANNA}, 15.07.1985»."])
        nothing_of_the_list(session, "Down on the order", heard)
        session.step("Tab, to «Открыть квадрат»", keys=["Tab"], expect=["Открыть квадрат"])
        session.step("Tab, to whom to compare with", keys=["Tab"],
                     expect=[f"С кем сравнить: {ANNA}, 15.07.1985 combo box"])

        # Back in the list, on Борис still; Up to Анна, Enter opens her square.
        heard = session.step("Shift+Tab ×3, back to the list", keys=["shift+Tab"] * 3,
                             expect=["Люди: 2 в списке", BORIS, "15.07.2000"],
                             once=["Люди: 2 в списке"])
        row_heard(session, "Shift+Tab ×3", heard, BORIS, "15.07.2000")
        session.step("Up", keys=["Up"], expect=[ANNA, "15.07.1985"])
        heard = session.step("Enter: open", keys=["Return"],
                             once=["Ячейка 1: три единицы, Ячейка 2: пусто",
                                   f"Открыт квадрат: {ANNA}, 15.07.1985."])
        nothing_of_the_list(session, "Enter: open", heard)

        # Delete removes her, saying how to put her back; the keyboard is on Борис, who now has
        # her row, and is heard with his date. Ctrl+Z puts her back in that row.
        heard = session.step("Delete", keys=["Delete"],
                             expect=[f"{BORIS}, 15.07.2000"],
                             once=[f"Удалено из списка: {ANNA}, 15.07.1985. Вернуть: «Отменить», "
                                   "Ctrl+Z."])
        row_heard(session, "Delete", heard, BORIS, "15.07.2000", whole=True)
        heard = session.step("Ctrl+Z", keys=["ctrl+z"],
                             expect=[f"{ANNA}, 15.07.1985"],
                             once=[f"Возвращено в список: {ANNA}, 15.07.1985."])
        row_heard(session, "Ctrl+Z", heard, ANNA, "15.07.1985", whole=True)
        # Moving on, each row is heard by its cells again.
        heard = session.step("Down", keys=["Down"], expect=[BORIS, "15.07.2000"])
        row_heard(session, "Down after Ctrl+Z", heard, BORIS, "15.07.2000")
        heard = session.step("Up", keys=["Up"], expect=[ANNA, "15.07.1985"])
        row_heard(session, "Up after Ctrl+Z", heard, ANNA, "15.07.1985")

        # No window's title said twice for one key.
        for pressed, heard in session.transcript:
            for title in (TITLE + " frame", "Люди frame"):
                count = sum(title in said for said in heard)
                if count > 1:
                    session.failures.append(f"{pressed}: {title!r} said {count} times: {heard}")
        return session.finish("Kvadrel's people")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
