/*
 * Encodes an 8-bit indexed QImage as GIF89a bytes in memory and then writes them to a file in one
 * go. writeGif builds the header, a global colour table padded to a power of two, and one image
 * descriptor. lzw compresses the pixel indexes through CodeStream, which packs the variable-width
 * codes into bytes, and putSubBlocks splits the result into length-prefixed chunks. putWord writes
 * each 16-bit field low byte first.
 */
#include "resources/gif_writer.h"

#include <QByteArray>
#include <QFile>

#include <unordered_map>

namespace art {
namespace {

// The GIF format caps codes at 12 bits, which gives codeLimit 4096.
constexpr int maxCodeBits = 12;
constexpr int codeLimit = 1 << maxCodeBits;

void putWord(QByteArray& out, int value) {
  out.append(char(value & 0xff));
  out.append(char((value >> 8) & 0xff));
}

// Packs variable-width codes, least significant bit first.
class CodeStream {
 public:
  void put(int code, int bits) {
    // New bits go above the pending ones and whole bytes leave from the low end; fewer than 8 bits
    // stay between calls, so a 12-bit code never needs more than 19 bits.
    pending_ |= quint32(code) << pendingBits_;
    pendingBits_ += bits;
    while (pendingBits_ >= 8) {
      bytes_.append(char(pending_ & 0xff));
      pending_ >>= 8;
      pendingBits_ -= 8;
    }
  }

  QByteArray finish() {
    // The last partial byte is padded with zero high bits.
    if (pendingBits_ > 0) bytes_.append(char(pending_ & 0xff));
    return bytes_;
  }

 private:
  QByteArray bytes_;
  quint32 pending_ = 0;
  int pendingBits_ = 0;
};

// LZW as GIF uses it: codes grow from minBits + 1 to 12 bits; a full table is cleared and restarted.
QByteArray lzw(const QImage& indexed, int minBits) {
  // The clear and end codes follow the literal indexes: with minBits 2, clear is 4, end is 5 and
  // the first table code is 6.
  const int clear = 1 << minBits;
  const int end = clear + 1;
  // A prefix code is at most 4095 and an index at most 255, so each key is unique.
  std::unordered_map<quint32, int> table;  // (prefix code << 8 | next index) -> code
  int next = 0;
  int bits = minBits + 1;
  CodeStream stream;
  const auto restart = [&] {
    // The clear code goes out at the current width, before the width resets, since the reader
    // still reads at that width.
    stream.put(clear, bits);
    table.clear();
    next = end + 1;
    bits = minBits + 1;
  };

  restart();
  // A value of -1 means no string is open; the first pixel opens one.
  int prefix = -1;
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* row = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      const int index = row[x];
      if (prefix < 0) {
        prefix = index;
        continue;
      }
      const quint32 key = quint32(prefix) << 8 | quint32(index);
      // The string extended by this index is already known, so it grows and nothing is emitted
      // yet.
      if (const auto found = table.find(key); found != table.end()) {
        prefix = found->second;
        continue;
      }
      stream.put(prefix, bits);
      // With minBits 2, codes 6 and 7 fit in 3 bits; adding code 8 makes next 9, which is over 8,
      // so later codes go out at 4 bits.
      if (next < codeLimit) {
        table.emplace(key, next++);
        // The reader adds its entries one code later, so it widens once next passes the width.
        if (next > (1 << bits) && bits < maxCodeBits) ++bits;
      } else {
        // Once next reaches 4096 the pair is not stored; a clear code is sent and the table starts
        // over.
        restart();
      }
      prefix = index;
    }
  }
  // Flushes the open string; a picture with no pixels yields only the clear and end codes.
  if (prefix >= 0) stream.put(prefix, bits);
  stream.put(end, bits);
  return stream.finish();
}

void putSubBlocks(QByteArray& out, const QByteArray& data) {
  // GIF data sub-blocks hold at most 255 bytes, each after its length byte, and a zero-length byte
  // ends the sequence.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    out.append(char(block.size()));
    out.append(block);
  }
  out.append('\0');
}

}  // namespace

bool writeGif(const QImage& indexed, const QString& path) {
  const QList<QRgb> palette = indexed.colorTable();
  if (indexed.format() != QImage::Format_Indexed8 || palette.isEmpty() || palette.size() > 256) return false;

  // The smallest table size of at least 2 that holds the palette: 3 colours give 2 bits and 256
  // give 8.
  int tableBits = 1;
  while ((1 << tableBits) < palette.size()) ++tableBits;
  // GIF needs an LZW minimum code size of at least 2, so a two-colour picture still uses 2.
  const int minBits = qMax(2, tableBits);

  QByteArray out("GIF89a");
  putWord(out, indexed.width());
  putWord(out, indexed.height());
  // The table's size field stores tableBits - 1 and stands for 2^tableBits entries.
  out.append(char(0x80 | 0x70 | (tableBits - 1)));  // global table, 8-bit colour resolution
  out.append('\0');                                 // background entry
  out.append('\0');                                 // square pixels
  // Entries beyond the palette are padded with black up to the full power of two.
  for (int entry = 0; entry < (1 << tableBits); ++entry) {
    const QRgb colour = entry < palette.size() ? palette[entry] : qRgb(0, 0, 0);
    out.append(char(qRed(colour)));
    out.append(char(qGreen(colour)));
    out.append(char(qBlue(colour)));
  }

  out.append(',');  // image descriptor: the whole screen, no local table, not interlaced
  putWord(out, 0);
  putWord(out, 0);
  putWord(out, indexed.width());
  putWord(out, indexed.height());
  out.append('\0');
  out.append(char(minBits));
  putSubBlocks(out, lzw(indexed, minBits));
  out.append(';');

  QFile file(path);
  // Succeeds only if opening, writing every byte and flushing all succeed; the first failure stops
  // the chain.
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.flush();
}

}  // namespace art
