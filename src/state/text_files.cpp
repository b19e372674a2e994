#include "state/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zarnith {

namespace {

// What stands at a path that is no plain file, in words that follow its name.
std::string not_a_file(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return "is a folder";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
      return "is a device, not a file";
    case std::filesystem::file_type::fifo:
      return "is a pipe, not a file";
    case std::filesystem::file_type::socket:
      return "is a socket, not a file";
    default:
      return "is not a file";
  }
}

// Where a write through `path` lands: the file a symbolic link names (and
// so on, link after link), so that a file kept as a link stays one and its
// target is the file updated. A link still, after as many links as the
// system itself follows, is a loop that names no file.
std::filesystem::path write_target(std::filesystem::path path) {
  std::error_code ec;
  for (int links = 0;
       links < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
       ++links) {
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

std::string system_error() { return std::strerror(errno); }

bool write_all(int fd, std::string_view text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The temporary file, made afresh under a name nobody else holds: never a
// file someone put there, never through a link (which could lead out of the
// folder), never a pipe (whose open would wait for a reader for ever). A
// plain file or a link under the name is what a write cut short (a crash,
// a power cut) left behind, and goes; anything else is left alone and said.
int make_temporary(const std::filesystem::path& temporary, std::string& why) {
  for (int tries = 0; tries < 2; ++tries) {
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
    struct stat left {};
    if (::lstat(temporary.c_str(), &left) != 0) continue;
    if (!S_ISREG(left.st_mode) && !S_ISLNK(left.st_mode)) {
      why = "its temporary file " + temporary.filename().string() + " " +
            not_a_file(std::filesystem::symlink_status(temporary).type()) + ", in the way";
      return -1;
    }
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) break;
  }
  if (why.empty()) why = system_error();
  return -1;
}

// The whole text into the new file, and on the disk before the call
// returns. A file that was there keeps its permissions (a private one stays
// private); a new one gets the usual ones.
bool write_whole(int fd, std::string_view text, const struct stat* old, std::string& why) {
  bool ok = old == nullptr || ::fchmod(fd, old->st_mode & 0777) == 0;
  ok = ok && write_all(fd, text);
  ok = ok && ::fsync(fd) == 0;
  if (!ok) why = system_error();
  if (::close(fd) != 0 && ok) {
    why = system_error();
    ok = false;
  }
  return ok;
}

// A rename is kept by the disk only once the folder that holds the name is.
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool write_file_safely(const std::filesystem::path& path, std::string_view text, std::string& why) {
  const std::filesystem::path target = write_target(path);
  std::error_code ec;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
    why = "is a link in a loop of links, which names no file";
    return false;
  }
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    why = not_a_file(std::filesystem::status(target, ec).type());
    return false;
  }
  // A file that may not be written (read-only, say) is refused as the shell
  // would refuse it, not replaced behind its back.
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    why = system_error();
    return false;
  }
  std::filesystem::path temporary = target;
  temporary += ".new";
  const int fd = make_temporary(temporary, why);
  if (fd < 0) return false;
  if (!write_whole(fd, text, exists ? &old : nullptr, why)) {
    ::unlink(temporary.c_str());
    return false;
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    why = ec.message();
    ::unlink(temporary.c_str());
    return false;
  }
  sync_folder(target.parent_path());
  return true;
}

bool write_into(const std::filesystem::path& path, std::string_view text, std::string& why) {
  // No O_CREAT: what is written into must already be there.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = system_error();
    return false;
  }
  bool ok = write_all(fd, text);
  if (!ok) why = system_error();
  if (::close(fd) != 0 && ok) {
    why = system_error();
    ok = false;
  }
  return ok;
}

TextFileRead read_text_file(const std::filesystem::path& path, std::uintmax_t largest,
                            std::string_view what) {
  TextFileRead read;
  std::error_code ec;
  // Through a symbolic link to what it names: a link to a device or a pipe
  // is refused like the device or the pipe, before anything is opened (a
  // pipe would wait for a writer for ever).
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    read.missing = true;
    read.why = "is missing";
    return read;
  }
  if (ec) {
    read.why = "cannot be read: " + ec.message();
    return read;
  }
  if (!std::filesystem::is_regular_file(status)) {
    read.why = not_a_file(status.type());
    return read;
  }
  const std::string too_large = "is far too large to be " + std::string(what);
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > largest) {
    read.why = too_large;
    return read;
  }
  // The size read may be stale or made up (a file growing as it is read, a
  // special file system): the limit holds for what is read, too.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.why = "cannot be read: " + std::string(std::strerror(errno));
    return read;
  }
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    read.text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (read.text.size() > largest) {
      read.text.clear();
      read.why = too_large;
      return read;
    }
  }
  if (in.bad()) {
    read.text.clear();
    read.why = "cannot be read";
    return read;
  }
  read.ok = true;
  return read;
}

}  // namespace zarnith
