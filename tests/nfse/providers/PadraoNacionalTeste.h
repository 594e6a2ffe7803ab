#pragma once
// A component on the national layout for the tests of the national
// provider: a temporary folder for its files, the project's schemas, the
// states' time-zone rules, and a municipality table whose national addresses
// are those of a fake HTTPS service that asks for the test CA's client
// certificate.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/comum/ServicoFalso.h"

namespace NFSe {

namespace fs = std::filesystem;

inline constexpr int CidadeSaoPaulo = 3550308;
inline constexpr const char* NameSpaceNacional = "http://www.sped.fazenda.gov.br/nfse";

class PadraoNacionalTeste : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The note of the full fixture: CNPJ provider in São Paulo, identified
  // taker in Rio de Janeiro, service 010701, values with municipal and
  // federal taxes and the total of taxes.
  static void PreencheNotaCompleta(TNFSe& N);
  // The written DPS of a note holding the full fixture changed by Ajusta.
  template <class TAjuste>
  std::string Escreve(TAjuste Ajusta, std::string* Alertas = nullptr) {
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    PreencheNotaCompleta(Nota.NFSe);
    Ajusta(Nota.NFSe);
    const std::string Xml = Nota.GeraXml();
    if (Alertas) *Alertas = Nota.Alertas;
    return Xml;
  }
  // Empty when the text validates against the schema of the project's copy.
  std::string Valida(const std::string& Xml, const std::string& Schema);
  // The text gzip-compressed and Base64-encoded, as the services send documents.
  static std::string Empacota(const std::string& Texto);
  // Base64-decoded and unpacked.
  static std::string Desempacota(const std::string& Base64);
  // The JSON answer of a route of the fake.
  void Responde(const std::string& Metodo, const std::string& Caminho, const std::string& Corpo,
                const std::string& Tipo = "application/json");
  std::vector<TRequisicaoRecebida> Recebidas() const { return Falso->Recebidas(); }
  std::string PastaNotas();
  std::string PastaEventos();
  static std::string Fixture(const std::string& Nome);
  // The files of the folder, by name.
  static std::vector<std::string> Arquivos(const std::string& Pasta);

  fs::path FPasta;
  std::unique_ptr<TServicoFalso> Falso;
  TRegistroProvedores FRegistro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<std::string> Log;
};

}  // namespace NFSe
