#pragma once
// The NF-e web-service tests' authority: a fake HTTPS service on 127.0.0.1
// asking for the test client certificate, the services table pointed at
// it and a component configured for homologation in São Paulo; the canned
// answers are RespostasSefaz.h.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"

// A correction letter for the key, with a text holding "&" and "<".
TInfEvento& NovaCarta(TEventoNFe& Lote, const std::string& Chave, int Sequencia);

class NFeWebServices : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Every service of the states used by the tests and of SVC-AN, versions
  // 3.10 and 4.00, at Base (TabelaServicosNFe).
  void ApontaServicos(const std::string& Base);
  // A signed note of the test company in homologation, numbered Numero.
  NotaFiscal& NovaNota(int Numero);
  std::vector<TRequisicaoRecebida> Recebidas(const std::string& Caminho) const;
  // The Integrador exchanging files in FPasta's "in" and "out", assigned to
  // the component.
  void LigaIntegrador(TVEZuIntegrador& Integrador);
  // The message of the EVEZuDFeException Acao raises; empty when none.
  static std::string Falha(const std::function<void()>& Acao);

  fs::path FPasta;
  std::unique_ptr<TVEZuNFe> NFe;
  std::unique_ptr<TServicoFalso> Sefaz;
  std::vector<std::string> Log;
  std::vector<TStatusNFe> Estados;
};
