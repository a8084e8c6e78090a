#include "engine/store/file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

namespace {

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

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Delete(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) {
    log::Error("Cannot delete {}: {}", path.string(), error.message());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

constexpr std::size_t kResultsKept = 256;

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
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::Error("Cannot write {}: {}", temporary.string(), std::generic_category().message(errno));
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    log::Error("Cannot write {}: {}", path.string(),
               std::generic_category().message(written ? errno : writeError));
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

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
    jobs_.push_back({ticket, std::move(path), std::move(text)});
  }
  changed_.notify_all();
  return ticket;
}

bool FileWriter::Wait(std::uint64_t ticket) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return done_ >= ticket; });
  for (const auto& [done, ok] : results_) {
    if (done == ticket) return ok;
  }
  return true;  // long done, as in Result
}

std::optional<bool> FileWriter::Result(std::uint64_t ticket) {
  const std::lock_guard lock(mutex_);
  if (done_ < ticket) return std::nullopt;
  for (const auto& [done, ok] : results_) {
    if (done == ticket) return ok;
  }
  return true;  // long done; a failure would have been seen since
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
    lock.unlock();
    const bool ok = job.text ? WriteFileAtomically(job.path, *job.text) : Delete(job.path);
    lock.lock();
    done_ = job.ticket;
    results_.emplace_back(job.ticket, ok);
    if (results_.size() > kResultsKept) results_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace engine
