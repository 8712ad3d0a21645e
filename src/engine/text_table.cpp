/*
 * Fills a map of texts from a property list, in which the element after each key holds its value,
 * and looks them up by key.
 */
#include "engine/text_table.h"

#include <pugixml.hpp>

#include "engine/engine.h"
#include "engine/problems.h"

namespace sprout {
namespace {

pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
  for (const pugi::xml_node key : dictionary.children("key")) {
    if (key.text().get() == name) return key.next_sibling();
  }
  // An empty node has no children and empty text, so lookups can be nested without a check between
  // them.
  return {};
}

}  // namespace

void TextTable::load(const Path& file) {
  pugi::xml_document document;
  const bool parsed = document.load_file(file.c_str());
  const pugi::xml_node root = document.child("plist").child("dict");
  const pugi::xml_node data = valueOf(root, "data");
  if (!parsed || !data || valueOf(valueOf(root, "metadata"), "format").text().as_int() != 1) {
    reportProblem(files().cannotLoad("texts", file));
    return;
  }
  for (const pugi::xml_node key : data.children("key")) {
    // Loading another file adds to the table; a key that is there already takes the newer text.
    texts_[key.text().get()] = key.next_sibling().text().get();
  }
}

std::string TextTable::get(const std::string& key) const {
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  // A table that failed to load has been reported already.
  if (!texts_.empty()) reportProblem("no text for the key " + key);
  return {};
}

}  // namespace sprout
