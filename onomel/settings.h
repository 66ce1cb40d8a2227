// Onomel's settings: fixed values of the program, chosen by us. The addresses are placeholders
// until the program has a real home.
#pragma once

inline constexpr char HomePageAddress[] = "https://onomel.example.org/";
