#pragma once

#include <sys/types.h>

#include <set>

// The system gives the id of an ended thread to a later one once it has given out all the others, which a busy machine
// does within minutes. A test that needs that at once runs again as the first process of namespaces of process ids and
// mounts of its own, where it chooses the next id.

// Whether this process is that copy.
bool runsInOwnIds();

enum class CopyOfTest { Passed, Failed, NoNamespace };
// Runs the current test again in such a copy, and waits for it.
CopyOfTest runThisTestInOwnIds();

// Whether the thread of this process with that id has ended.
bool threadIsGone(pid_t thread);

// The ids of the threads of this process.
std::set<pid_t> threadsOfThisProcess();

// Starts a thread, which the system gives the id of `ended`, a thread that has ended; it alone holds a block while the
// leak check runs. Fails the test where that check counts the block as leaked. Only in a copy that runs in its own ids.
void expectTheLeakCheckToSeeALaterThreadWithTheIdOf(pid_t ended);

// Whether the leak check is built into this program.
bool leakCheckIsBuiltIn();
