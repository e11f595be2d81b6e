/*
 * Brings a folder of made files into line with the catalogue while doing as little work as it can.
 * Each entry is planned as a job with a format and a list of files, and names are checked before
 * anything is written. Jobs whose stamps differ from the noted ones, or whose files are gone, are
 * shared out among threads. Faults are kept in the jobs and thrown together at the end, after the
 * stamps of the good ones have been saved.
 */
#include "making/Package.h"

#include <atomic>
#include <iostream>
#include <thread>

#include "Strings.h"
#include "making/Formats.h"
#include "making/Stamps.h"
#include "making/Tree.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

// Ties an extension, and where needed a kind of entry, to the function that makes it. The
// companions are extensions of further files that the function writes beside the main one.
struct Format {
  std::string extension;
  std::string kind;  // Empty: the line goes straight on to its painters.
  void (*make)(const Entry&, const fs::path&);
  std::vector<std::string> companions;
};

// The first match wins. The two ".plist" rows are told apart by kind, while a row with an empty
// kind takes an entry of any kind.
const Format kFormats[] = {
    {".png", "", makePicture},
    {".jpg", "", makePicture},
    {".mp3", "", makeSound},
    {".plist", "sheet", makeSheet, {".png"}},
    {".plist", "particles", makeParticles, {".png"}},
    {".fnt", "font", makeBitmapFont, {".png"}},
    {".json", "armature", makeArmature, {".png", ".plist"}},
    {".xml", "armature", makeArmature, {".png", ".plist"}},
};

// Points into the catalogue and the format table, so both must outlive it. The main file comes
// first in `files`, and an empty `fault` means success.
struct Job {
  const Entry* entry;
  const Format* format;
  std::vector<std::string> files;
  std::uint64_t stamp = 0;
  std::string fault;
};

Job plan(const Entry& entry) {
  const fs::path path = fs::path(entry.name).lexically_normal();
  // Normalising first moves any climb out of the folder to the front, so "a/../../b" becomes
  // "../b" and looking at the first part is enough.
  if (path.is_absolute() || *path.begin() == "..") throw CatalogueError(entry.place, "the path leaves the package");
  for (const auto& format : kFormats) {
    if (path.extension() != format.extension || !(format.kind.empty() || format.kind == entry.kind())) continue;
    Job job{&entry, &format, {path}};
    for (const auto& extension : format.companions) job.files.push_back(fs::path(path).replace_extension(extension));
    return job;
  }
  throw CatalogueError(entry.place, entry.kind() + " cannot make " + entry.name);
}

// The set has already sorted the faults and dropped repeats, so each gives one entry in the text.
void throwIfAny(const std::set<std::string>& faults) {
  std::string text;
  for (const auto& fault : faults) text += (text.empty() ? "" : "\n") + fault;
  if (!text.empty()) throw std::runtime_error(text);
}

// A name may be both a file and a frame, since views ask for those in different ways.
void requireUniqueNames(const std::vector<Job>& jobs) {
  std::map<std::string, std::string> files, frames;
  std::set<std::string> faults;
  // The first to claim a name keeps it, and later claims are reported with both places.
  const auto claim = [&](auto& taken, const std::string& name, const std::string& place) {
    const auto [first, isNew] = taken.emplace(name, place);
    if (!isNew) faults.insert(CatalogueError(place, name + " is already listed at " + first->second).what());
  };
  for (const auto& job : jobs) {
    // Companions count too: a picture "a.png" clashes with a sheet "a.plist", which also writes
    // "a.png".
    for (const auto& file : job.files) claim(files, file, job.entry->place);
    if (job.entry->kind() != "sheet") continue;
    for (const auto& frame : job.entry->members) claim(frames, frame.name, frame.place);
  }
  throwIfAny(faults);
}

// The fault is kept in the job because an exception that leaves a thread's function ends the
// program.
void run(Job& job, const fs::path& folder) {
  try {
    blaming(job.entry->place, [&] {
      const fs::path path = folder / job.files.front();
      fs::create_directories(path.parent_path());
      job.format->make(*job.entry, path);
    });
  } catch (const CatalogueError& error) {
    job.fault = error.what();
  }
}

void runOnAllCores(const std::vector<Job*>& jobs, const fs::path& folder) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter gives each index to one worker, so no two threads touch the same job and
    // the jobs need no lock.
    for (auto index = next++; index < jobs.size(); index = next++) run(*jobs[index], folder);
  };
  // The core count may be reported as 0, hence the least of one. Leaving the function joins the
  // threads, so all jobs are done when it returns.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(work);
}

}  // namespace

void updatePackage(const std::vector<Entry>& catalogue, const fs::path& sources, const fs::path& folder) {
  std::vector<Job> jobs;
  for (const auto& entry : catalogue) jobs.push_back(plan(entry));
  requireUniqueNames(jobs);

  fs::create_directories(folder);
  writeFile(folder / "package.json", Tree(Tree::Map{{"pixelsPerUnit", kPixelsPerUnit}}).json());
  // The canonical path needs the folder to exist, so it is created above. It also has no slash at
  // its end, which puts the stamps beside the folder and not inside it.
  const fs::path stampFile = fs::canonical(folder) += ".stamps";
  const Stamper stamper(sources);
  Stamps former = readStamps(stampFile), current;
  std::vector<Job*> due;
  for (auto& job : jobs) {
    job.stamp = stamper.stamp(*job.entry);
    const bool isFresh = std::all_of(job.files.begin(), job.files.end(), [&](const std::string& file) {
      // A file not noted before reads as 0, the same mark that unfinished and failed files get.
      return former[file] == job.stamp && fs::exists(folder / file);
    });
    // The pointer stays good because `jobs` no longer grows.
    if (!isFresh) due.push_back(&job);
    for (const auto& file : job.files) current[file] = isFresh ? job.stamp : 0;
  }
  // Removes only files that an earlier run noted, so anything else in the folder is left alone.
  for (const auto& [file, stamp] : former) {
    if (!current.contains(file)) fs::remove(folder / file);
  }
  // Written before as well as after, so that a run that is killed leaves no half-made file marked as good.
  writeStamps(stampFile, current);
  if (due.empty()) return;

  runOnAllCores(due, folder);
  std::set<std::string> faults;
  for (const Job* job : due) {
    if (!job->fault.empty()) faults.insert(job->fault);
    // A failed job marks all its files with 0, so the next run makes them again.
    for (const auto& file : job->files) current[file] = job->fault.empty() ? job->stamp : 0;
  }
  writeStamps(stampFile, current);
  throwIfAny(faults);
  std::cout << "Made " << due.size() << " of " << jobs.size() << " resources\n";
}

}  // namespace paint
