// Whole-file reading and crash-safe whole-file writing.
#pragma once

#include <string>
#include <string_view>

enum class ReadStatus { OK, MISSING, FAILED };

// Reads the whole file at `path` into `content`. MISSING when nothing exists at `path`; FAILED with
// the system's text of the error in `error` for any other failure.
ReadStatus read_whole_file(const std::string& path, std::string& content, std::string& error);

// Replaces the file at `path` by `content`: writes a new file beside it, flushes it to disk and renames
// it over `path`, so that a crash at any moment leaves either the old or the new file. An existing
// file's permissions are kept. On failure the old file is untouched, the new one is removed, and
// `error` holds the system's text of the error.
bool write_file_atomically(const std::string& path, std::string_view content, std::string& error);
