// SPDX-License-Identifier: GPL-3.0-or-later
// The zip archive of an autograder: stored files, each with its mode.
#include "cli/zip.h"

#include <zlib.h>

#include <new>

namespace vren::cli {

namespace {

// Builds a zip archive in one string. Zip compresses each file, appends its local header, name and
// data to the output, and collects the matching directory entry in a second string. That directory
// goes after the last file, followed by the end record that says where it starts. U16 and U32
// write numbers low byte first, as the format requires, whatever the machine's byte order.
void U16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

void U32(std::string& s, std::uint32_t v) {
  U16(s, v & 0xFFFF);
  U16(s, v >> 16);
}

// Raw deflate (no zlib header), as zip's method 8 takes it.
std::string Deflate(const std::string& dados) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH can
  // complete the stream.
  std::string saida(deflateBound(&z, static_cast<uLong>(dados.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
  z.avail_in = static_cast<uInt>(dados.size());
  z.next_out = reinterpret_cast<Bytef*>(saida.data());
  z.avail_out = static_cast<uInt>(saida.size());
  const int r = deflate(&z, Z_FINISH);
  // total_out is read before deflateEnd, which releases the stream's state.
  saida.resize(z.total_out);
  deflateEnd(&z);
  if (r != Z_STREAM_END) throw std::bad_alloc();
  return saida;
}

// Date in the high half, time in the low: 0 << 9 | 1 << 5 | 1 = 0x21, so the value is 0x00210000.
constexpr std::uint32_t DataDos = (0u << 9 | 1u << 5 | 1u) << 16;  // 1980-01-01 00:00

}  // namespace

std::string Zip(const std::vector<TArquivoZip>& arquivos) {
  std::string zip, central;
  for (const TArquivoZip& a : arquivos) {
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(a.Bytes.data()), static_cast<uInt>(a.Bytes.size())));
    const std::string comprimido = Deflate(a.Bytes);
    // Taken before the header is appended, because the directory entry must point at the header's
    // first byte.
    const auto local = static_cast<std::uint32_t>(zip.size());
    // The local header.
    U32(zip, 0x04034b50);
    U16(zip, 20);      // version needed: deflate
    U16(zip, 0x0800);  // the name is UTF-8
    U16(zip, 8);
    U32(zip, DataDos);
    U32(zip, crc);
    U32(zip, static_cast<std::uint32_t>(comprimido.size()));
    U32(zip, static_cast<std::uint32_t>(a.Bytes.size()));
    U16(zip, static_cast<std::uint32_t>(a.Nome.size()));
    U16(zip, 0);
    zip += a.Nome;
    zip += comprimido;
    // Its entry in the central directory, made by Unix (3) so that the
    // permissions count.
    U32(central, 0x02014b50);
    U16(central, 3u << 8 | 20);
    U16(central, 20);
    U16(central, 0x0800);
    U16(central, 8);
    U32(central, DataDos);
    U32(central, crc);
    U32(central, static_cast<std::uint32_t>(comprimido.size()));
    U32(central, static_cast<std::uint32_t>(a.Bytes.size()));
    U16(central, static_cast<std::uint32_t>(a.Nome.size()));
    U16(central, 0);
    U16(central, 0);
    U16(central, 0);
    U16(central, 0);
    // The Unix mode sits in the high 16 bits, with the regular file bit added: 0644 becomes
    // 0100644, or 0x81A4 before the shift.
    U32(central, (0100000u | (a.Modo & 07777)) << 16);
    U32(central, local);
    central += a.Nome;
  }
  // Measured before the directory is appended, so it is the directory's own offset.
  const auto inicio = static_cast<std::uint32_t>(zip.size());
  zip += central;
  U32(zip, 0x06054b50);
  U16(zip, 0);
  U16(zip, 0);
  U16(zip, static_cast<std::uint32_t>(arquivos.size()));
  U16(zip, static_cast<std::uint32_t>(arquivos.size()));
  U32(zip, static_cast<std::uint32_t>(central.size()));
  U32(zip, inicio);
  U16(zip, 0);
  return zip;
}

}  // namespace vren::cli
