#pragma once
// Helpers of the own-layout provider tests: a text read into a note by the
// provider, the writer's alerts for a note, the texts of the files saved
// below the bench's folder and a query sent to a plain "http://" address.
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/VEZuNFSeX.h"
#include "nfse/core/VEZuNFSeXProvider.h"

namespace NFSe {

// The note the provider reads from the text, expected to succeed; the kind read into Tipo.
inline TNFSe LeNotaTeste(TVEZuNFSeXProvider& Provedor, const std::string& Texto,
                         TTipoXmlNFSe* Tipo = nullptr) {
  TNFSe N;
  std::string Lido;
  TTipoXmlNFSe Lida;
  EXPECT_TRUE(Provedor.LeXmlNota(Texto, N, Lido, Lida));
  if (Tipo) *Tipo = Lida;
  return N;
}

// The alerts of the note's RPS, one per line.
inline std::string AlertasRps(TVEZuNFSeXProvider& Provedor, TNFSe& N) {
  std::string Xml, Texto;
  Provedor.GeraXmlRps(N, Xml, Texto);
  return Texto;
}

// The texts of every file below the folder but the municipality table.
inline std::vector<std::string> TextosGravados(const std::filesystem::path& Pasta) {
  std::vector<std::string> Textos;
  for (const auto& Item : std::filesystem::recursive_directory_iterator(Pasta))
    if (Item.is_regular_file() && Item.path().filename() != "municipios.ini") {
      std::ifstream Arquivo(Item.path(), std::ios::binary);
      std::stringstream Texto;
      Texto << Arquivo.rdbuf();
      Textos.push_back(Texto.str());
    }
  return Textos;
}

// The batch query sent to a plain "http://" address on the port: refused,
// without success.
inline void ConsultaLoteSemHttps(TVEZuNFSeX& Componente, int Porta) {
  IVEZuNFSeXProvider& Provedor = Componente.ProvedorSelecionado();
  *Provedor.PegaConfigWebServices().Producao.Endereco(TOperacaoNFSe::opConsultarLote) =
      "http://127.0.0.1:" + std::to_string(Porta) + "/x";
  TNFSeConsultaLoteRpsResponse& Lote = Componente.WebService().ConsultaLoteRps;
  Lote.Protocolo = "9";
  try {
    Provedor.ConsultaLoteRps();
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(Lote.Sucesso);
}

}  // namespace NFSe
