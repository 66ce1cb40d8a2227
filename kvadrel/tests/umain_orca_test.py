"""Kvadrel heard through the Orca screen reader: one keyboard session that picks a date with the
arrows, computes the square with Enter, opens the lines window, compares a second date there and
opens a cell's reading, checking that each new value of a date box, the square, the dates, the
comparison and the reading are spoken once when they appear, the cells in words a listener can
count; then the author's link, which says that no program opens mail here.

    scripts/atspi-run /usr/bin/python3 kvadrel/tests/umain_orca_test.py build/test/kvadrel/kvadrel
"""

import shutil
import sys

import atspi_client as at
import orca_client
from umain_atspi_test import without_a_mail_program


def main(binary):
    with orca_client.Orca() as orca, at.Program([binary]) as program:
        session = orca_client.Session(orca)
        orca.wait_heard("Магический квадрат Пифагора", "1 combo box", "День")

        session.step("Down", keys=["Down"], once=["notification 2"])
        session.step("Down", keys=["Down"], once=["notification 3"])
        session.step("Tab", keys=["Tab"], expect=["Месяц"])
        session.step("Down", keys=["Down"], once=["notification Февраля"])
        session.step("Tab", keys=["Tab"], expect=["Год 2000"])
        # The cells in words: espeak reads 7777 as a number, seven thousand and more.
        session.step("Enter", keys=["Return"],
                     once=["Ячейка 1: две единицы, Ячейка 2: две двойки, Ячейка 3: одна тройка, "
                           "Ячейка 4: две четвёрки, Ячейка 5: пусто, Ячейка 6: пусто, "
                           "Ячейка 7: четыре семёрки, Ячейка 8: пусто, Ячейка 9: пусто. "
                           "Характер, близкий к эгоистическому."])

        # The lines window opens with the keyboard in its table of lines, which names the date;
        # a row is heard with the line's name once and its cells in words.
        session.step("Ctrl+L", keys=["ctrl+l"],
                     expect=["Линии квадрата", "Линии первой даты 03.02.2000",
                             "Цель (строка 1-4-7)", "две единицы, две четвёрки, четыре семёрки",
                             "сила 8, сильная"],
                     once=["Линии первой даты 03.02.2000", "Цель (строка 1-4-7)"])
        for _ in range(3):
            session.step("Shift+Tab", keys=["shift+Tab"])
        # The second date's day box is heard by its day, not by the caption beside it.
        heard = session.step("Shift+Tab to the second day", keys=["shift+Tab"],
                             expect=["1 combo box", "День второй даты"])
        if any("вторая дата combo box" in utterance for utterance in heard):
            session.failures.append(f"the second day heard by its caption: {heard}")
        session.step("Down ×7", keys=["Down"] * 7, once=["notification 8"])
        # Enter compares 03.02.2000 with 08.01.2000: the summary, then the first line picked out
        # (семья, not the first row), each side saying which date it is.
        heard = session.step(
            "Enter: compare", keys=["Return"],
            expect=["Сравнение линий. Вторая дата 08.01.2000. Заметные различия: семья,", "Семья",
                    "первая дата, сила 2, слабая: две двойки, пусто, пусто",
                    "вторая дата, сила 6, средняя: пять двоек, пусто, одна восьмёрка",
                    "разница 4, заметная"],
            once=["Заметные различия", "первая дата, сила 2", "разница 4"])
        names = [utterance for utterance in heard if "Семья" in utterance]
        if len(names) != 1:
            session.failures.append(f"the line's name said {len(names)} times: {heard}")
        # Down goes on to the next line.
        session.step("Down", keys=["Down"],
                     expect=["Стабильность", "первая дата, сила 1, слабая: одна тройка, пусто, пусто",
                             "вторая дата, сила 0, слабая: пусто, пусто, пусто", "разница 1"],
                     once=["Стабильность", "разница 1"])
        session.step("Escape", keys=["Escape"])
        program.give_keyboard()  # no window manager hands it back from the closed window

        # A cell's reading, in a message box of its own.
        for _ in range(20):
            heard = session.step("Tab", keys=["Tab"])
            if any("Ячейка 1:" in utterance for utterance in heard):
                break
        else:
            session.failures.append("Tab never reached cell 1")
        session.step("Enter on cell 1", keys=["Return"],
                     expect=["Магический квадрат Пифагора"],
                     once=["Ячейка 1 целеустремленность, воля, упорство, эгоизм."])
        session.step("Enter on «OK»", keys=["Return"])
        program.give_keyboard()
        session.step("Tab", keys=["Tab"], expect=["Ячейка 2:"])

        # The author's link, where no program opens mail: the box says so with the address, and
        # Tab reaches its text, to copy the address.
        for _ in range(20):
            heard = session.step("Tab", keys=["Tab"])
            if any("Написать автору" in utterance for utterance in heard):
                break
        else:
            session.failures.append("Tab never reached the author's link")
        session.step("Enter on «Написать автору»", keys=["Return"],
                     once=["Не удалось открыть почтовую программу. Адрес для письма:"],
                     expect=["author@kvadrel.example.org", "Его можно выделить и скопировать."])
        session.step("Tab, to the box's text", keys=["Tab"], expect=["author@kvadrel.example.org"])
        session.step("Enter", keys=["Return"])
        program.give_keyboard()
        return session.finish("Kvadrel")


if __name__ == "__main__":
    opener_folder = without_a_mail_program()
    try:
        status = main(sys.argv[1])
    finally:
        shutil.rmtree(opener_folder)
    sys.exit(status)
