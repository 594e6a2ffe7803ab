#include "fiscal/core/Compactacao.h"

#include <zlib.h>

#include "fiscal/core/DFeException.h"

namespace {

struct TFluxo {
  z_stream Z{};
  ~TFluxo() { inflateEnd(&Z); }
};

}  // namespace

std::string Descompacta(std::string_view Dados, size_t TamanhoMaximo) {
  const std::string Invalido = "Conteúdo compactado inválido ou incompleto.";
  TFluxo F;
  // 15 + 32: the largest window, and a gzip or zlib header told apart by itself.
  if (inflateInit2(&F.Z, 15 + 32) != Z_OK) throw EVEZuDFeException(Invalido);
  F.Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Dados.data()));
  F.Z.avail_in = static_cast<uInt>(Dados.size());

  std::string Saida;
  char Bloco[65536];
  int Estado = Z_OK;
  while (Estado != Z_STREAM_END) {
    F.Z.next_out = reinterpret_cast<Bytef*>(Bloco);
    F.Z.avail_out = sizeof Bloco;
    Estado = inflate(&F.Z, Z_NO_FLUSH);
    if (Estado != Z_OK && Estado != Z_STREAM_END) throw EVEZuDFeException(Invalido);
    const size_t Produzidos = sizeof Bloco - F.Z.avail_out;
    if (Saida.size() + Produzidos > TamanhoMaximo)
      throw EVEZuDFeException("Conteúdo descompactado maior que o limite de " +
                              std::to_string(TamanhoMaximo) + " bytes; recusado.");
    Saida.append(Bloco, Produzidos);
  }
  return Saida;
}
