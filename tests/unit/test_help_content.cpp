// The shipped help: every entry names an object of the standing tree, and every
// object a script can name has an entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api/execute.h"
#include "console/help_file.h"
#include "core/error.h"
#include "core/object.h"
#include "eval/paths.h"
#include "script_sandbox.h"

using namespace zelmar;

namespace {

const std::string kHelpDir = ZELMAR_SOURCE_DIR "/resources/Help";
const std::string kPluginDir = ZELMAR_SOURCE_DIR "/plugins";

struct FileEntry {
  std::string file;
  HelpEntry entry;
};

std::string FileText(const std::string& file, const std::string& folder = kHelpDir) {
  std::ifstream in(folder + "/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<FileEntry> ShippedEntries() {
  std::vector<FileEntry> all;
  for (const std::string& file : testing_support::FilesEndingIn(kHelpDir, ".txt"))
    for (HelpEntry& entry : ReadHelpFile(FileText(file))) all.push_back({file, std::move(entry)});
  return all;
}

// The object an entry describes, as the about command finds it: from main, outward.
Object* Described(const std::string& path) {
  Object* object = ResolvePathText(path.c_str(), Root.main, SearchOutward, nullptr, false);
  TakeErrorText();
  return object ? object->primary() : nullptr;
}

// The primary objects of a group and of the groups inside it; aliases share
// their object's entry and are left out.
void CollectPrimaries(Object* group, std::vector<Object*>& out) {
  for (Item* item = group->group()->children->first; item; item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    if (child->link) continue;
    out.push_back(child);
    if (child->isGroup()) CollectPrimaries(child, out);
  }
}

// Everything a script can name at start-up. main's own children are left out:
// they are the script's objects, not the library's.
std::vector<Object*> StandingObjects() {
  std::vector<Object*> objects = {Root.main, Root.std, Root.pre};
  CollectPrimaries(Root.std, objects);
  CollectPrimaries(Root.stdClass, objects);
  CollectPrimaries(Root.pre, objects);
  return objects;
}

}  // namespace

// The files are as the help editor writes them: CR LF, no line end at the end.
TEST(HelpContent, FilesAreInTheWrittenForm) {
  std::vector<std::string> files = testing_support::FilesEndingIn(kHelpDir, ".txt");
  EXPECT_GE(files.size(), 2u);
  for (const std::string& file : files) {
    std::string text = FileText(file);
    EXPECT_EQ(WriteHelpFile(ReadHelpFile(text)), text) << file;
    std::size_t crlf = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlf;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), crlf) << file << ": a lone CR";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), crlf) << file << ": a lone LF";
  }
}

TEST(HelpContent, FilesHoldEntriesWithDescriptions) {
  std::vector<FileEntry> entries = ShippedEntries();
  std::string faults;
  for (const FileEntry& e : entries)
    if (e.entry.description.empty()) faults += e.file + ": " + e.entry.path + "\n";
  EXPECT_EQ(faults, "") << "entries without a description";
}

TEST(HelpContent, EveryPathResolvesOnce) {
  std::string wrong, twice;
  std::map<Object*, std::string> seen;
  for (const FileEntry& e : ShippedEntries()) {
    Object* object = Described(e.entry.path);
    if (!object) {
      wrong += e.file + ": " + e.entry.path + "\n";
    } else if (auto [at, fresh] = seen.emplace(object, e.entry.path); !fresh) {
      twice += e.file + ": " + e.entry.path + " (also " + at->second + ")\n";
    }
  }
  EXPECT_EQ(wrong, "") << "paths that do not resolve from main";
  EXPECT_EQ(twice, "") << "objects described twice";
}

TEST(HelpContent, EveryStandingObjectHasAnEntry) {
  std::set<Object*> described;
  for (const FileEntry& e : ShippedEntries())
    if (Object* object = Described(e.entry.path)) described.insert(object);
  std::string missing;
  for (Object* object : StandingObjects())
    if (!described.count(object)) missing += ObjectPathText(object) + "\n";
  EXPECT_EQ(missing, "") << "objects without a help entry";
}

// A plug-in's help lies beside it; its paths resolve once it is imported.
TEST(HelpContent, PluginHelpResolvesAfterImport) {
  Execute("import(\"regex\", \"filePath\", \"text\", \"collections\", \"numbers\", \"time\", \"os\")", nullptr, false);
  ASSERT_EQ(TakeErrorText(), "");
  for (const char* file :
       {"regex.txt", "filePath.txt", "text.txt", "collections.txt", "numbers.txt", "time.txt", "os.txt"}) {
    std::string text = FileText(file, kPluginDir);
    EXPECT_EQ(WriteHelpFile(ReadHelpFile(text)), text) << file;
    std::vector<HelpEntry> entries = ReadHelpFile(text);
    EXPECT_GE(entries.size(), 2u) << file;
    for (const HelpEntry& entry : entries) EXPECT_NE(Described(entry.path), nullptr) << file << ": " << entry.path;
  }
}

// An alias has no entry of its own: it leads to its object's.
TEST(HelpContent, AliasesLeadToTheirObjectsEntry) {
  const std::pair<const char*, const char*> kAliases[] = {{"dup", "std\\duplicate"},
                                                          {"std\\arg\\count", "std\\argument\\count"},
                                                          {"cns\\inputyn", "std\\console\\inputYesNo"},
                                                          {"integer\\negative", "integer\\_neg"},
                                                          {"string\\reverse", "string\\_neg"},
                                                          {"fstr\\eof?", "std\\fileStream\\finished?"}};
  for (const auto& [alias, path] : kAliases) {
    ASSERT_NE(Described(path), nullptr) << path;
    EXPECT_EQ(Described(alias), Described(path)) << alias;
  }
}
