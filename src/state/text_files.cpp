#include "state/text_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zarnith {

bool write_file_safely(const std::filesystem::path& path, std::string_view text, std::string& why) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) out.flush();
    if (!out) {
      why = std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    why = ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

TextFileRead read_text_file(const std::filesystem::path& path, std::uintmax_t largest,
                            std::string_view what) {
  TextFileRead read;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    read.missing = true;
    read.why = "is missing";
    return read;
  }
  if (std::filesystem::is_directory(status)) {
    read.why = "is a folder";
    return read;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > largest) {
    read.why = "is far too large to be " + std::string(what);
    return read;
  }
  std::ifstream in(path, std::ios::binary);
  read.text.assign(std::istreambuf_iterator<char>(in), {});
  if (!in) {
    read.why = "cannot be read";
    return read;
  }
  read.ok = true;
  return read;
}

}  // namespace zarnith
