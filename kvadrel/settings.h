// Addresses the window's two links open.
#pragma once

inline constexpr char HomePageAddress[] = "https://kvadrel.example.org/";
inline constexpr char AuthorMailAddress[] = "mailto:author@kvadrel.example.org";
