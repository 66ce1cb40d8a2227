"""Onomel heard through the Orca screen reader: one keyboard session through the name pages, the
name-number page, the perception page, the profile window, the whole-name window, the search
window and the about box
that closing the program shows, checking that each result is spoken once when it appears, that a
page change says the page and that the speech stays where the keyboard is. In the search window
the count is heard after every key of a typed word, and every change says the count it leads to;
a result heard with a patronymic says its whole name and its junction.

    scripts/atspi-run /usr/bin/python3 onomel/tests/Unit1_orca_test.py build/test/onomel/onomel
"""

import sys

import atspi_client as at
import orca_client


def said_with_title(session, pressed, heard, title):
    """A result announced inside a dialog is said alone, not after the dialog's title (and its
    labels), as Orca says a notification's ancestors."""
    for utterance in heard:
        if utterance.startswith(title + " "):
            session.failures.append(f"{pressed}: said after the window's title: {utterance!r}")


def profile(session):
    """The profile of Анна: the copy and the order are said, Down and Up choose the order, the
    row is heard again back in the table, and each comparison is said once, also after the stress
    dialog of its name, with nothing of the table said while the new name is typed."""
    session.step("Ctrl+C", keys=["ctrl+c"], once=["Профиль скопирован как таблица."])
    session.step("Tab, to the order", keys=["Tab"], expect=["Порядок: по шкалам"])
    session.step("Down", keys=["Down"], expect=["Порядок: по силе"],
                 once=["Таблица упорядочена по силе, первая строка — «"])
    session.step("Up", keys=["Up"], expect=["Порядок: по шкалам"],
                 once=["Таблица упорядочена по шкалам, первая строка — «Хороший - Плохой»."])
    session.step("Shift+Tab, back to the table", keys=["shift+Tab"],
                 expect=["Профиль имени Анна", "Хороший - Плохой", "1.684"])
    session.step("Tab twice, to the name to compare", keys=["Tab", "Tab"], expect=["Сравнить с"])
    session.step("types «мария»", text="мария")
    heard = session.step("Enter", keys=["Return"],
                         expect=["Профиль имени Анна и Мария", "Анна 1.684, Мария 2.106"],
                         once=["В звучании имени Анна слышится", "В звучании имени Мария слышится",
                               "Ни на одной шкале имена не звучат противоположно."])
    said_with_title(session, "Enter", heard, "Профиль имени: Анна и Мария")

    session.step("Tab twice, to the name compared", keys=["Tab", "Tab"], expect=["Сравнить с"])
    session.step("End, Shift+Home", keys=["End", "shift+Home"])
    heard = session.step("types «зарема» over it", text="зарема")
    if any("Хороший - Плохой" in utterance or "Профиль имени" in utterance for utterance in heard):
        session.failures.append(f"typing a name to compare moved the speech to the table: {heard}")
    session.step("Enter", keys=["Return"], expect=["Поставте ударение", "Буква з"])
    session.step("Tab three times, to «е»", keys=["Tab", "Tab", "Tab"], expect=["Буква е"])
    session.step("Space on «Буква е»", keys=["space"], expect=["зарЕма - ударение на Е."])
    heard = session.step("Enter on «Yes»", keys=["Return"],
                         expect=["Анна 1.684, Зарема"],
                         once=["В звучании имени Анна слышится", "В звучании имени Зарема слышится",
                               "Имена звучат противоположно"])
    said_length = sum(len(utterance) for utterance in heard)
    if said_length > 1000:
        session.failures.append(f"Enter on «Yes»: {said_length} characters said: {heard}")


def whole_name(session):
    """The whole name of Анна: Ctrl+O, the father's name typed and Enter, the results said once
    and the table heard; the other form of the patronymic chosen with the arrows and said; a
    surname, its stress asked, and the whole name said again."""
    session.step("Ctrl+O", keys=["ctrl+o"], expect=["Имя отца"])
    session.step("types «сергей»", text="сергей")
    session.step("Enter", keys=["Return"], expect=["Звучание имени Анна Сергеевна"],
                 once=["Анна Сергеевна. В звучании имени Анна Сергеевна слышится",
                       "Число полного имени: 11 (Анна — 5, Сергеевна — 6)."])
    session.step("Shift+Tab three times, to the patronymic", keys=["shift+Tab"] * 3,
                 expect=["Отчество: Сергеевна"])
    session.step("Left", keys=["Left"], expect=["Отчество: Сергеевич"],
                 once=["Анна Сергеевич. В звучании имени Анна Сергеевич слышится"])
    session.step("Right", keys=["Right"], expect=["Отчество: Сергеевна"],
                 once=["Анна Сергеевна. В звучании имени Анна Сергеевна слышится"])
    session.step("Tab, to the surname", keys=["Tab"], expect=["Фамилия"])
    session.step("types «иванова»", text="иванова")
    session.step("Enter", keys=["Return"], expect=["Поставте ударение", "Буква и"],
                 once=["На какую букву падает ударение в этой фамилии ?"])
    session.step("Tab four times, to «о»", keys=["Tab"] * 4, expect=["Буква о"])
    session.step("Space on «Буква о»", keys=["space"], expect=["иванОва - ударение на О."])
    session.step("Enter on «Yes»", keys=["Return"],
                 once=["Анна Сергеевна Иванова. В звучании имени Анна Сергеевна Иванова слышится",
                       "На стыке отчества и фамилии встречаются две гласные"])


def count_heard(session, program, pressed, mark, before=""):
    """Records what Orca said since the mark, which must hold the count the window shows, as a
    notification said once, after what came before it: the count of the search that ran, not
    the one before."""
    count = program.find("label", prefix="Найдено: ")
    shown = at.name(count)
    said = f"notification {before}{shown}."
    heard = session.record(pressed, mark, once=[said])
    notifications = [utterance for utterance in heard if utterance.startswith("notification")]
    if notifications and notifications[-1] != said:
        session.failures.append(f"{pressed}: the last count said is {notifications[-1]!r}, "
                                f"the window shows {shown!r}")
    return heard


def search_window(session, program):
    """The search window: a word typed key by key, an origin ticked, a scale picked, the boxes
    heard on the way back, «Сбросить», a patronymic typed and the clean junctions kept, and a
    result heard with the patronymic opened."""
    orca = session.orca
    edit = program.find("text", "Значение")
    typed = ""
    for letter in "любим":
        typed += letter
        mark = orca.mark()
        at.type_text(letter)
        at.wait_until(lambda: at.text(edit) == typed, f"«{typed}» typed")
        count_heard(session, program, f"types «{letter}» («{typed}»)", mark)

    session.step("Tab", keys=["Tab"], expect=["Происхождение"])
    session.step("types «гр» in the origins", text="гр", expect=["греческое, имён: 279"])
    mark = orca.mark()
    at.keys("space")
    heard = count_heard(session, program, "Space on «греческое»", mark)
    if not any("отмечено" in utterance for utterance in heard):
        session.failures.append(f"Space on «греческое»: the tick not heard: {heard}")
    try:
        program.find("label", "Происхождение: греческое")  # beside the count, what is ticked
    except at.WaitTimeout as error:
        session.failures.append(f"Space on «греческое»: {error}")
    mark = orca.mark()
    at.keys("space")
    count_heard(session, program, "Space on «греческое» again", mark)

    session.step("Tab", keys=["Tab"], expect=["Шкала 1: (шкала не выбрана)"])
    session.step("Down", keys=["Down"], once=["Хороший - Плохой. Найдено: 12."])
    session.step("Tab", keys=["Tab"], expect=["Полюс шкалы 1: Хороший"])
    session.step("Tab", keys=["Tab"], expect=["Шкала 2: (шкала не выбрана)"])
    # Back to a box: its name and what it holds.
    session.step("Shift+Tab", keys=["shift+Tab"], expect=["Полюс шкалы 1: Хороший"])
    session.step("Shift+Tab", keys=["shift+Tab"], expect=["Шкала 1: Хороший - Плохой"])
    session.step("Tab three times", keys=["Tab", "Tab", "Tab"], expect=["Шкала 3"])
    heard = session.step("Tab, to the list group", keys=["Tab"], expect=["Все", "выбрано"])
    if any("Женские" in utterance for utterance in heard):
        session.failures.append(f"Tab reached an unchecked list button: {heard}")
    session.step("Tab", keys=["Tab"], expect=["Отчество"])
    session.step("Tab", keys=["Tab"], expect=["Сбросить"])
    mark = orca.mark()
    at.keys("space")
    count_heard(session, program, "Space on «Сбросить»", mark, before="Условия сброшены. ")

    # A patronymic: its forms said once, when they appear, with the count; the option that keeps
    # the clean junctions says its count; each result is heard by its whole name, then how the
    # two words meet.
    session.step("Shift+Tab, to the patronymic", keys=["shift+Tab"], expect=["Отчество"])
    edit = program.find("text", "Отчество")
    mark = orca.mark()
    at.type_text("андреевна")
    at.wait_until(lambda: at.text(edit) == "андреевна", "«андреевна» typed")
    count_heard(session, program, "types «андреевна»", mark,
                before="Андреевна (ж.), Андреевич (м.). ")
    session.step("Tab, to the option", keys=["Tab"], expect=["без столкновений на стыке"])
    mark = orca.mark()
    at.keys("space")
    count_heard(session, program, "Space on «без столкновений на стыке»", mark)
    mark = orca.mark()
    at.keys("space")
    count_heard(session, program, "Space on «без столкновений на стыке» again", mark)
    session.step("Tab", keys=["Tab"], expect=["Сбросить"])
    results = program.find("list", "Найденные имена")
    first = at.name(results.get_child_at_index(0))
    if not first.endswith(" Андреевна"):
        session.failures.append(f"the first result is named {first!r}, not by its whole name")
    session.step("Tab", keys=["Tab"],
                 expect=["Найденные имена", first, "На стыке имени и отчества"])
    session.step("Enter", keys=["Return"], once=[f"Значение имени: {first.split()[0]}."])


def main(binary):
    with orca_client.Orca() as orca, at.Program([binary]) as program:
        session = orca_client.Session(orca)
        orca.wait_heard("Onomel 3.0", "Имя, Женские имена")

        session.step("types «мария»", text="мария")
        heard = session.step("Enter", keys=["Return"],
                             once=["Значение имени: Мария. (др.-евр.) желанная, любимая"])
        if any("Список имён" in utterance for utterance in heard):
            session.failures.append(f"Enter moved the screen reader into the list: {heard}")

        session.step("Ctrl+Tab", keys=["ctrl+Tab"],
                     once=["Вкладка «Число имени»", "Имя, Число имени"])
        session.step("Enter", keys=["Return"],
                     once=["Число имени: 2. Люди с таким числом имени обычно мягкие"])

        session.step("Ctrl+Tab", keys=["ctrl+Tab"],
                     expect=["Имя, Восприятие"], once=["Вкладка «Восприятие»", "Имя, Восприятие"])
        edit = program.find("text", "Имя, Восприятие")
        session.step("End, Shift+Home", keys=["End", "shift+Home"])
        session.step("types «глеб» over the selection", text="глеб")
        try:
            at.wait_until(lambda: at.text(edit) == "Глеб", "«Глеб» in place of the selection")
        except at.WaitTimeout as error:
            session.failures.append(f"{error}: the edit shows {at.text(edit)!r}")

        session.step("Tab", keys=["Tab"], expect=["Шкала"])
        session.step("Tab", keys=["Tab"], expect=["Профиль имени"])
        session.step("Tab", keys=["Tab"], expect=["Имя и отчество"])
        session.step("Tab", keys=["Tab"], expect=["Вычислить оценку"])
        session.step("Space on «?»", keys=["space"],
                     once=["Хороший - Плохой: Оценка: 2.774. Оценка нейтральная"])
        session.step("Shift+Tab, to the mark", keys=["shift+Tab", "shift+Tab", "shift+Tab"],
                     once=["Оценка: 2.774. Оценка нейтральная"])
        session.step("Shift+Tab, to the scales", keys=["shift+Tab"],
                     expect=["Хороший - Плохой combo box"])
        session.step("Down", keys=["Down"], once=["Большой - Маленький: Оценка: 2.673. Оценка нейтральная"])
        session.step("Down", keys=["Down"], once=["Нежный - Грубый: Оценка: 3.482."])

        # Анна: the stress is asked for, and confirmed in a message box.
        session.step("Shift+Tab, to the name", keys=["shift+Tab"], expect=["Имя, Восприятие"])
        session.step("End, Shift+Home", keys=["End", "shift+Home"])
        session.step("types «анна» over the selection", text="анна")
        session.step("Tab four times, to «?»", keys=["Tab", "Tab", "Tab", "Tab"],
                     expect=["Вычислить оценку"])
        session.step("Enter on «?»", keys=["Return"],
                     expect=["Поставте ударение", "Буква а, 1-я"],
                     once=["На какую букву падает ударение в этом имени ?"])
        session.step("Space on «Буква а, 1-я»", keys=["space"],
                     expect=["Анна - ударение на А."])
        session.step("Enter on «Yes»", keys=["Return"], once=["Нежный - Грубый: Оценка: "])
        program.give_keyboard()  # no window manager hands it back from the closed box

        session.step("Ctrl+P", keys=["ctrl+p"], expect=["Профиль имени Анна", "Хороший - Плохой"],
                     once=["В звучании имени Анна слышится что-то"])
        session.step("Down", keys=["Down"], expect=["Большой - Маленький", "1.781"])
        profile(session)
        session.step("Escape", keys=["Escape"])
        program.give_keyboard()

        # The whole name of Анна, from the perception page.
        opened = len(session.transcript)
        whole_name(session)
        for pressed, heard in session.transcript[opened + 1:]:
            said_with_title(session, pressed, heard, "Имя и отчество")
        session.step("Escape", keys=["Escape"])
        program.give_keyboard()

        # The search window, from the male page.
        session.step("Ctrl+Tab", keys=["ctrl+Tab"], once=["Вкладка «Мужские имена»"])
        opened = len(session.transcript)
        session.step("Ctrl+F", keys=["ctrl+f"], expect=["Подбор имени"])
        search_window(session, program)
        # Inside the window every announcement is said alone, without the window's title.
        for pressed, heard in session.transcript[opened + 1:]:
            said_with_title(session, pressed, heard, "Подбор имени")

        mark = orca.mark()
        program.close_window("Подбор имени")
        session.record("closes the search window (Alt+F4)", mark)
        program.give_keyboard()

        # Closing the program shows the about box once.
        mark = orca.mark()
        program.close_window("Onomel 3.0")
        session.record("closes the window (Alt+F4)", mark,
                       expect=["О программе Onomel", "ОК, закрыть"],
                       once=["О программе Onomel", "Ономель-Софт"])
        session.step("Enter on «OK»", keys=["Return"])
        program.wait_ended()
        return session.finish("Onomel")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
