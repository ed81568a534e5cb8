// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resource limits for the Windows build (vren_windows.h): there are none to
// read, so the program takes the physical memory alone.

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned long long rlim_t;
struct rlimit {
  rlim_t rlim_cur;
  rlim_t rlim_max;
};
#define RLIM_INFINITY (~0ULL)
#define RLIMIT_DATA 2
#define RLIMIT_AS 9
int getrlimit(int recurso, struct rlimit* limite);

#ifdef __cplusplus
}
#endif
