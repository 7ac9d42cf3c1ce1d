#pragma once
// Process memory housekeeping.

namespace ZimbryCards::Platform {

// Gives the pages of freed heap memory back to the system, in every thread's heap (glibc keeps
// them otherwise, so temporary work of start-up would stay resident). Does nothing elsewhere.
void ReturnFreedMemory();

// Makes every thread allocate from one shared heap. Called first thing in main: the software
// renderer's many worker threads would otherwise each keep a heap of their own.
void ShareOneHeap();

}  // namespace ZimbryCards::Platform
