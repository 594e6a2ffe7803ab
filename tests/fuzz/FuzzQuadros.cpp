// Arbitrary bytes for the frame reader and the message, packet and delta
// decoders: each reads them or refuses them with its own exception, within
// the memory its bounds allow; what it reads encodes back to bytes that it
// reads the same. The dataset's reader of packets into records refuses and
// reads as the packet decoder does.
#include <sys/socket.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/LeituraLote.h"
#include "platform/data/Registro.h"
#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"

namespace {

void Confere(bool Condicao) {
  if (!Condicao) std::abort();
}

void LeMensagem(std::string_view Corpo) {
  TMensagem M;
  try {
    M = DecodificaMensagem(Corpo);
  } catch (const EProtocolo&) {
    return;
  }
  const std::string Quadro = CodificaMensagem(M);
  Confere(CodificaMensagem(DecodificaMensagem(std::string_view(Quadro).substr(4))) == Quadro);
  TLeitorMensagem L(M);
  try {
    L.Params();
    L.Erros();
    L.Fim();
  } catch (const EProtocolo&) {
  }
}

template <typename TDecodifica, typename TCodifica>
void LePacote(std::string_view Bytes, TDecodifica Decodifica, TCodifica Codifica) {
  std::string Codificado;
  try {
    Codificado = Codifica(Decodifica(Bytes));
  } catch (const EDatabaseError&) {
    return;
  }
  Confere(Codifica(Decodifica(Codificado)) == Codificado);
}

std::string Codificado(const TValor& Valor) {
  std::string Bytes;
  EscreveValor(Bytes, Valor);
  return Bytes;
}

void LeLote(std::string_view Bytes) {
  TPacoteDados Pacote;
  bool Recusado = false;
  try {
    Pacote = DecodificaPacote(Bytes);
  } catch (const EDatabaseError&) {
    Recusado = true;
  }
  TPacoteLote Lote;
  try {
    Lote = DecodificaLote(std::string(Bytes));
  } catch (const EDatabaseError&) {
    Confere(Recusado);
    return;
  }
  Confere(!Recusado && Lote.Linhas.size() == Pacote.Linhas.size());
  for (size_t L = 0; L < Lote.Linhas.size(); ++L)
    for (size_t C = 0; C < Pacote.Campos.size(); ++C)
      Confere(Codificado(Lote.Linhas[L]->Valor(C)) == Codificado(Pacote.Linhas[L].Valores[C]));
}

// The bytes as they would arrive on a connection, read frame by frame.
void LeQuadros(std::string_view Bytes) {
  int Par[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, Par) != 0) return;
  TSoquete Leitor(Par[0]), Outro(Par[1]);
  // Bytes beyond what the socket holds are left to the other decoders.
  if (::send(Outro.Descritor(), Bytes.data(), Bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
      static_cast<ssize_t>(Bytes.size()))
    return;
  Outro.Fecha();
  try {
    while (const auto Corpo = Leitor.LeQuadro(TamanhoMaximoQuadroSemLogin)) LeMensagem(*Corpo);
  } catch (const EProtocolo&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Dados), Tamanho);
  LeMensagem(Bytes);
  LePacote(Bytes, DecodificaPacote, CodificaPacote);
  LePacote(Bytes, DecodificaDelta, CodificaDelta);
  LeLote(Bytes);
  LeQuadros(Bytes);
  return 0;
}
