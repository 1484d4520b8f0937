#pragma once

#include <cstddef>
#include <string>

// The texts of a large script (the assembly, the intermediate code) run to
// tens of megabytes, written once from front to back. Backed by small pages,
// each 4 KiB of them costs the kernel a page fault on first touch, which on a
// virtual machine is much of the time spent writing them. These ask the
// kernel to back such storage with large pages instead, where it has them;
// they touch no memory and change no byte. Small storage is left alone.
void adviseLargePages(char* storage, std::size_t bytes);
void adviseLargePages(std::string& text);  // its reserved capacity

// Maps the pages of [storage, storage + bytes) for writing in one request
// (where the kernel offers it), instead of one page fault per page as the
// bytes are first written. Pages already mapped are left as they are.
void prefaultForWriting(char* storage, std::size_t bytes);
