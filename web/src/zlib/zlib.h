// SPDX-License-Identifier: GPL-3.0-or-later
/* The few zlib calls the core makes, for the browser build: the WebAssembly
   toolchain has no zlib of its own without a download, so this folder holds a
   small one. uncompress2 is a complete inflate (stored, fixed and dynamic
   Huffman blocks, the zlib header and its Adler-32); compress2 writes stored
   blocks, which every inflate reads. */
#ifndef VREN_WEB_ZLIB_H
#define VREN_WEB_ZLIB_H

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char Bytef;
typedef unsigned int uInt;
typedef unsigned long uLong;
typedef unsigned long uLongf;

#define Z_OK 0
#define Z_STREAM_END 1
#define Z_DATA_ERROR (-3)
#define Z_MEM_ERROR (-4)
#define Z_BUF_ERROR (-5)

uLong compressBound(uLong sourceLen);
int compress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen, int level);
int uncompress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong* sourceLen);
uLong crc32(uLong crc, const Bytef* buf, uInt len);
uLong adler32(uLong adler, const Bytef* buf, uInt len);

#ifdef __cplusplus
}
#endif
#endif
