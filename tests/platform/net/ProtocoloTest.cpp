/*
 * Checks the wire format of the protocol's messages. CodificaMensagem yields a frame made of a
 * 4-byte length and a body; DecodificaMensagem takes the body alone, and TLeitorMensagem then
 * reads the values in the order they were written. Bad input must end in EProtocolo, either on
 * decoding or on reading a value.
 */
#include "platform/net/Protocolo.h"

#include <gtest/gtest.h>

namespace {

// Drops the 4-byte length, which the decoder doesn't expect.
std::string Corpo(const TMensagem& M) { return CodificaMensagem(M).substr(4); }

TEST(Protocolo, MensagemIdaEVolta) {
  TParams Params;
  Params.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(7);
  Params.CreateParam(TFieldType::ftString, "Nome").Value = TValor::Texto("Ação");
  // The explicit length 2 keeps the zero byte, which would otherwise end the string.
  TMensagem M{TTipoMensagem::Execute, {TValor::Inteiro32(3), TValor::Bytes(std::string("\0\1", 2))}};
  AdicionaParams(M.Valores, Params);
  AdicionaErros(M.Valores, {{.Linha = 2, .ErrorCode = -803, .Mensagem = "duplicado", .UpdateKind = TUpdateKind::ukInsert}});

  const std::string Quadro = CodificaMensagem(M);
  // The length is little-endian; its two low bytes are enough for a body this small.
  EXPECT_EQ(Quadro.size() - 4, static_cast<unsigned char>(Quadro[0]) | static_cast<unsigned char>(Quadro[1]) << 8);
  const TMensagem Lida = DecodificaMensagem(std::string_view(Quadro).substr(4));
  EXPECT_EQ(Lida.Tipo, TTipoMensagem::Execute);
  TLeitorMensagem L(Lida);
  EXPECT_EQ(L.Inteiro(), 3);
  EXPECT_EQ(L.Bytes(), std::string("\0\1", 2));
  const TParams P = L.Params();
  ASSERT_EQ(P.Count(), 2);
  EXPECT_EQ(P[1].Name, "Nome");
  EXPECT_EQ(P[1].DataType, TFieldType::ftString);
  EXPECT_EQ(P[1].Value, TValor::Texto("Ação"));
  const std::vector<TErroAplicacao> E = L.Erros();
  ASSERT_EQ(E.size(), 1u);
  EXPECT_EQ(E[0].ErrorCode, -803);
  EXPECT_EQ(E[0].UpdateKind, TUpdateKind::ukInsert);
  // Fim accepts the message only after its values were all read.
  EXPECT_NO_THROW(L.Fim());
}

TEST(Protocolo, MensagensInvalidas) {
  const struct {
    const char* Caso;
    std::string Corpo;
  } Casos[] = {
      {"vazia", ""},
      {"tipo desconhecido", std::string("\x09", 1)},
      {"valor cortado", std::string("\x01\x08\x05" "ab", 5)},
      {"etiqueta desconhecida", std::string("\x01\x63", 2)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_THROW(DecodificaMensagem(C.Corpo), EProtocolo);
  }
  const TMensagem Curta = DecodificaMensagem(Corpo({TTipoMensagem::Login, {TValor::Texto("A")}}));
  TLeitorMensagem L(Curta);
  EXPECT_THROW(L.Inteiro(), EProtocolo);
  TLeitorMensagem L2(Curta);
  L2.Texto();
  EXPECT_THROW(L2.Texto(), EProtocolo);
  // Announces a million parameters and carries none: the count must be refused.
  const TMensagem ParamsDemais = DecodificaMensagem(Corpo({TTipoMensagem::Execute, {TValor::Inteiro32(1000000)}}));
  TLeitorMensagem L3(ParamsDemais);
  EXPECT_THROW(L3.Params(), EProtocolo);
}

}  // namespace
