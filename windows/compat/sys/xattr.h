// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended attributes for the Windows build (vren_windows.h): a file has
// none, so a save copies none.

#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

ssize_t listxattr(const char* caminho, char* nomes, size_t tamanho);
ssize_t getxattr(const char* caminho, const char* nome, void* valor, size_t tamanho);
int fsetxattr(int fd, const char* nome, const void* valor, size_t tamanho, int opcoes);

#ifdef __cplusplus
}
#endif
