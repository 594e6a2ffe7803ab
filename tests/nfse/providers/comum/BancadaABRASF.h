#pragma once
// The bench of the ABRASF providers: a component over a synthetic
// municipality table written per test, whose service addresses are routes of
// the fake HTTPS service on 127.0.0.1 (server certificate of the test CA; the
// client certificate of the tests where the provider sends one), whose
// provider section gives every URI role of the profile a test value, with
// the providers of the program's registry, fixture notes built in code and
// the clock fixed.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "tests/comum/ServicoFalso.h"

namespace NFSe {

class TBancadaABRASF : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The test value of a URI role in the environment.
  static std::string ValorPapel(const std::string& Papel, bool Homologacao);

  // A new municipality of the provider and version (its code returned), with
  // an address for each service of the list (none: no address at all, which
  // the component refuses) and the roles of the profile and its parameters
  // ("name:value|..."); the component moved to it, in the environment
  // (without a provider when the registry has no row for them).
  void Municipio(const std::string& NomeProvedor, const std::string& Versao,
                 bool Homologacao = false, bool ComEnderecos = true,
                 const std::string& Params = "");
  // Every address of the provider made a new route of the fake, answering
  // the text of its operation.
  void Responde(const std::function<std::string(TOperacaoNFSe)>& Corpo);
  // The web service of the provider for the service, as a driver creates it.
  std::unique_ptr<TVEZuNFSeXWebservice> ServicoWeb(TOperacaoNFSe Servico);
  // The operation of the web service for the service, called.
  static std::string Chama(TVEZuNFSeXWebservice& Servico, TOperacaoNFSe Operacao,
                           const std::string& Cabecalho, const std::string& Mensagem);
  std::vector<TRequisicaoRecebida> Recebidas() const { return Falso->Recebidas(); }
  size_t QuantasRecebidas() const { return Falso->QuantasRecebidas(); }
  TRequisicaoRecebida UltimaRecebida() const { return Falso->UltimaRecebida(); }
  // The last request as a golden file holds it: "Caminho: " and the last
  // step of its path, "SOAPAction: " and the action, then the body.
  std::string Gravada() const;
  // The golden file of the provider, version and operation in the fixtures.
  static std::string Golden(const std::string& Provedor, const std::string& Versao,
                            const std::string& Op);
  // One operation of a golden check: its name, the response element the
  // answer carries and what the operation returns (empty: that element).
  struct TCasoEnvelope {
    TOperacaoNFSe Servico;
    std::string Op, Resposta, Esperado;
  };
  // For each operation: the request with the header text
  // '<cabecalho versao="1">x</cabecalho>' and the message '<m>á</m>' equal to
  // its golden file, and the answer '<Resposta><ok/></Resposta>', escaped
  // inside the element Resultado ("{Op}" replaced) of "{Op}Response" (no
  // Resultado: as markup directly in the SOAP body), read back as Esperado;
  // Params are the municipality's parameters.
  void ConfereEnvelopes(const std::string& Provedor, const std::string& Versao,
                        const std::string& Resultado, const std::vector<TCasoEnvelope>& Casos,
                        const std::string& Params = "");
  TNotaFiscal& NovaNota();
  // The RPS the provider writes for the note, expected to succeed.
  std::string Rps(TNFSe& NFSe);
  TVEZuNFSeXProvider& Provedor();

  std::filesystem::path FPasta;
  std::unique_ptr<TServicoFalso> Falso;
  TRegistroProvedores FRegistro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<std::string> Log;
  // The table's value of a role, in both environments, instead of ValorPapel's.
  std::map<std::string, std::string> ValoresPapeis;
  // When filled, the only keys of the table ("ProRecepcionar"...) given addresses.
  std::vector<std::string> ChavesEnderecos;
  // When set, the code of the next municipality instead of a made-up one.
  int CodigoProximoMunicipio = 0;

private:
  int FCidades = 0, FRotas = 0;
  std::string FTabela;
};

// A fixture note: RPS "123" series "A" of 15 March 2024, a service of 100.00,
// provider and taker filled.
void PreencheNotaBancada(TNFSe& NFSe);

}  // namespace NFSe
