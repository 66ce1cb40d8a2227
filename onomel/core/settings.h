// Onomel's settings: fixed values of the program, chosen by us. The addresses are placeholders
// until the program has a real home. Texts are UTF-8.
#pragma once

inline constexpr char HomePageAddress[] = "https://onomel.example.org/";

// The author as the about box credits him, and as the author marker of copied text names him.
inline constexpr char kCreditLine[] = "© 2001 Ономель-Софт";
inline constexpr char kAuthorCredit[] = "Ономель-Софт";
