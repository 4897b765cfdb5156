// The name table of large groups: lookups stay right through growth and erasure.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/name.h"
#include "core/name_table.h"

using namespace zelmar;

// Random inserts and erases checked against a std::map after every step:
// erasing shifts later entries back, and a wrong shift loses a key.
TEST(NameTable, AgreesWithAMapThroughInsertsAndErases) {
  std::vector<Name*> names;
  for (int i = 0; i < 300; ++i) names.push_back(InternName("key_" + std::to_string(i)));
  NameTable table;
  std::map<const Name*, uint32_t> model;
  std::mt19937 random(7);
  for (int step = 0; step < 5000; ++step) {
    const Name* key = names[random() % names.size()];
    if (random() % 3 != 0) {
      NameTable::Slot& slot = table.Insert(key);
      slot.count++;
      model[key]++;
    } else if (NameTable::Slot* slot = table.Find(key)) {
      table.Erase(slot);
      model.erase(key);
    } else {
      EXPECT_EQ(model.count(key), 0u) << step;
    }
    if (step % 50 == 0) {
      for (const Name* name : names) {
        NameTable::Slot* slot = table.Find(name);
        auto it = model.find(name);
        ASSERT_EQ(slot != nullptr, it != model.end()) << name->view() << " at step " << step;
        if (slot) {
          EXPECT_EQ(slot->count, it->second);
        }
      }
    }
  }
  for (Name* name : names) ReleaseName(name);
}
