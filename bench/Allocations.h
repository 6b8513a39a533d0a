#pragma once

// How often this process has called operator new.
long AllocationCount();
