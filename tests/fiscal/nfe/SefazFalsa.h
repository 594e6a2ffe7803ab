#pragma once
// The NF-e web-service tests' authority: a fake HTTPS service on 127.0.0.1
// asking for the test client certificate, the services table pointed at
// it, a component configured for homologation in São Paulo, and canned
// answers built to the official answer schemas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

inline const std::string Wsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";
inline const char* const CaminhoStatus = "/ws/NFeStatusServico4";
inline const char* const CaminhoLote = "/ws/NFeAutorizacao4";
inline const char* const CaminhoRecibo = "/ws/NFeRetAutorizacao4";
inline const char* const CaminhoConsulta = "/ws/NFeConsultaProtocolo4";
inline const char* const CaminhoEvento = "/ws/NFeRecepcaoEvento4";
inline const std::string NumeroRecibo = "351000000000456";
inline const std::string Cabecalho = "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>";
inline const std::string Recebimento = "<dhRecbto>2024-06-03T10:15:42-03:00</dhRecbto>";

std::string RetornoLote(int cStat, const std::string& Resto);
std::string Protocolo(const std::string& Chave, int cStat, const std::string& Digest,
                      const std::string& nProt = "135240000000001");
std::string RetornoRecibo(int cStat, const std::string& Protocolos = "");
std::string RetornoStatus(int cStat, const std::string& Versao = "4.00", int cUF = 35,
                          const std::string& dhRecbto = "2024-06-03T10:15:42-03:00");
std::string RetornoSituacao(int cStat, const std::string& Chave, const std::string& Resto);
// The SOAP 1.2 answer with Conteudo inside the result element Elemento.
std::string Envelope(const std::string& Elemento, const std::string& Conteudo);

// A correction letter for the key, with a text holding "&" and "<".
TInfEvento& NovaCarta(TEventoNFe& Lote, const std::string& Chave, int Sequencia);
std::string RespostaEvento(const std::string& Chave, int Sequencia, int cStat,
                           const char* Tipo = "110110");
std::string RetornoEventos(const std::string& Respostas);

class NFeWebServices : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Status, situation, batch and receipt of every state used by the tests,
  // versions 3.10 and 4.00, at Base.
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
