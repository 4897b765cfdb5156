// host_runs.cpp - a top-level run frees what the one before it left.
#include "api/host_runs.h"

#include "core/context.h"

namespace zelmar {

namespace {

// Host runs under way: one started while another runs is nested in it.
int hostRuns = 0;

// What the last top-level run left on the root chain: the entries from
// `newest` down to `older` (not included), as long as the chain has not been
// released or taken from since (`releases`). Empty when newest is null.
struct LeftByRun {
  Value* newest = nullptr;
  Value* older = nullptr;
  uint64_t releases = 0;
} left;

}  // namespace

void ForgetHostRuns() {
  hostRuns = 0;
  left = {};
}

bool AtTopLevel() { return hostRuns == 0 && Current == &RootContext; }

HostRunStart BeginHostRun() {
  HostRunStart start{RootContext.temporaries, AtTopLevel()};
  ++hostRuns;
  return start;
}

void EndHostRun(const HostRunStart& start, Value* keep) {
  --hostRuns;
  if (!start.topLevel || Current != &RootContext) return;
  // This run's own part: from the head down to where the run began.
  LeftByRun mine{RootContext.temporaries, start.head, 0};
  if (mine.newest == mine.older) mine.newest = nullptr;
  if (left.newest && left.releases == RootReleases && ReleaseRootPart(left.newest, left.older, keep)) {
    // A part that sat right on the one freed sits on what that one sat on.
    if (mine.older == left.newest) mine.older = left.older;
    // A result taken from the part freed moved to the head: it joins this part.
    if (RootContext.temporaries == keep && keep != mine.newest) {
      if (!mine.newest) mine.older = keep->nextTemporary;
      mine.newest = keep;
    }
  }
  mine.releases = RootReleases;
  left = mine.newest ? mine : LeftByRun{};
}

}  // namespace zelmar
