/*
 * Replaces, deletes and reads whole files, and runs the writes and deletes on a background thread.
 * Queue numbers each job and appends it; Run takes jobs from the front, does the disk work without
 * the lock and then publishes the outcome, which Wait and Result look up by ticket. The mutex
 * guards the queue, the counters and the outcomes, and one condition variable serves both the
 * thread waiting for work and the callers waiting for results.
 */
#include "engine/store/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

namespace {

// A single write may take only part of the text or be interrupted by a signal, so it goes on from
// where the last one stopped.
bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename or a removal is an entry in the folder, which needs a flush of its own to survive a
// power cut. This is best effort: a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Delete(const std::filesystem::path& path) {
  std::error_code error;
  // A file that is already missing sets no error, so deleting it counts as success.
  std::filesystem::remove(path, error);
  if (error) {
    log::Error("Cannot delete {}: {}", path.string(), error.message());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

// Once this many newer outcomes have come in, an outcome is dropped, and its tickets are answered
// with true.
constexpr std::size_t kResultsKept = 256;

std::string ErrorText(int error) { return std::generic_category().message(error); }

// A new file at `path`, made here and now: never an existing file and never through a link.
// A temporary file left by a kill in the middle of a write is removed first (only the name goes,
// never what a link there may point at).
int CreateNew(const std::filesystem::path& path) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), kFlags, 0644);
  // O_EXCL refuses any existing name, even a dangling link. The second try happens once, so a name
  // that reappears in between is an error.
  if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), kFlags, 0644);
  return fd;
}

bool ReadAll(int fd, std::string& text) {
  char buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    log::Error("Cannot make the folder {}: {}", path.parent_path().string(), error.message());
    return false;
  }
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  const int fd = CreateNew(temporary);
  if (fd < 0) {
    log::Error("Cannot write {}: {}", temporary.string(), ErrorText(errno));
    return false;
  }
  // The text must be on the disk before the rename; otherwise a power cut could leave the new name
  // on an empty or partial file.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Kept because close may overwrite errno.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    log::Error("Cannot write {}: {}", path.string(), ErrorText(written ? errno : writeError));
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is an ordinary case, such as a first start, and is not logged.
    if (errno != ENOENT && errno != ENOTDIR)
      log::Error("Cannot read {}: {}", path.string(), ErrorText(errno));
    return std::nullopt;
  }
  struct stat status {};
  const bool known = ::fstat(fd, &status) == 0;
  const bool plain = known && S_ISREG(status.st_mode);
  std::string text;
  const bool read = plain && ReadAll(fd, text);
  const int error = errno;
  ::close(fd);
  if (read) return text;
  if (known && !plain) {
    log::Error("Not read: {} is not a plain file", path.string());
  } else {
    log::Error("Cannot read {}: {}", path.string(), ErrorText(error));
  }
  return std::nullopt;
}

// thread_ is the last member, so the mutex, queue and counters exist before Run starts and outlive
// the join in the thread's destructor.
FileWriter::FileWriter() : thread_([this](std::stop_token stop) { Run(stop); }) {}

FileWriter::~FileWriter() {
  WaitForAll();
  thread_.request_stop();
  changed_.notify_all();
}

std::uint64_t FileWriter::Queue(std::filesystem::path path, std::optional<std::string> text) {
  std::uint64_t ticket = 0;
  {
    const std::lock_guard lock(mutex_);
    ticket = ++queued_;
    // Only the last job may be merged, since replacing an earlier one would break the order. If
    // ticket 5 waits for a file and 6 comes for the same one, the job covers 5 to 6 and holds only
    // the newer content. A job that Run has already taken is out of the queue and is never
    // altered.
    if (!jobs_.empty() && jobs_.back().path == path) {
      jobs_.back().ticket = ticket;
      jobs_.back().text = std::move(text);
    } else {
      jobs_.push_back({ticket, ticket, std::move(path), std::move(text)});
    }
  }
  changed_.notify_all();
  return ticket;
}

std::optional<bool> FileWriter::Find(std::uint64_t ticket) const {
  for (const Outcome& outcome : results_) {
    if (outcome.firstTicket <= ticket && ticket <= outcome.ticket) return outcome.ok;
  }
  return std::nullopt;
}

// The ticket must be one that Queue returned, or 0, which is done from the start; a higher number
// would wait until that many were queued.
bool FileWriter::Wait(std::uint64_t ticket) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return done_ >= ticket; });
  return Find(ticket).value_or(true);  // long done, as in Result
}

std::optional<bool> FileWriter::Result(std::uint64_t ticket) {
  const std::lock_guard lock(mutex_);
  if (done_ < ticket) return std::nullopt;
  return Find(ticket).value_or(true);  // long done; a failure would have been seen since
}

void FileWriter::WaitForAll() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return done_ >= queued_; });
}

void FileWriter::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, stop, [&] { return !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopped with nothing left to do
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked during the disk work, so that Queue does not make a frame wait for it.
    lock.unlock();
    const bool ok = job.text ? WriteFileAtomically(job.path, *job.text) : Delete(job.path);
    lock.lock();
    // Jobs finish in ticket order, so one number tells that everything up to it is done. It
    // changes under the same lock as the results, so a woken waiter finds both.
    done_ = job.ticket;
    results_.push_back({job.firstTicket, job.ticket, ok});
    if (results_.size() > kResultsKept) results_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace engine
