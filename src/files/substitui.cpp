// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/substitui.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/idioma.h"

namespace vren {

namespace {

bool EscreveTudo(int fd, std::string_view bytes) {
  std::size_t feito = 0;
  while (feito < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    feito += static_cast<std::size_t>(n);
  }
  return true;
}

// The extended attributes of the old file onto the new one (those the user
// may set; the rest stay behind silently, as a copy would leave them).
void CopiaAtributos(const std::string& de, int para) {
  const ssize_t tamanho = ::listxattr(de.c_str(), nullptr, 0);
  if (tamanho <= 0) return;
  std::vector<char> nomes(static_cast<std::size_t>(tamanho));
  const ssize_t n = ::listxattr(de.c_str(), nomes.data(), nomes.size());
  for (ssize_t i = 0; i < n;) {
    const char* nome = nomes.data() + i;
    const ssize_t v = ::getxattr(de.c_str(), nome, nullptr, 0);
    if (v >= 0) {
      std::vector<char> valor(static_cast<std::size_t>(v));
      if (::getxattr(de.c_str(), nome, valor.data(), valor.size()) == v)
        ::fsetxattr(para, nome, valor.data(), valor.size(), 0);
    }
    i += static_cast<ssize_t>(std::strlen(nome)) + 1;
  }
}

std::string Pasta(const std::string& caminho) {
  const std::size_t barra = caminho.rfind('/');
  return barra == std::string::npos ? "." : (barra == 0 ? "/" : caminho.substr(0, barra));
}

// Reads the whole file from its start; false on a failure.
bool LeTudo(int fd, std::string& bytes) {
  char bloco[65536];
  for (off_t pos = 0;;) {
    const ssize_t n = ::pread(fd, bloco, sizeof bloco, pos);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    bytes.append(bloco, static_cast<std::size_t>(n));
    pos += n;
  }
}

bool EscreveDoInicio(int fd, std::string_view bytes) {
  std::size_t feito = 0;
  while (feito < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + feito, bytes.size() - feito, static_cast<off_t>(feito));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    feito += static_cast<std::size_t>(n);
  }
  return true;
}

// Over the old content of the same file. The room for the new content is
// taken first, so that a full disk refuses the save before a byte of the old
// content is touched; and the old content is kept in memory until the new one
// is whole, to be put back when a write still fails.
bool NoLugar(const std::string& alvo, std::string_view bytes, std::string& erro) {
  int fd = ::open(alvo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  const bool legivel = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EPERM)) fd = ::open(alvo.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    erro = VREN_TR("substitui", "Não foi possível gravar o arquivo: ") + MotivoSistema(errno);
    return false;
  }
  auto falha = [&](int e, const char* depois) {
    erro = VREN_TR("substitui", "Não foi possível gravar o arquivo: ") + MotivoSistema(e) + depois;
    ::close(fd);
    return false;
  };
  struct stat antes {};
  if (::fstat(fd, &antes) != 0) return falha(errno, "");
  std::string antigo;
  if (legivel && !LeTudo(fd, antigo)) return falha(errno, "");

  const off_t tamanho = std::max<off_t>(antes.st_size, static_cast<off_t>(bytes.size()));
  if (const int r = ::posix_fallocate(fd, 0, tamanho); r != 0) {
    // A file system that cannot reserve room is written without it; one
    // that has no room refuses the save, the old content whole (and its
    // length as it was).
    if (r != EOPNOTSUPP && r != ENOSYS && r != EINVAL) {
      (void)::ftruncate(fd, antes.st_size);
      return falha(r, VREN_TR("substitui", "; o arquivo não foi alterado"));
    }
  }

  bool ok = EscreveDoInicio(fd, bytes);
  if (ok) ok = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (!ok) {
    const int e = errno;
    // The old content back over the room it had.
    const bool devolvido = legivel && EscreveDoInicio(fd, antigo) &&
                           ::ftruncate(fd, static_cast<off_t>(antigo.size())) == 0 && ::fsync(fd) == 0;
    return falha(e, devolvido ? VREN_TR("substitui", "; o conteúdo anterior foi mantido") : "");
  }
  if (::close(fd) != 0) {
    erro = VREN_TR("substitui", "Não foi possível gravar o arquivo: ") + MotivoSistema(errno);
    return false;
  }
  return true;
}

// The temporary files of `alvo`'s saves: ".NAME.vren-tmp-" and six characters.
std::string PrefixoTemporario(const std::string& alvo) {
  const std::size_t barra = alvo.rfind('/');
  return "." + (barra == std::string::npos ? alvo : alvo.substr(barra + 1)) + ".vren-tmp-";
}

// Removes what saves of `alvo` killed midway left in its folder.
void RemoveSobras(const std::string& pasta, const std::string& alvo) {
  DIR* d = ::opendir(pasta.c_str());
  if (!d) return;
  const std::string prefixo = PrefixoTemporario(alvo);
  while (const dirent* e = ::readdir(d)) {
    const std::string_view nome = e->d_name;
    if (nome.size() != prefixo.size() + 6 || nome.substr(0, prefixo.size()) != prefixo) continue;
    struct stat st {};
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

}  // namespace

std::string MotivoSistema(int erro) {
  switch (erro) {
    case ENOENT:
      return VREN_TR("substitui", "arquivo ou pasta não encontrado");
    case EACCES:
    case EPERM:
      return VREN_TR("substitui", "permissão negada");
    case EISDIR:
      return VREN_TR("substitui", "é uma pasta, não um arquivo");
    case ENOSPC:
      return VREN_TR("substitui", "não há espaço livre no disco");
    case EROFS:
      return VREN_TR("substitui", "o disco só permite leitura");
    case ENOTDIR:
      return VREN_TR("substitui", "um nome do caminho não é uma pasta");
    case ENAMETOOLONG:
      return VREN_TR("substitui", "nome de arquivo longo demais");
    case EDQUOT:
      return VREN_TR("substitui", "a cota de disco foi excedida");
    default:
      return std::string(VREN_TR("substitui", "erro de entrada e saída (")) + std::strerror(erro) + ")";
  }
}

bool SubstituiArquivo(const std::string& caminho, std::string_view bytes, std::string& erro,
                      TModoGravacao* modo) {
  std::string alvo = caminho;
  if (char* real = ::realpath(caminho.c_str(), nullptr)) {
    alvo = real;
    std::free(real);
  }
  struct stat antigo {};
  const bool existia = ::stat(alvo.c_str(), &antigo) == 0;
  if (existia && S_ISDIR(antigo.st_mode)) {
    erro = VREN_TR("substitui", "Não foi possível gravar o arquivo: ") + MotivoSistema(EISDIR);
    return false;
  }
  if (existia && !S_ISREG(antigo.st_mode)) {
    erro = VREN_TR("substitui", "Não foi possível gravar o arquivo: não é um arquivo comum");
    return false;
  }

  // Another hard link would keep the old content under its name: write in
  // place, so that every name sees the new content.
  const std::string pasta = Pasta(alvo);
  if (existia && antigo.st_nlink > 1) {
    if (modo) *modo = TModoGravacao::NoLugar;
    if (!NoLugar(alvo, bytes, erro)) return false;
    RemoveSobras(pasta, alvo);
    return true;
  }

  std::string modelo = pasta + "/" + PrefixoTemporario(alvo) + "XXXXXX";
  const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    // A folder that takes no new file may still hold a writable file.
    if (existia && (e == EACCES || e == EPERM || e == EROFS)) {
      if (modo) *modo = TModoGravacao::NoLugar;
      if (!NoLugar(alvo, bytes, erro)) return false;
      RemoveSobras(pasta, alvo);
      return true;
    }
    erro = VREN_TR("substitui", "Não foi possível gravar o arquivo: ") + MotivoSistema(e);
    return false;
  }
  const std::string& temporario = modelo;

  bool ok = EscreveTudo(fd, bytes);
  if (ok) {
    if (existia) {
      // The old file's mode, owner (where allowed) and attributes.
      ::fchmod(fd, antigo.st_mode & 07777);
      if (::fchown(fd, antigo.st_uid, antigo.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), antigo.st_gid);
      CopiaAtributos(alvo, fd);
    } else {
      const mode_t mascara = ::umask(0);
      ::umask(mascara);
      ::fchmod(fd, 0666 & ~mascara);
    }
    ok = ::fsync(fd) == 0;
  }
  int e = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (ok && ::rename(temporario.c_str(), alvo.c_str()) != 0) {
    ok = false;
    e = errno;
  }
  if (!ok) {
    ::unlink(temporario.c_str());
    erro = VREN_TR("substitui", "Não foi possível gravar o arquivo: ") + MotivoSistema(e);
    return false;
  }
  // Makes the rename itself durable; a failure here loses nothing written.
  const int dfd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  RemoveSobras(pasta, alvo);
  if (modo) *modo = TModoGravacao::Atomica;
  return true;
}

}  // namespace vren
