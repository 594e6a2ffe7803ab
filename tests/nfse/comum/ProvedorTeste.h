#pragma once
// A provider family for the NFS-e tests: an own-layout provider whose steps
// each test scripts, with a writer and a reader of a small RPS and NFS-e
// layout, and a web service whose operations answer canned texts or raise.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeX.h"

namespace NFSe {

// What the provider and its web service do in one test.
struct TRoteiroTeste {
  // Answers of the web-service operations by name; an operation without
  // one answers "<ok/>". ErrosWS raise their text.
  std::map<std::string, std::string> Respostas;
  std::map<std::string, std::string> ErrosWS;
  std::vector<std::string> Chamadas;  // operations called, in order
  std::vector<std::string> Prefixos;  // the file prefix of each call
  std::vector<TOperacaoNFSe> ServicosCriados;
  std::string EnvelopeEnvio = "<envelope/>";
  // The test writer's work when set; the writers freed.
  std::function<bool(TNFSeWClass&)> GeraXml;
  int EscritoresLiberados = 0;

  // The steps; unset ones keep the family's behaviour (the prepare steps of
  // the queries then put a fixed request into XmlEnvio).
  std::function<void(TNFSeEmiteResponse&, TNFSeParamsResponse&)> GeraMsgDadosEmite;
  std::function<void(TNFSeEmiteResponse&)> TrataRetornoEmite;
  std::function<void(TNFSeConsultaSituacaoResponse&)> TrataRetornoConsultaSituacao;
  std::function<void(TNFSeConsultaLoteRpsResponse&)> TrataRetornoConsultaLoteRps;
  std::function<void(TNFSeCancelaNFSeResponse&)> PreparaCancelaNFSe;
  bool SemPreparaCancelaNFSe = false;
  std::function<void(TNFSeSubstituiNFSeResponse&, TNFSeParamsResponse&)> GeraMsgDadosSubstituiNFSe;
  std::string RequisicaoConsulta = "<ConsultarSituacaoLoteRpsEnvio/>";
  std::vector<std::string> PreparadosConsultaNFSe;  // the kind steps run
  // The service the query by period asks for.
  TOperacaoNFSe MetodoPeriodo = TOperacaoNFSe::opConsultarNFSe;
};

class TProvedorTeste : public TVEZuNFSeProviderProprio {
public:
  TProvedorTeste(TVEZuNFSeX& Componente, const TPerfilProvedor* Perfil, TRoteiroTeste& Roteiro)
      : TVEZuNFSeProviderProprio(Componente, Perfil), FRoteiro(Roteiro) {}
  ~TProvedorTeste() override { ++Destruidos; }

  static inline int Destruidos = 0;

  // The protected steps and helpers, for the tests.
  using TVEZuNFSeProviderProprio::MontaAtributoIdLote;
  using TVEZuNFSeProviderProprio::TrocaRaizRps;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                 TNFSeParamsResponse& Params) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Resposta) override;

  TRoteiroTeste& FRoteiro;
};

// A second class of the same family, for a second version.
class TProvedorTeste202 : public TProvedorTeste {
public:
  using TProvedorTeste::TProvedorTeste;
};

// The factory of class T with the script and the profile.
template <class T>
TFabricaProvedor FabricaTeste(TRoteiroTeste& Roteiro, const TPerfilProvedor* Perfil = nullptr) {
  return [&Roteiro, Perfil](TVEZuNFSeX& Componente) -> std::unique_ptr<TVEZuNFSeXProvider> {
    auto Provedor = std::make_unique<T>(Componente, Perfil, Roteiro);
    Provedor->Configura();
    return Provedor;
  };
}

// The profile of the test family: schemas of ABRASF 2.02 and its namespace.
extern const TPerfilProvedor PerfilTeste;

// The RPS the test writer makes of a note.
std::string RpsTeste(const std::string& Numero);

}  // namespace NFSe
