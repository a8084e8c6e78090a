// Writes and deletes the store's files on a thread of its own, in the order asked, so that a
// frame never waits for the disk. A file is replaced whole: its text goes to a temporary file
// that is flushed to the disk and then renamed over the old one, so a crash leaves one or the other.
// The data folder is not trusted to hold only what the game put there: a file is read only when
// it is a regular file (never a pipe, a device or a folder, which could block or never end), and
// the temporary file is always a new file of the game's own, never one reached through a link.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// Writes `text` to `path` atomically, now; false when any step failed (the old file then stays).
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text);

// The whole text of a regular file; nothing when there is none, or when `path` names something
// else (a pipe, a device, a folder) or cannot be read, which is logged.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path);

class FileWriter {
 public:
  FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();  // finishes every queued job first

  // Queues a write (text) or a delete (no text). The returned number is the job's ticket. A job
  // still waiting for the same file at the end of the queue is replaced by the new one, whose
  // outcome both tickets then report: many quick changes of one file cost one write.
  std::uint64_t Queue(std::filesystem::path path, std::optional<std::string> text);
  // Waits for the job, and every one before it; whether that job succeeded.
  bool Wait(std::uint64_t ticket);
  // Whether the job succeeded, or nothing while it is still queued.
  std::optional<bool> Result(std::uint64_t ticket);
  void WaitForAll();

 private:
  struct Job {
    std::uint64_t firstTicket;  // the tickets from this one to `ticket` are all answered by this job
    std::uint64_t ticket;
    std::filesystem::path path;
    std::optional<std::string> text;
  };
  struct Outcome {
    std::uint64_t firstTicket, ticket;
    bool ok;
  };
  std::optional<bool> Find(std::uint64_t ticket) const;
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> jobs_;
  std::uint64_t queued_ = 0;
  std::uint64_t done_ = 0;
  std::deque<Outcome> results_;  // of recent jobs, for Wait
  std::jthread thread_;
};

}  // namespace engine
