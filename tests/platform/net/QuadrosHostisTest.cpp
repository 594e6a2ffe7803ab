// Frames made to cost the reader memory: each is refused, or read, within a
// small bound of the bytes that really arrived. The peaks are printed.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <iostream>
#include <string>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/ErrosDados.h"
#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "tests/platform/net/MedidorMemoria.h"

namespace {

using namespace std::string_literals;

void Mostra(const char* Caso, size_t Pico) { std::cout << Caso << ": pico de " << Pico << " bytes\n"; }

// A length of 64 MiB and one byte of body, then the other side closes.
TEST(QuadrosHostis, TamanhoSemCorpoCustaPoucosKB) {
  const struct {
    const char* Caso;
    uint32_t Limite;
  } Casos[] = {
      {"antes do login", TamanhoMaximoQuadroSemLogin},
      {"depois do login", TamanhoMaximoQuadro},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    int Par[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, Par), 0);
    TSoquete Leitor(Par[0]), Outro(Par[1]);
    const std::string Bytes = "\x00\x00\x00\x04\x01"s;
    ASSERT_EQ(::send(Outro.Descritor(), Bytes.data(), Bytes.size(), 0), 5);
    Outro.Interrompe();
    const TMedidorMemoria Medidor;
    EXPECT_THROW(Leitor.LeQuadro(C.Limite), EProtocolo);
    Mostra(C.Caso, Medidor.Pico());
    EXPECT_LT(Medidor.Pico(), 8u << 10);
  }
}

// 64 MiB of null values: each would take 48 bytes once read.
TEST(QuadrosHostis, MensagemDeMilhoesDeNulosRecusada) {
  std::string Corpo(TamanhoMaximoQuadro, '\0');
  Corpo[0] = static_cast<char>(TTipoMensagem::Execute);
  {
    const TMedidorMemoria Medidor;
    EXPECT_THROW(DecodificaMensagem(Corpo), EProtocolo);
    Mostra("64 MiB de nulos", Medidor.Pico());
    EXPECT_LT(Medidor.Pico(), MaximoValoresMensagem * sizeof(TValor) * 2);
  }
  Corpo.resize(1 + MaximoValoresMensagem);
  EXPECT_EQ(DecodificaMensagem(Corpo).Valores.size(), MaximoValoresMensagem);
}

// A 16 MiB delta whose column count is its byte count, sent to be applied.
TEST(QuadrosHostis, DeltaDeAmplificacaoRecusadoComPicoLimitado) {
  constexpr size_t Tamanho = 16u << 20;
  std::string Delta = "KVDP\x01\x02\x00"s;
  for (uint64_t N = Tamanho; N >= 0x80; N >>= 7) Delta += static_cast<char>(N | 0x80);
  Delta += static_cast<char>(Tamanho >> 21);
  Delta.resize(Tamanho, '\0');
  const std::string Corpo =
      CodificaMensagem({TTipoMensagem::ApplyUpdates,
                        {TValor::Inteiro32(1), TValor::Texto("dspItens"), TValor::Bytes(std::move(Delta)),
                         TValor::Inteiro32(-1)}})
          .substr(4);
  const TMedidorMemoria Medidor;
  const TMensagem Pedido = DecodificaMensagem(Corpo);
  TLeitorMensagem L(Pedido);
  L.Inteiro();
  L.Texto();
  EXPECT_THROW(DecodificaDelta(L.Bytes()), EDatabaseError);
  Mostra("delta de 16 MiB", Medidor.Pico());
  EXPECT_LT(Medidor.Pico(), 3 * Tamanho);
}

}  // namespace
