// Addresses the window's two links open. The home page is the program's own page, installed with
// it: an address without a scheme, which kit::SystemDesktop opens where the page is installed.
// The build installs the page named here (desktop/<page>.in), read when it is configured.
#pragma once

inline constexpr char HomePageAddress[] = "kvadrel.html";
inline constexpr char AuthorMailAddress[] = "mailto:author@kvadrel.example.org";
