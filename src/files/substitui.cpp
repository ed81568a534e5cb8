#include "files/substitui.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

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

bool NoLugar(const std::string& alvo, std::string_view bytes, std::string& erro) {
  const int fd = ::open(alvo.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    erro = "Não foi possível gravar o arquivo: " + MotivoSistema(errno);
    return false;
  }
  bool ok = EscreveTudo(fd, bytes);
  if (ok) ok = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  int e = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) erro = "Não foi possível gravar o arquivo: " + MotivoSistema(e);
  return ok;
}

}  // namespace

std::string MotivoSistema(int erro) {
  switch (erro) {
    case ENOENT:
      return "arquivo ou pasta não encontrado";
    case EACCES:
    case EPERM:
      return "permissão negada";
    case EISDIR:
      return "é uma pasta, não um arquivo";
    case ENOSPC:
      return "não há espaço livre no disco";
    case EROFS:
      return "o disco só permite leitura";
    case ENOTDIR:
      return "um nome do caminho não é uma pasta";
    case ENAMETOOLONG:
      return "nome de arquivo longo demais";
    case EDQUOT:
      return "a cota de disco foi excedida";
    default:
      return std::string("erro de entrada e saída (") + std::strerror(erro) + ")";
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
    erro = "Não foi possível gravar o arquivo: " + MotivoSistema(EISDIR);
    return false;
  }
  if (existia && !S_ISREG(antigo.st_mode)) {
    erro = "Não foi possível gravar o arquivo: não é um arquivo comum";
    return false;
  }

  // Another hard link would keep the old content under its name: write in
  // place, so that every name sees the new content.
  if (existia && antigo.st_nlink > 1) {
    if (modo) *modo = TModoGravacao::NoLugar;
    return NoLugar(alvo, bytes, erro);
  }

  const std::string pasta = Pasta(alvo);
  const std::size_t barra = alvo.rfind('/');
  std::string modelo =
      pasta + "/." + (barra == std::string::npos ? alvo : alvo.substr(barra + 1)) + ".XXXXXX";
  const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    // A folder that takes no new file may still hold a writable file.
    if (existia && (e == EACCES || e == EPERM || e == EROFS)) {
      if (modo) *modo = TModoGravacao::NoLugar;
      return NoLugar(alvo, bytes, erro);
    }
    erro = "Não foi possível gravar o arquivo: " + MotivoSistema(e);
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
    erro = "Não foi possível gravar o arquivo: " + MotivoSistema(e);
    return false;
  }
  // Makes the rename itself durable; a failure here loses nothing written.
  const int dfd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  if (modo) *modo = TModoGravacao::Atomica;
  return true;
}

}  // namespace vren
