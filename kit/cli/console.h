// The console of a command-line program: text in and out in UTF-8 on every platform. On Windows
// the console's code pages are set to UTF-8 and the program's arguments are read from the
// system's wide command line (the narrow argv holds them in the ANSI code page, which has no
// room for most of the world's letters); elsewhere the terminal's UTF-8 passes as it is.
#pragma once

#include <string>
#include <vector>

namespace kit::cli {

// Sets the console up for UTF-8 input and output, and standard input and output to pass bytes
// unchanged (on Windows no CR is added before a line break, and no Ctrl+Z ends the input).
void SetUpConsole();

// The program's arguments after its name, in UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace kit::cli
