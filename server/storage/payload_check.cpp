/*
 * Decodes the Base64 in memory, then inflates it into one block that is overwritten each round, so
 * a large save is measured without being held whole.
 */
#include "server/storage/payload_check.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <vector>

namespace isle::server {

std::string CheckCompressedPayload(std::string_view base64) {
  if (base64.empty() || base64.size() % 4 != 0) return "not Base64";
  std::vector<unsigned char> bytes(base64.size() / 4 * 3);
  if (EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                      static_cast<int>(base64.size())) < 0) {
    return "not Base64";
  }
  // EVP_DecodeBlock writes padding out as zero bytes, so they are taken off here: "QQ==" decodes
  // to 3 bytes, of which 1 is data.
  std::size_t size = bytes.size();
  if (base64.back() == '=') --size;
  if (base64[base64.size() - 2] == '=') --size;
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 16) != Z_OK) return "GZip could not start";
  stream.next_in = bytes.data();
  stream.avail_in = static_cast<uInt>(size);
  unsigned char block[16384];
  std::size_t total = 0;
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = block;
    stream.avail_out = sizeof block;
    result = inflate(&stream, Z_NO_FLUSH);
    total += sizeof block - stream.avail_out;
    if ((result != Z_OK && result != Z_STREAM_END) || total > kMaxInflatedSaveBytes) break;
  }
  // Input left over after the stream's end means trailing bytes, which also fail the payload.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (total > kMaxInflatedSaveBytes) return "it inflates beyond the limit";
  return whole ? std::string() : "not one whole GZip stream";
}

}  // namespace isle::server
