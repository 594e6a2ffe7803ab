#pragma once
// A component on synthetic municipalities of the ABRASF families, whose web
// services are the fake HTTPS service: profile "A" (the ABRASF 2 defaults)
// registered for every version, profile "B" for a 2.04 municipality, profile
// "C" for an ABRASF 1.00 municipality on the project's 1.00 schema (attribute
// "id", operation natures 50 to 79). The profiles are data only, as a real
// municipality's would be.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/comum/ServicoFalso.h"

namespace NFSe {

// Cities of profile A by version, and of profile B.
constexpr int CidadeA201 = 9900201, CidadeA202 = 9900202, CidadeA203 = 9900203,
              CidadeA204 = 9900214, CidadeB204 = 9900204, CidadeC100 = 9900100;

extern const TPerfilProvedor PerfilA;
extern const TPerfilProvedor PerfilB;
extern const TPerfilProvedor PerfilC;

// The schema of the version: its folder and file among the project's copies.
struct TEsquemaVersao {
  std::string Pasta, Arquivo;
};
TEsquemaVersao EsquemaDaVersao(TVersaoNFSe Versao);
// Empty when the message validates, else the validator's messages.
std::string ErrosDeEsquema(const std::string& Xml, TVersaoNFSe Versao);

// A note with every group the family writes filled: RPS '123' series 'A',
// service, provider and taker.
void PreencheNota(TNFSe& NFSe);

// The placeholder signature an ABRASF 1.00 NFS-e must carry.
extern const std::string AssinaturaV1;
// An ABRASF 1.00 NFS-e ("Nfse"/"InfNfse", signed) of the RPS (none when
// empty): number Numero, code "CV" + Numero, the values given, the provider
// of the CNPJ, and Extra right after the number.
std::string NfseV1(const std::string& Numero, const std::string& NumeroRps,
                   const std::string& Valores = "<ValorServicos>100.00</ValorServicos>"
                                                "<IssRetido>2</IssRetido>",
                   const std::string& Cnpj = "11222333000181", const std::string& Extra = "");

class ComponenteABRASF : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new provider of the city, its schemas those of its version under test.
  TVEZuNFSeXProvider& Cidade(int Codigo);
  // Every address of the city's provider made a new route of the fake
  // answering Corpo: an ABRASF answer put inside the SOAP body, or as it is
  // without Envelope.
  void Responde(const std::string& Corpo, bool Envelope = true);
  TNotaFiscal& NovaNota();
  // A returned NFS-e of the RPS: its number, "ABC" and the number as its
  // code, and the declaration of the RPS the family writes for it.
  std::string CompNfse(const std::string& NumeroRps, const std::string& Numero = "555");
  std::string RpsDe(TNFSe& NFSe, std::string* Alertas = nullptr);
  static std::vector<std::string> Codigos(const TNFSeEventoCollection& Lista);

  std::filesystem::path FPasta;
  std::unique_ptr<TServicoFalso> Falso;
  TRegistroProvedores FRegistro;
  std::unique_ptr<TVEZuNFSeX> C;
  int FRotas = 0;
};

}  // namespace NFSe
