// Addresses the window's two links open. The desktop metadata names the same home page, read
// from here when the build is configured.
#pragma once

inline constexpr char HomePageAddress[] = "https://kvadrel.example.org/";
inline constexpr char AuthorMailAddress[] = "mailto:author@kvadrel.example.org";
