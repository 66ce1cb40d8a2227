// kvadrel-cli: the square of a date of birth on the command line (squarecli.h).
#include <iostream>

#include "kit/cli/console.h"
#include "squarecli.h"

int main(int argc, char** argv) {
  kit::cli::SetUpConsole();
  return kvadrel::cli::Main(kit::cli::Utf8Arguments(argc, argv), std::cin, std::cout, std::cerr);
}
