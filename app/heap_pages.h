#pragma once

// Asks for the program's heap in large (2 MiB) pages, and keeps freed memory in the heap.
// Call first thing in main, before the big pictures are made.
void KeepHeapInLargePages();
