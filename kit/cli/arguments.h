// The words of a command read as options and operands, the same way on the command line and on a
// line of a batch: "--scale 1" or "--scale=1" for an option with a value, "--help" for one
// without, and every other word an operand ("-" too, standard input); after "--" every word is an
// operand. Messages are Russian.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kit::cli {

struct OptionSpec {
  std::string_view name;  // with its dashes: "--scale", "-h"
  bool takes_value = false;
  bool repeatable = false;  // may be given more than once ("--origin" of a search)
};

struct Arguments {
  std::vector<std::string> operands;
  // The options given, in their order, with their values (empty for one without a value).
  std::vector<std::pair<std::string, std::string>> options;

  bool Has(std::string_view name) const;
  // The value of an option given once; nullptr when it is not given.
  const std::string* Value(std::string_view name) const;
  // The values of an option, in their order.
  std::vector<std::string> Values(std::string_view name) const;
};

// The arguments of words, or why they cannot be read: an option that specs do not know, one
// without its value, or one given twice that may be given once.
std::variant<Arguments, std::string> ReadArguments(std::span<const std::string> words,
                                                   std::span<const OptionSpec> specs);

}  // namespace kit::cli
