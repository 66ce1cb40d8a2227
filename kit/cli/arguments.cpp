/*
 * Sorts the words of a command into operands and options in one pass from left to right, checking
 * each option against the given specs. The first word that breaks a rule ends the reading, and its
 * message is returned in place of the arguments.
 */
#include "kit/cli/arguments.h"

#include <algorithm>

namespace kit::cli {

bool Arguments::Has(std::string_view name) const { return Value(name) != nullptr; }

const std::string* Arguments::Value(std::string_view name) const {
  for (const auto& [option, value] : options) {
    // Points into the options, so it holds only while that list is left unchanged.
    if (option == name) return &value;
  }
  return nullptr;
}

std::vector<std::string> Arguments::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [option, value] : options) {
    if (option == name) values.push_back(value);
  }
  return values;
}

std::variant<Arguments, std::string> ReadArguments(std::span<const std::string> words,
                                                   std::span<const OptionSpec> specs) {
  Arguments arguments;
  bool options_end = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (options_end || word == "-" || !word.starts_with("-")) {
      arguments.operands.push_back(word);
      continue;
    }
    if (word == "--") {
      options_end = true;
      continue;
    }
    const std::size_t equals = word.find('=');
    // "--scale=1" gives "--scale"; with no equals sign the position is npos and the whole word is
    // the name.
    const std::string name = word.substr(0, equals);
    const auto spec = std::find_if(specs.begin(), specs.end(),
                                   [&name](const OptionSpec& s) { return s.name == name; });
    if (spec == specs.end()) return "неизвестный параметр " + name;
    // The option is stored only at the end of the loop body, so Has sees earlier ones alone.
    if (!spec->repeatable && arguments.Has(name)) return "параметр " + name + " указан дважды";
    std::string value;
    if (spec->takes_value) {
      if (equals != std::string::npos) {
        // Split at the first equals sign: "--a=b=c" has the value "b=c", and "--a=" an empty one.
        value = word.substr(equals + 1);
      } else if (i + 1 < words.size()) {
        // The next word is taken whatever it looks like, even with a leading dash, and the loop
        // then passes over it.
        value = words[++i];
      } else {
        return "после " + name + " нужно значение";
      }
    } else if (equals != std::string::npos) {
      return "параметру " + name + " не нужно значение";
    }
    arguments.options.emplace_back(name, std::move(value));
  }
  return arguments;
}

}  // namespace kit::cli
