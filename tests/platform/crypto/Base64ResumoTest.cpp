/*
 * Holds the Base64 functions and the digest function to known values, in both directions for
 * Base64, and checks that malformed text or an unsupported digest kind is refused.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/Resumo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/LibCriptografia.h"

TEST(Base64, CodificaEDecodifica) {
  // The last case has a zero byte first, so its length is given explicitly; a plain literal would
  // end there.
  const struct {
    std::string Dados, Texto;
  } Casos[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\x10", 3), "AP8Q"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(CodificaBase64(C.Dados), C.Texto);
    EXPECT_EQ(DecodificaBase64(C.Texto), C.Dados);
  }
  // Line breaks and blanks between or after the groups are skipped.
  EXPECT_EQ(DecodificaBase64("Zm9v\r\nYmFy "), "foobar");
}

TEST(Base64, TextosQueNaoSaoBase64) {
  // Incomplete groups, characters outside the alphabet, and padding that is misplaced, alone or
  // too long.
  for (const char* Texto : {"Zm9", "Zm9v@", "Z=9v", "====", "Zg===", "@@@@"}) {
    SCOPED_TRACE(Texto);
    EXPECT_FALSE(DecodificaBase64(Texto).has_value());
  }
}

TEST(Resumo, ValoresConhecidos) {
  const auto Hex = [](const std::string& Bytes) {
    static const char Digitos[] = "0123456789abcdef";
    std::string R;
    // The unsigned type keeps bytes from 0x80 up from becoming negative indexes: 0xA9 gives digits
    // 10 and 9, "a9".
    for (unsigned char C : Bytes) R += {Digitos[C >> 4], Digitos[C & 15]};
    return R;
  };
  EXPECT_EQ(Hex(CalculaResumo("abc", dgstSHA1)), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(CalculaResumo("abc", dgstSHA256)),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Hex(CalculaResumo("abc", dgstMD5)), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(CalculaResumo("abc", dgstSHA512).size(), 64u);
  EXPECT_THROW(CalculaResumo("abc", dgstSHA), ECriptografia);
}
