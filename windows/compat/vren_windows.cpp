// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX calls of vren_windows.h, on Windows, and the process's start:
// files and the standard streams in binary mode, the arguments in UTF-8, and
// the console showing UTF-8, as vren-run writes it.

#include "vren_windows.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "sys/resource.h"
#include "sys/xattr.h"

namespace {

// Run before main(), by the static constructors.
struct TPartida {
  TPartida() {
    // _fmode sets the mode of files opened later; descriptors 0, 1 and 2 are already open by then,
    // so each needs its own _setmode.
    _fmode = _O_BINARY;
    for (int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
  }
} partida_;

// The folders dirfd() gave a number to, by that number less PrimeiraPasta.
constexpr int PrimeiraPasta = 1 << 20;
// Guards pastas_, which dirfd() extends and NaPasta() reads.
std::mutex trava_;
std::vector<std::string> pastas_;

// Turns a number from dirfd() back into a path: 1048577 less PrimeiraPasta is 1, the second
// folder. The result is a copy made under the lock, since a later push_back may move the strings.
// An empty result means an unknown number, which the callers report as EBADF.
std::string NaPasta(int pasta, const char* nome) {
  std::lock_guard<std::mutex> t(trava_);
  const int i = pasta - PrimeiraPasta;
  if (i < 0 || i >= static_cast<int>(pastas_.size())) return {};
  return pastas_[static_cast<std::size_t>(i)] + "/" + nome;
}

}  // namespace

extern "C" {

// The program's main(), called with the arguments as UTF-8, as vren-run reads
// them on Linux: the runtime makes them in the system's code page, and the
// command line has them whole. windows.sh links with --wrap=main, so the
// runtime calls this first.
int __real_main(int argc, char** argv, char** ambiente);

int __wrap_main(int argc, char** argv, char** ambiente) {
  int n = 0;
  wchar_t** largos = CommandLineToArgvW(GetCommandLineW(), &n);
  std::vector<std::string> utf8;
  std::vector<char*> novos;
  // The wide arguments replace argv only if both counts agree; otherwise the runtime's own argv is
  // passed on.
  if (largos && n == argc) {
    for (int i = 0; i < n; ++i) {
      // The count includes the terminating null: "é" gives 3, so the string gets size 2 and the
      // second call writes its null over the string's own.
      const int bytes = WideCharToMultiByte(CP_UTF8, 0, largos[i], -1, nullptr, 0, nullptr, nullptr);
      std::string a(bytes > 0 ? static_cast<std::size_t>(bytes - 1) : 0, '\0');
      if (bytes > 1) WideCharToMultiByte(CP_UTF8, 0, largos[i], -1, a.data(), bytes, nullptr, nullptr);
      utf8.push_back(std::move(a));
    }
    // Pointers are taken only once utf8 has stopped growing, because growth moves the strings and
    // their short contents with them. Both vectors live until __real_main returns.
    for (std::string& a : utf8) novos.push_back(a.data());
    novos.push_back(nullptr);
    argv = novos.data();
  }
  if (largos) LocalFree(largos);
  return __real_main(argc, argv, ambiente);
}

int fcntl(int, int comando, ...) { return comando == F_GETFL || comando == F_SETFL ? 0 : -1; }

int posix_fallocate(int fd, off_t inicio, off_t tamanho) {
  const long long fim = static_cast<long long>(inicio) + tamanho;
  const long long atual = _filelengthi64(fd);
  // Errors come back as the return value, not as -1, and _chsize_s follows the same convention.
  if (atual < 0) return errno;
  // The file only ever grows: with inicio 100 and tamanho 50, a file of 120 bytes becomes 150, and
  // one of 200 is left alone.
  if (atual >= fim) return 0;
  return _chsize_s(fd, fim);
}

int fchmod(int, mode_t) { return 0; }
int fchown(int, uid_t, gid_t) { return 0; }

int fstatat(int pasta, const char* nome, struct stat* st, int) {
  const std::string caminho = NaPasta(pasta, nome);
  if (caminho.empty()) {
    errno = EBADF;
    return -1;
  }
  return stat(caminho.c_str(), st);
}

int unlinkat(int pasta, const char* nome, int) {
  const std::string caminho = NaPasta(pasta, nome);
  if (caminho.empty()) {
    errno = EBADF;
    return -1;
  }
  return _unlink(caminho.c_str());
}

// A folder already listed gets its old number again, so the list grows only with new names.
// Entries are never removed, which keeps a number valid after its DIR is closed.
int dirfd(DIR* pasta) {
  // mingw's DIR keeps the folder with its search pattern: "PASTA\*".
  std::string nome = pasta->dd_name;
  if (nome.size() >= 2 && nome.compare(nome.size() - 2, 2, "\\*") == 0) nome.resize(nome.size() - 2);
  std::lock_guard<std::mutex> t(trava_);
  for (std::size_t i = 0; i < pastas_.size(); ++i)
    if (pastas_[i] == nome) return PrimeiraPasta + static_cast<int>(i);
  pastas_.push_back(nome);
  return PrimeiraPasta + static_cast<int>(pastas_.size() - 1);
}

long sysconf(int nome) {
  if (nome == _SC_PAGESIZE) {
    SYSTEM_INFO s;
    GetSystemInfo(&s);
    return static_cast<long>(s.dwPageSize);
  }
  if (nome == _SC_PHYS_PAGES) {
    MEMORYSTATUSEX m;
    // GlobalMemoryStatusEx fails unless dwLength is filled in first.
    m.dwLength = sizeof m;
    SYSTEM_INFO s;
    GetSystemInfo(&s);
    if (!GlobalMemoryStatusEx(&m) || s.dwPageSize == 0) return -1;
    return static_cast<long>(m.ullTotalPhys / s.dwPageSize);
  }
  errno = EINVAL;
  return -1;
}

int fsync(int fd) { return _commit(fd); }

ssize_t pread(int fd, void* dados, size_t n, off_t posicao) {
  if (_lseeki64(fd, posicao, SEEK_SET) < 0) return -1;
  return _read(fd, dados, static_cast<unsigned>(n));
}

ssize_t pwrite(int fd, const void* dados, size_t n, off_t posicao) {
  if (_lseeki64(fd, posicao, SEEK_SET) < 0) return -1;
  return _write(fd, dados, static_cast<unsigned>(n));
}

int mkostemp(char* modelo, int opcoes) {
  const std::size_t n = std::strlen(modelo);
  // The length is tested first, so that modelo + n - 6 cannot point before the string.
  if (n < 6 || std::strcmp(modelo + n - 6, "XXXXXX") != 0) {
    errno = EINVAL;
    return -1;
  }
  static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device aleatorio;
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    // The letters are written into the caller's buffer, which ends up holding the name of the file
    // created. The modulus is 62, leaving out the array's terminating null.
    for (std::size_t i = n - 6; i < n; ++i) modelo[i] = letras[aleatorio() % (sizeof letras - 1)];
    const int fd = _open(modelo, _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | opcoes, _S_IREAD | _S_IWRITE);
    // _O_EXCL makes the open fail with EEXIST when the name is taken; only that failure draws
    // another name, up to 100 times.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

char* realpath(const char* caminho, char* resolvido) {
  // With a null resolvido, _fullpath allocates the result and the caller must free it; otherwise
  // the buffer must hold MAX_PATH characters.
  char* inteiro = _fullpath(resolvido, caminho, resolvido ? MAX_PATH : 0);
  if (!inteiro) return nullptr;
  // The program splits paths at '/', which Windows takes as well.
  for (char* c = inteiro; *c; ++c)
    if (*c == '\\') *c = '/';
  return inteiro;
}

int vren_rename(const char* de, const char* para) {
  if (MoveFileExA(de, para, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  // MoveFileExA reports through GetLastError, so the code is translated into the errno that
  // callers of rename read.
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      errno = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      errno = EACCES;
      break;
    case ERROR_DISK_FULL:
      errno = ENOSPC;
      break;
    default:
      errno = EIO;
  }
  return -1;
}

int sigemptyset(sigset_t* conjunto) {
  *conjunto = 0;
  return 0;
}

int sigaction(int sinal, const struct sigaction* nova, struct sigaction* antiga) {
  // signal() can only tell the old handler by installing another, so a mere query sets SIG_DFL for
  // a moment and the last step puts the old one back.
  void (*anterior)(int) = signal(sinal, nova ? nova->sa_handler : SIG_DFL);
  if (anterior == SIG_ERR) return -1;
  if (antiga) {
    antiga->sa_handler = anterior;
    antiga->sa_mask = 0;
    antiga->sa_flags = SA_RESETHAND;
  }
  if (!nova) signal(sinal, anterior);
  return 0;
}

int getrlimit(int, struct rlimit*) {
  errno = ENOSYS;
  return -1;
}

ssize_t listxattr(const char*, char*, size_t) {
  errno = ENOTSUP;
  return -1;
}

ssize_t getxattr(const char*, const char*, void*, size_t) {
  errno = ENOTSUP;
  return -1;
}

int fsetxattr(int, const char*, const void*, size_t, int) {
  errno = ENOTSUP;
  return -1;
}

}  // extern "C"
