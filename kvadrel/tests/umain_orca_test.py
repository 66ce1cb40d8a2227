"""Kvadrel heard through the Orca screen reader: one keyboard session that picks a date with the
arrows, computes the square with Enter, opens the lines window and a cell's reading, checking that
each new value of a date box, the square and the reading are spoken once when they appear; then
the author's link, which says that no program opens mail here.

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
        session.step("Enter", keys=["Return"],
                     once=["Ячейка 1: 11, Ячейка 2: 22, Ячейка 3: 3, Ячейка 4: 44, Ячейка 5: пусто, "
                           "Ячейка 6: пусто, Ячейка 7: 7777, Ячейка 8: пусто, Ячейка 9: пусто. "
                           "Характер, близкий к эгоистическому."])
        session.step("Ctrl+L", keys=["ctrl+l"], once=["Линии квадрата", "Цель (строка 1-4-7)"])
        session.step("Tab", keys=["Tab"])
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
