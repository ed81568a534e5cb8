// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The POSIX names the Qt-free core and vren-run use, for their Windows build
// with mingw-w64 (scripts/windows.sh), which includes this header before
// every source file. Each one does there what the program needs of it:
//  - files are opened in binary mode (vren_windows.cpp sets the default), so
//    the bytes read and written are those of the Linux build, CR LF where the
//    .vrn format has CR LF and nothing else;
//  - what Windows lacks and the program only uses to do better (extended
//    attributes, owners, resource limits, non-blocking opens) does nothing,
//    and the program goes on as it does where the call fails;
//  - renaming over an existing file replaces it, as rename(2) does.
// Nothing here is used by the Linux build.

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#ifdef __cplusplus
// Before the macro below: <cstdio> takes back any macro named after a C
// function when it is first included, and not again.
#include <cstdio>
#endif

#ifdef __cplusplus
extern "C" {
#endif

// fcntl.h
#define O_CLOEXEC 0
#define O_NONBLOCK 0
#define O_DIRECTORY 0
#define F_GETFL 3
#define F_SETFL 4
#define AT_SYMLINK_NOFOLLOW 0x100
int fcntl(int fd, int comando, ...);
int posix_fallocate(int fd, off_t inicio, off_t tamanho);

// sys/stat.h, sys/types.h
#ifndef S_ISSOCK
#define S_ISSOCK(m) 0
#endif
#ifndef S_ISBLK
#define S_ISBLK(m) 0
#endif
typedef int uid_t;
typedef int gid_t;
int fchmod(int fd, mode_t modo);
int fchown(int fd, uid_t dono, gid_t grupo);
int fstatat(int pasta, const char* nome, struct stat* st, int opcoes);

// unistd.h, stdlib.h, dirent.h
long sysconf(int nome);
#define _SC_PAGESIZE 30
#define _SC_PHYS_PAGES 85
int fsync(int fd);
ssize_t pread(int fd, void* dados, size_t n, off_t posicao);
ssize_t pwrite(int fd, const void* dados, size_t n, off_t posicao);
int mkostemp(char* modelo, int opcoes);
char* realpath(const char* caminho, char* resolvido);
int dirfd(DIR* pasta);
int unlinkat(int pasta, const char* nome, int opcoes);

// stdio.h: replacing an existing file.
int vren_rename(const char* de, const char* para);
#define rename vren_rename

// errno.h
#ifndef EDQUOT
#define EDQUOT 122
#endif

// signal.h: a handler, reset when it runs, as Windows' signal() does.
// Windows has no SIGPIPE (a write to a closed pipe fails with EPIPE); the
// program only resets it to the default at start, before it installs its
// own handler of SIGTERM, so it names SIGTERM here.
#define SIGPIPE SIGTERM
typedef _sigset_t sigset_t;
#define SA_RESETHAND 0x80000000
struct sigaction {
  void (*sa_handler)(int);
  sigset_t sa_mask;
  int sa_flags;
};
int sigemptyset(sigset_t* conjunto);
int sigaction(int sinal, const struct sigaction* nova, struct sigaction* antiga);

#ifdef __cplusplus
}
#endif
