/* A small zlib for the browser build (see zlib.h). */
#include "zlib.h"

#include <string.h>

/* Table-driven CRC-32, low bit first. The table is built on the first call and kept in static
   storage. Inverting the value on entry and on exit lets calls be chained: pass the previous
   result back in to continue over the next piece. */
uLong crc32(uLong crc, const Bytef* buf, uInt len) {
  static unsigned long tabela[256];
  static int pronta = 0;
  if (!pronta) {
    for (unsigned long n = 0; n < 256; ++n) {
      unsigned long c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
      tabela[n] = c;
    }
    pronta = 1;
  }
  if (!buf) return 0;
  crc = crc ^ 0xFFFFFFFFUL;
  for (uInt i = 0; i < len; ++i) crc = tabela[(crc ^ buf[i]) & 0xFF] ^ (crc >> 8);
  return (crc ^ 0xFFFFFFFFUL) & 0xFFFFFFFFUL;
}

/* Keeps two sums modulo 65521: the low half adds the bytes, the high half adds each running low
   sum. Starting from 1, the single byte 97 gives 98 in both halves, 0x00620062. A null buffer
   yields the starting value 1. */
uLong adler32(uLong adler, const Bytef* buf, uInt len) {
  unsigned long a = adler & 0xFFFF, b = (adler >> 16) & 0xFFFF;
  if (!buf) return 1;
  for (uInt i = 0; i < len; ++i) {
    a = (a + buf[i]) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

/* Five header bytes per stored block, plus two for the stream header and four for the checksum.
   For n = 0 that is 11, exactly what compress2 writes; for n = 65535 it reserves one block more
   than is used. */
uLong compressBound(uLong n) { return n + 5 * (n / 65535 + 1) + 6; }

/* Wraps the input in stored blocks without shrinking it, so the level has no effect. */
int compress2(Bytef* dest, uLongf* destLen, const Bytef* src, uLong n, int level) {
  (void)level;
  /* This one check covers all the writes below, which do not test for room themselves. */
  if (*destLen < compressBound(n)) return Z_BUF_ERROR;
  Bytef* o = dest;
  *o++ = 0x78;
  *o++ = 0x01;
  uLong feito = 0;
  /* The body runs at least once, so empty input still produces the final block a decoder needs. A
     stored block's length has 16 bits, hence the 65535 limit. */
  do {
    uLong bloco = n - feito > 65535 ? 65535 : n - feito;
    *o++ = (feito + bloco == n) ? 1 : 0;
    *o++ = bloco & 0xFF;
    *o++ = (bloco >> 8) & 0xFF;
    *o++ = ~bloco & 0xFF;
    *o++ = (~bloco >> 8) & 0xFF;
    memcpy(o, src + feito, bloco);
    o += bloco;
    feito += bloco;
  } while (feito < n);
  uLong ad = adler32(1, src, (uInt)n);
  *o++ = (ad >> 24) & 0xFF;
  *o++ = (ad >> 16) & 0xFF;
  *o++ = (ad >> 8) & 0xFF;
  *o++ = ad & 0xFF;
  *destLen = (uLongf)(o - dest);
  return Z_OK;
}

/* --- inflate ------------------------------------------------------------ */

typedef struct {
  const Bytef* in;
  uLong nin, pos;
  /* Bits already taken from the input but not yet used, next one lowest; nbits says how many are
     valid. */
  unsigned long bits;
  int nbits;
  Bytef* out;
  uLong nout, opos;
  int curto; /* the input ended */
  int cheio; /* the output is full */
} Estado;

/* A canonical Huffman code: cont[l] counts the codes of length l, and simb lists the symbols by
   code length, then by value. */
typedef struct {
  short cont[16];
  short simb[320];
} Huff;

/* Takes n bits, lowest first, or returns -1 when the input runs out. Bytes are loaded only when
   needed, so fewer than 8 bits remain afterwards; the callers that realign to a byte rely on this.
   With n = 0 it returns 0 and reads nothing. */
static int bits(Estado* s, int n) {
  while (s->nbits < n) {
    if (s->pos >= s->nin) {
      s->curto = 1;
      return -1;
    }
    s->bits |= (unsigned long)s->in[s->pos++] << s->nbits;
    s->nbits += 8;
  }
  int v = (int)(s->bits & ((1UL << n) - 1));
  s->bits >>= n;
  s->nbits -= n;
  return v;
}

static int monta(Huff* h, const unsigned char* comp, int n) {
  short offs[16];
  memset(h->cont, 0, sizeof h->cont);
  for (int i = 0; i < n; ++i) h->cont[comp[i]]++;
  h->cont[0] = 0;
  /* Counts the codes still free at each length. Lengths 1, 2, 2 go 1, 1, 0 and fit exactly; three
     codes of length 1 give 2 - 3 = -1 and are refused. Incomplete codes are accepted. */
  int resta = 1;
  for (int l = 1; l < 16; ++l) {
    resta <<= 1;
    resta -= h->cont[l];
    if (resta < 0) return -1;
  }
  offs[1] = 0;
  for (int l = 1; l < 15; ++l) offs[l + 1] = offs[l] + h->cont[l];
  for (int i = 0; i < n; ++i)
    if (comp[i]) h->simb[offs[comp[i]]++] = (short)i;
  return 0;
}

/* Walks the lengths, tracking the first code of each and where its symbols start in simb. With
   lengths 1, 2, 2 for symbols 0 to 2, bits 1, 0 miss at length 1, then match code 2 at length 2
   and return simb[1], symbol 1. Returns -1 on exhausted input, -2 if no code matches. */
static int decodifica(Estado* s, const Huff* h) {
  int codigo = 0, primeiro = 0, indice = 0;
  for (int l = 1; l < 16; ++l) {
    int b = bits(s, 1);
    if (b < 0) return -1;
    codigo |= b;
    int c = h->cont[l];
    if (codigo - c < primeiro) return h->simb[indice + (codigo - primeiro)];
    indice += c;
    primeiro += c;
    primeiro <<= 1;
    codigo <<= 1;
  }
  return -2;
}

static int poe(Estado* s, Bytef b) {
  if (s->opos >= s->nout) {
    s->cheio = 1;
    return -1;
  }
  s->out[s->opos++] = b;
  return 0;
}

/* Indexed by symbol minus 257; the extra bits are added to the base. Symbol 266 has base 13 and
   one extra bit, so it means length 13 or 14. */
static const short baseComp[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
static const short extraComp[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
static const short baseDist[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                   193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
static const short extraDist[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

/* Decodes until symbol 256. Returns 0 at that end mark, -1 if the input ends, -2 for invalid data
   and -3 when the output is full. */
static int bloco(Estado* s, const Huff* lit, const Huff* dist) {
  for (;;) {
    int sim = decodifica(s, lit);
    if (sim < 0) return sim == -1 ? -1 : -2;
    if (sim < 256) {
      if (poe(s, (Bytef)sim)) return -3;
    } else if (sim == 256) {
      return 0;
    } else {
      sim -= 257;
      if (sim >= 29) return -2;
      int e = bits(s, extraComp[sim]);
      if (e < 0) return -1;
      int comp = baseComp[sim] + e;
      int d = decodifica(s, dist);
      if (d < 0) return d == -1 ? -1 : -2;
      if (d >= 30) return -2;
      e = bits(s, extraDist[d]);
      if (e < 0) return -1;
      uLong distancia = (uLong)(baseDist[d] + e);
      /* A copy may not reach back before the first byte written. */
      if (distancia > s->opos) return -2;
      /* Must go byte by byte because source and target may overlap: distance 1 with length 5
         repeats the last byte five times. */
      for (int i = 0; i < comp; ++i)
        if (poe(s, s->out[s->opos - distancia])) return -3;
    }
  }
}

static int dinamico(Estado* s, Huff* lit, Huff* dist) {
  static const unsigned char ordem[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  unsigned char comp[320];
  int nlen = bits(s, 5), ndist = bits(s, 5), ncode = bits(s, 4);
  if (nlen < 0 || ndist < 0 || ncode < 0) return -1;
  nlen += 257;
  ndist += 1;
  ncode += 4;
  if (nlen > 286 || ndist > 30) return -2;
  memset(comp, 0, sizeof comp);
  /* Lengths arrive in the order of this table; those not sent stay zero, meaning unused. */
  for (int i = 0; i < ncode; ++i) {
    int v = bits(s, 3);
    if (v < 0) return -1;
    comp[ordem[i]] = (unsigned char)v;
  }
  Huff cod;
  if (monta(&cod, comp, 19)) return -2;
  int i = 0;
  /* Both alphabets' lengths form one sequence, so a repeat may cross from the first into the
     second. */
  while (i < nlen + ndist) {
    int sim = decodifica(s, &cod);
    if (sim < 0) return sim == -1 ? -1 : -2;
    if (sim < 16) {
      comp[i++] = (unsigned char)sim;
    } else {
      int rep, v = 0;
      if (sim == 16) {
        if (i == 0) return -2;
        v = comp[i - 1];
        rep = bits(s, 2);
        if (rep < 0) return -1;
        rep += 3;
      } else if (sim == 17) {
        rep = bits(s, 3);
        if (rep < 0) return -1;
        rep += 3;
      } else {
        rep = bits(s, 7);
        if (rep < 0) return -1;
        rep += 11;
      }
      if (i + rep > nlen + ndist) return -2;
      while (rep--) comp[i++] = (unsigned char)v;
    }
  }
  /* Without a code for 256 the block could never end. */
  if (comp[256] == 0) return -2;
  if (monta(lit, comp, nlen) < 0) return -2;
  if (monta(dist, comp + nlen, ndist) < 0) return -2;
  return 0;
}

/* On return, destLen holds the bytes produced and sourceLen the bytes consumed, on failure as
   well. */
int uncompress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong* sourceLen) {
  Estado s;
  memset(&s, 0, sizeof s);
  s.in = source;
  s.nin = *sourceLen;
  s.out = dest;
  s.nout = *destLen;
  int r = 0;
  int cmf = bits(&s, 8), flg = bits(&s, 8);
  if (cmf < 0 || flg < 0) {
    /* The two header bytes, read as a big-endian number, must be a multiple of 31: 0x7801 is 30721
       = 31 * 991. Flag 0x20 announces a preset dictionary, which is refused. */
    r = -1;
  } else if ((cmf & 0x0F) != 8 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20)) {
    r = -2;
  } else {
    int ultimo = 0;
    while (!ultimo && r == 0) {
      ultimo = bits(&s, 1);
      int tipo = bits(&s, 2);
      if (ultimo < 0 || tipo < 0) {
        r = -1;
        break;
      }
      if (tipo == 0) {
        /* Stored data starts on a byte boundary, so the rest of the current byte is dropped. */
        s.bits = 0;
        s.nbits = 0;
        if (s.pos + 4 > s.nin) {
          r = -1;
          break;
        }
        unsigned n = s.in[s.pos] | (s.in[s.pos + 1] << 8);
        unsigned nn = s.in[s.pos + 2] | (s.in[s.pos + 3] << 8);
        s.pos += 4;
        if ((n ^ 0xFFFF) != nn) {
          r = -2;
          break;
        }
        for (unsigned i = 0; i < n && r == 0; ++i) {
          if (s.pos >= s.nin)
            r = -1;
          else if (poe(&s, s.in[s.pos++]))
            r = -3;
        }
      } else if (tipo == 1) {
        static Huff lit, dist;
        static int pronto = 0;
        /* The fixed codes never change, so they are built once and reused. */
        if (!pronto) {
          unsigned char comp[288];
          int i = 0;
          for (; i < 144; ++i) comp[i] = 8;
          for (; i < 256; ++i) comp[i] = 9;
          for (; i < 280; ++i) comp[i] = 7;
          for (; i < 288; ++i) comp[i] = 8;
          monta(&lit, comp, 288);
          for (i = 0; i < 30; ++i) comp[i] = 5;
          monta(&dist, comp, 30);
          pronto = 1;
        }
        r = bloco(&s, &lit, &dist);
      } else if (tipo == 2) {
        Huff lit, dist;
        r = dinamico(&s, &lit, &dist);
        if (r == 0) r = bloco(&s, &lit, &dist);
      } else {
        r = -2;
      }
    }
    if (r == 0) {
      /* The checksum is byte-aligned too, and is compared with one computed over the whole output. */
      s.bits = 0;
      s.nbits = 0;
      if (s.pos + 4 > s.nin) {
        r = -1;
      } else {
        uLong ad = ((uLong)s.in[s.pos] << 24) | ((uLong)s.in[s.pos + 1] << 16) | ((uLong)s.in[s.pos + 2] << 8) |
                   s.in[s.pos + 3];
        s.pos += 4;
        if (ad != adler32(1, dest, (uInt)s.opos)) r = -2;
      }
    }
  }
  *destLen = s.opos;
  *sourceLen = s.pos > s.nin ? s.nin : s.pos;
  if (r == 0) return Z_OK;
  if (r == -3) return Z_BUF_ERROR;
  /* Input that ends early counts as a buffer error only if the output is exactly full; otherwise
     the data is reported as bad. */
  if (r == -1) return s.opos == s.nout ? Z_BUF_ERROR : Z_DATA_ERROR;
  return Z_DATA_ERROR;
}
