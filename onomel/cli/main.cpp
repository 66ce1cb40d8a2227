// onomel-cli: the name book on the command line (namecli.h).
#include <iostream>

#include "kit/cli/console.h"
#include "namecli.h"

int main(int argc, char** argv) {
  kit::cli::SetUpConsole();
  return onomel::cli::Main(kit::cli::Utf8Arguments(argc, argv), std::cin, std::cout, std::cerr);
}
