"""Onomel as a screen reader meets it: the real program on a virtual display, names typed on the
keyboard, every value the name pages, the name-number page and the perception page show read back over the
accessibility bus, a whole name in the window «Имя и отчество», and one search in the search window.

    scripts/atspi-run /usr/bin/python3 onomel/tests/Unit1_atspi_test.py build/test/onomel/onomel
"""

import sys

import atspi_client as at

failures = []


def check(actual, expected, what):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def replace_text(edit, typed, shown):
    """Empties an edit with End and BackSpace, as a user would, types text into it and waits until
    the edit shows it as the program capitalises it."""
    at.focus(edit)
    at.keys("End")
    for _ in range(len(at.text(edit))):
        at.keys("BackSpace")
    at.wait_until(lambda: at.text(edit) == "", "an empty edit")
    at.type_text(typed)
    at.wait_until(lambda: at.text(edit) == shown, f"{shown!r} typed")


def name_page(program, list_name, typed, shown, lines):
    """Types a name into a name list's edit line, presses Enter and reads the page back."""
    names = program.find("filler", list_name)
    edit = at.find(names, "text", "Имя, " + list_name)
    replace_text(edit, typed, typed[:1].upper() + typed[1:].lower())
    at.keys("Return")
    try:
        at.wait_until(lambda: at.text(edit) == shown, f"{shown} in the edit line")
        program.find("label", shown)  # the caption says the name too
    except at.WaitTimeout as error:
        failures.append(str(error))
        return
    pane = program.find("text", f"Значение имени: {shown}")  # the pane says whose meaning
    check(at.text(pane).split("\n"), lines, f"the meaning of {shown}")
    # The list answers which name is selected.
    items = at.find(names, "list", "Список имён")
    selected = [at.name(items.get_child_at_index(row))
                for row in items.get_table_iface().get_selected_rows()]
    check(selected, [shown], f"the selected item of {list_name}")


def switch_to(program, page):
    at.keys("ctrl+Tab")
    at.wait_until(lambda: at.name(program.find("page tab list")) == page, f"the page {page}")


def score(program, typed, shown):
    """Types a name on the perception page and presses "?" from the keyboard."""
    replace_text(program.find("text", "Имя, Восприятие"), typed, shown)
    button = program.find("push button", "Вычислить оценку")
    button.get_action_iface().do_action(0)  # pressed as a screen reader presses it


def read_score(program, mark_hint, verdict):
    # The mark's name is its hint and the verdict, which a screen reader says when Tab reaches it.
    mark_name = f"{mark_hint}. {verdict}"
    try:
        mark = program.find("label", mark_name)
        check(at.name(mark), mark_name, "the score")
    except at.WaitTimeout as error:
        failures.append(str(error))
    bar = program.find("image", "Шкала оценки")
    check(at.description(bar), verdict, f"the verdict of {mark_hint}")


def perception(program):
    # Глеб has one vowel: no question; no scale chosen yet, so the first one is taken. The score
    # is announced where the keyboard is: a notification says the scale, the score and the verdict.
    score(program, "глеб", "Глеб")
    try:
        program.find("notification", "Хороший - Плохой: Оценка: 2.774. Оценка нейтральная")
    except at.WaitTimeout as error:
        failures.append(str(error))
    read_score(program, "Оценка: 2.774", "Оценка нейтральная")
    program.find("label", "Хороший ")
    program.find("label", " Плохой")
    check(len(program.find_all("combo box")), 1, "the scale list")

    # Анна: the dialog asks, and says the word and the letter the dictionary stresses, which has
    # the focus; its letters are buttons reached with Tab, each letter that occurs twice saying
    # which letter of the word it is; the question is a box.
    score(program, "анна", "Анна")
    dialog = program.find("dialog", "Поставте ударение")
    check(at.description(dialog), "Имя: анна. Ударение по словарю: буква а, 1-я.",
          "the dialog's description")
    question = at.find(dialog, "label", prefix="На какую букву")
    check(at.name(question), "На какую букву падает ударение в этом имени ?", "the question")
    letters = at.find_all(dialog, "push button")
    check([at.name(b) for b in letters],
          ["Буква а, 1-я", "Буква н, 2-я", "Буква н, 3-я", "Буква а, 4-я"], "the letter buttons")
    at.focus(letters[0])
    at.keys("space")
    box = program.find("alert", "Confirm")
    check(at.name(at.find(box, "label", prefix="Анна - ")), "Анна - ударение на А.\nПравильно?",
          "the confirmation")
    at.keys("Return")  # Yes
    read_score(program, "Оценка: 1.684", 'Преобладание признака "Хороший "')


def profile(program):
    """Ctrl+P on the perception page after Анна was scored: the profile of Анна, a table walked
    row by row, its summary, and a comparison with Мария, whose stress the dictionary knows."""
    program.give_keyboard()  # the confirmation box had it
    focus = at.EventLog("object:state-changed:focused")
    at.keys("ctrl+p")
    table = program.find("table", "Профиль имени Анна")
    try:
        at.wait_until(lambda: ("object:state-changed:focused", "Профиль имени Анна", 1)
                      in focus.events, "the focus on the profile table")
    except at.WaitTimeout as error:
        failures.append(f"{error}; focus events: {focus.events!r}")
    focus.close()
    cells = table.get_table_iface()
    check(cells.get_n_rows(), 25, "the rows of the profile")
    check([at.name(cells.get_accessible_at(0, column)) for column in range(3)],
          ["Хороший - Плохой", "1.684", "хорошее"], "the first row of the profile")
    check(at.name(cells.get_accessible_at(24, 0)), "Подвижный - Медлительный", "the last row")
    program.find("label", prefix="В звучании имени Анна слышится что-то простое, хорошее")  # the summary
    program.find("label", prefix="Профиль описывает звучание имени")

    edit = program.find("text", "Сравнить с именем")
    at.focus(edit)
    at.type_text("мария")
    at.keys("Return")
    try:
        at.wait_until(lambda: at.name(cells.get_accessible_at(0, 1)).startswith("Анна 1.684, Мария "),
                      "both names in the first row")
    except at.WaitTimeout as error:
        failures.append(f"{error}; it reads {at.name(cells.get_accessible_at(0, 1))!r}")
    # The comparison is announced: the notification of the profile window says both names.
    check(any(" В звучании имени Мария " in at.name(n) for n in program.find_all("notification")), True,
          "the summary of the second name, announced")
    at.keys("Escape")

def whole_name(program):
    """The button «Имя и отчество…» on the perception page after Анна was scored: Анна in the
    window, «сергей» typed as the father's name and Enter; the patronymic's forms, the table and
    the results read back; then a surname, whose stress the stress dialog asks."""
    program.give_keyboard()  # the profile window had it
    button = program.find("push button", "Имя и отчество")
    check(at.description(button), "Звучание и число имени с отчеством и фамилией. Ctrl+O",
          "the button's description")
    button.get_action_iface().do_action(0)
    window = program.find("dialog", "Имя и отчество")
    check(at.text(at.find(window, "text", "Имя")), "Анна", "the first name handed over")
    father = at.find(window, "text", "Имя отца")
    check(at.description(father), "Из него образуется отчество.", "the father's edit's description")
    at.focus(father)
    at.type_text("сергей")
    at.wait_until(lambda: at.text(father) == "Сергей", "Сергей typed")
    at.keys("Return")  # to the completion list, which takes it to the edit
    try:
        table = at.find(window, "table", "Звучание имени Анна Сергеевна")
    except at.WaitTimeout as error:
        failures.append(str(error))
        return
    cells = table.get_table_iface()
    check(cells.get_n_rows(), 25, "the rows of the whole name")
    check([at.name(cells.get_accessible_at(0, column)) for column in range(3)],
          ["Хороший - Плохой", "полное имя 2.916; Анна 1.684, Сергеевна 3.299", "нейтральное"],
          "the first row of the whole name")
    forms = [(at.name(b), at.has_state(b, at.Atspi.StateType.CHECKED))
             for b in at.find_all(window, "radio button", prefix="Отчество: ")]
    check(forms, [("Отчество: Сергеевич", False), ("Отчество: Сергеевна", True)],
          "the patronymic's forms, the female one chosen")
    results = at.find(window, "text", "Итоги: Анна Сергеевна")
    check("Число полного имени: 11 (Анна — 5, Сергеевна — 6)." in at.text(results), True,
          "the number in the results")
    check("На стыке имени и отчества ничего не сталкивается." in at.text(results), True,
          "the junction in the results")
    check(any(at.name(n).startswith("Анна Сергеевна. В звучании имени Анна Сергеевна слышится")
              for n in program.find_all("notification")), True, "the results, announced")

    surname = at.find(window, "text", "Фамилия")
    check(at.description(surname), "до 30 букв, можно не вводить", "the surname's limit")
    at.focus(surname)
    at.type_text("иванова")
    at.wait_until(lambda: at.text(surname) == "Иванова", "Иванова typed")
    at.keys("Return")
    dialog = program.find("dialog", "Поставте ударение")
    check(at.description(dialog), "Фамилия: иванова", "the stress dialog's description")
    check(at.name(at.find(dialog, "label", prefix="На какую букву")),
          "На какую букву падает ударение в этой фамилии ?", "the question of a surname")
    at.focus(at.find(dialog, "push button", "Буква о"))
    at.keys("space")
    box = program.find("alert", "Confirm")
    check(at.name(at.find(box, "label", prefix="иван")), "иванОва - ударение на О.\nПравильно?",
          "the confirmation")
    at.keys("Return")  # Yes
    program.give_keyboard("Имя и отчество: Анна Сергеевна Иванова")  # back from the box
    try:
        table = at.find(window, "table", "Звучание имени Анна Сергеевна Иванова")
        cells = table.get_table_iface()
        check(at.name(cells.get_accessible_at(0, 1)),
              "полное имя 2.726; Анна 1.684, Сергеевна 3.299, Иванова 2.048",
              "the first row with the surname")
        at.find(window, "notification",
                prefix="Анна Сергеевна Иванова. В звучании имени Анна Сергеевна Иванова слышится")
        results = at.text(at.find(window, "text", "Итоги: Анна Сергеевна Иванова"))
        check("На стыке отчества и фамилии встречаются две гласные: «а И»." in results, True,
              "the second junction")
    except at.WaitTimeout as error:
        failures.append(str(error))
    at.keys("Escape")
    program.give_keyboard()


def search(program):
    """The button «Подбор имени…» on a name page opens the search window; a meaning typed there lists the names that
    mean it, each named by the name and described by its meaning; Enter opens the chosen one."""
    switch_to(program, "Мужские имена")
    # The page's button opens it. (Ctrl+F, which the window tests press, is a letter key: after
    # xdotool has typed Cyrillic text, its keyboard group no longer gives the Latin F.)
    button = program.find("push button", "Подбор имени")
    check(at.description(button), "Найти имена по значению, происхождению и звучанию. Ctrl+F",
          "the button's description")
    button.get_action_iface().do_action(0)  # pressed as a screen reader presses it
    window = program.find("dialog", "Подбор имени")
    edit = at.find(window, "text", "Значение")
    at.focus(edit)
    at.type_text("победа")
    at.wait_until(lambda: at.text(edit) == "победа", "победа typed")
    try:
        at.find(window, "label", "Найдено: 16")
    except at.WaitTimeout as error:
        failures.append(str(error))
        return
    results = at.find(window, "list", "Найденные имена")
    check(at.description(results), "Найдено: 16", "the results' description")
    # The edit being typed in carries the count too: a screen reader speaks it as it changes.
    check(at.description(edit), "Найдено: 16", "the meaning edit's description")
    # победа itself first, then its other forms (победу), then its family (победитель ...).
    items = [results.get_child_at_index(i) for i in range(results.get_child_count())]
    # A search of both lists says each result's list, as «(ж.)» and «(м.)» show it.
    check([(at.role(item), at.name(item), at.description(item)) for item in items[:3]],
          [("list item", "Виктория", "женское имя: победа"),
           ("list item", "Ника", "женское имя: победа; богиня победы"),
           ("list item", "Зигмунд", "мужское имя: победа и защита")], "the first results")
    check([at.name(item) for item in items[3:]],
          ["Зигфрид", "Вероника", "Андроник", "Викентий", "Виктор", "Винсент", "Калина", "Никанор",
           "Никита", "Никифор", "Никодим", "Николай", "Никон"],
          "the other results")

    # The scale boxes are heard by their own names and the item they show, also once a scale and
    # a pole are picked.
    for row in (1, 2, 3):
        scale = at.find(window, "combo box", f"Шкала {row}: (шкала не выбрана)")
        pole = at.find(window, "combo box", f"Полюс шкалы {row}")
    at.focus(scale)  # the third row
    at.keys("Down")
    try:
        at.wait_until(lambda: at.name(scale) == "Шкала 3: Хороший - Плохой"
                      and at.has_state(pole, at.Atspi.StateType.ENABLED),
                      "a scale picked in the third row")
        check(at.name(pole), "Полюс шкалы 3: Хороший", "the pole box's name once a scale is picked")
        count = at.find(window, "label", prefix="Найдено: ")
        before = at.name(count)
        at.focus(pole)
        at.keys("Down")
        at.wait_until(lambda: at.name(count) != before, "the results of the other pole")
        check(at.name(pole), "Полюс шкалы 3: Плохой", "the pole box's name after a pole is picked")
    except at.WaitTimeout as error:
        failures.append(str(error))
    at.focus(scale)
    at.keys("Home")

    # An origin is a check box, heard as ticked or not, named in words.
    origins = at.find(window, "list", "Происхождение")
    first = origins.get_child_at_index(0)
    check((at.role(first), at.name(first), at.has_state(first, at.Atspi.StateType.CHECKED)),
          ("check box", "английское, имён: 13", False), "an origin before Space")
    at.focus(origins)
    ticks = at.EventLog("object:state-changed:checked")
    ticks.clear()
    at.keys("Home", "space")
    try:
        at.wait_until(lambda: at.has_state(origins.get_child_at_index(0), at.Atspi.StateType.CHECKED),
                      "the origin ticked")
        # A screen reader hears the tick because the check box announces it, and the count it
        # leads to as a notification; beside the count the origin ticked is named.
        at.wait_until(lambda: ("object:state-changed:checked", "английское, имён: 13", 1) in ticks.events,
                      "the tick announced", timeout=5)
        check(at.is_focused(origins.get_child_at_index(0)), True, "the ticked origin has the focus")
        shown = at.name(at.find(window, "label", prefix="Найдено: "))
        at.find(window, "notification", shown)
        at.find(window, "label", "Происхождение: английское")
        at.keys("space")
        at.wait_until(lambda: not at.has_state(origins.get_child_at_index(0), at.Atspi.StateType.CHECKED),
                      "the tick gone")
    except at.WaitTimeout as error:
        failures.append(f"{error}; events: {ticks.events}")
    ticks.close()

    # «Сбросить» clears every criterion.
    reset = at.find(window, "push button", "Сбросить")
    check(at.description(reset), "сбросить все условия отбора", "the reset button's description")
    reset.get_action_iface().do_action(0)
    try:
        at.find(window, "label", "Найдено: 884")
        at.wait_until(lambda: at.text(edit) == "", "the meaning cleared")
        at.find(window, "notification", "Условия сброшены. Найдено: 884")
    except at.WaitTimeout as error:
        failures.append(str(error))
    at.focus(edit)
    at.type_text("победа ")
    at.wait_until(lambda: at.text(edit) == "победа ", "победа typed again")
    patronymic(window, results)

    # Tab to the results, down to Виктор and Enter: the male page shows him.
    at.focus(results)
    at.keys("Home", *["Down"] * 7, "Return")
    try:
        program.find("label", "Виктор")  # the page's caption
        pane = program.find("text", "Значение имени: Виктор")
        check(at.text(pane).split("\n")[:2], ["(лат.)", "победитель"], "the meaning of Виктор")
    except at.WaitTimeout as error:
        failures.append(str(error))


def patronymic(window, results):
    """A patronymic typed in «Отчество»: each result is named by the whole name, female and male
    forms as their lists have them, and described by its junction; «без столкновений на стыке»
    keeps the clean ones; erased, the names are alone again."""
    edit = at.find(window, "text", "Отчество")
    check(at.description(edit), "отчество или имя отца", "the patronymic edit's description")
    at.focus(edit)
    at.type_text("андреевна")
    try:
        at.wait_until(lambda: at.text(edit) == "андреевна", "андреевна typed")
        at.find(window, "label", "Андреевна (ж.), Андреевич (м.)")
        at.find(window, "notification", "Андреевна (ж.), Андреевич (м.). Найдено: 16")
        at.wait_until(lambda: at.name(results.get_child_at_index(0)) == "Виктория Андреевна",
                      "the results heard with the patronymic")
    except at.WaitTimeout as error:
        failures.append(str(error))
        return
    check(at.description(edit), "Андреевна (ж.), Андреевич (м.)", "the forms, as the edit's description")
    items = [results.get_child_at_index(i) for i in range(3)]
    check([(at.name(item), at.description(item)) for item in items],
          [("Виктория Андреевна",
            "На стыке имени и отчества встречаются две гласные: «я А». И в имени, и в отчестве "
            "ударение падает на третий слог от конца. В имени четыре слога, в отчестве четыре "
            "слога: оба слова длинные. Женское имя: победа"),
           ("Ника Андреевна",
            "На стыке имени и отчества встречаются две гласные: «а А». Имя кончается той же "
            "гласной, с которой начинается отчество: «а А». Женское имя: победа; богиня победы"),
           ("Зигмунд Андреевич",
            "На стыке имени и отчества ничего не сталкивается. Мужское имя: победа и защита")],
          "the first results heard with the patronymic")

    clean = at.find(window, "check box", "без столкновений на стыке")
    check(at.has_state(clean, at.Atspi.StateType.ENABLED), True, "the option, with a patronymic")
    clean.get_action_iface().do_action(0)
    try:
        at.wait_until(lambda: at.has_state(clean, at.Atspi.StateType.CHECKED), "the option ticked")
        count = at.find(window, "label", prefix="Найдено: ")
        at.wait_until(lambda: at.name(count) != "Найдено: 16", "the clean junctions kept")
        names = [at.name(results.get_child_at_index(i)) for i in range(results.get_child_count())]
        check("Ника Андреевна" in names or "Виктория Андреевна" in names, False,
              "the names whose vowels meet the patronymic's")
        check("Зигмунд Андреевич" in names, True, "a clean junction kept")
        at.find(window, "notification", at.name(count))
        clean.get_action_iface().do_action(0)
        at.wait_until(lambda: not at.has_state(clean, at.Atspi.StateType.CHECKED), "the option off")
    except at.WaitTimeout as error:
        failures.append(str(error))

    at.focus(edit)
    at.keys("ctrl+a", "BackSpace")
    try:
        at.wait_until(lambda: at.text(edit) == "", "the patronymic erased")
        at.wait_until(lambda: at.name(results.get_child_at_index(0)) == "Виктория",
                      "the names alone again")
    except at.WaitTimeout as error:
        failures.append(str(error))


def main(binary):
    with at.Program([binary]) as program:
        program.find("frame", "Onomel 3.0")  # the main window, named by its caption
        program.find("page tab", "Мужские имена")
        check(at.name(program.find("page tab list")), "Женские имена", "the page at start")
        pane = program.find("text", "Значение имени")
        check(at.text(pane).split("\n")[0], "СПРАВОЧНИК.", "the welcome text")

        name_page(program, "Женские имена", "анна", "Анна",
                  ["(др.-евр.)", "благодать, милость", " ", " ", " "])
        name_page(program, "Женские имена", "Алена", "Алёна", ["от Елена", " ", " ", " ", " "])

        # The name-number page: the name carried over from the female page, computed with Enter.
        switch_to(program, "Число имени")
        number = program.find("label", prefix="Число имени: ")
        check(at.name(number), "Число имени: ?", "the number before Enter")
        edit = program.find("text", "Имя, Число имени")
        check(at.text(edit), "Алёна", "the name carried over")
        replace_text(edit, "анна", "Анна")
        at.keys("Return")
        try:
            at.wait_until(lambda: at.name(number) == "Число имени: 5", "the number 5")
        except at.WaitTimeout as error:
            failures.append(f"{error}; it reads {at.name(number)!r}")
        reading = at.text(program.find("text", "Толкование числа")).split("\n")
        check(len(reading), 2, "the lines of the reading pane")
        check(reading[0].startswith("Носители этого числа имени нетерпеливые"), True,
              f"the reading of 5, {reading[0][:40]!r}")
        program.find("push button", "Вычислить число имени")

        switch_to(program, "Восприятие")
        perception(program)
        profile(program)
        whole_name(program)

        search(program)

    for failure in failures:
        print("FAIL:", failure)
    print(f"{'failed' if failures else 'passed'}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
