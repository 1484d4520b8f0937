#pragma once

#include <cstddef>
#include <string>

// The texts of a large script (the assembly, the intermediate code) run to
// tens of megabytes, written once from front to back. Backed by small pages,
// each 4 KiB of them costs the kernel a page fault on first touch, which on a
// virtual machine is much of the time spent writing them. This asks the
// kernel to back the reserved capacity of `text` with large pages instead,
// where it has them; it touches no memory and changes no byte. Small
// capacities are left alone.
void adviseLargePages(std::string& text);

// Maps the pages of [storage, storage + bytes) for writing in one request
// (where the kernel offers it), instead of one page fault per page as the
// bytes are first written. Pages already mapped are left as they are.
void prefaultForWriting(char* storage, std::size_t bytes);
