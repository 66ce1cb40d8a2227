// Onomel's settings: fixed values of the program, chosen by us. Texts are UTF-8.
#pragma once

// The home page, which the about box opens and the home-page marker of copied text names: the
// program's own page, installed with it. An address without a scheme, which kit::SystemDesktop
// opens where the page is installed; the build installs the page named here
// (desktop/<page>.in), read when it is configured.
inline constexpr char HomePageAddress[] = "onomel.html";

// The author as the about box credits him, and as the author marker of copied text names him.
inline constexpr char kCreditLine[] = "© 2001 Ономель-Софт";
inline constexpr char kAuthorCredit[] = "Ономель-Софт";
