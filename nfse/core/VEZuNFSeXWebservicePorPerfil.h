/*
 * Binds one provider operation, described as data, to the transport class given as template
 * argument. The constructor hands the transport its part of the request and keeps the whole; every
 * operation method then leads to the same private routine, which places the credentials, builds
 * the SOAP header and body and calls ExecutaEnvio. The overrides for status, authorization and
 * answer read that same kept request, so an object serves one request whichever operation method
 * is called on it.
 */
#pragma once
// The web service of a provider that describes its operations as data: the
// transport comes from the request, and every operation wraps the message
// by the request's shape, sends it with the request's action and cuts the
// answer by its path. The landed rows of one operation each are turned into
// such a request, so both go through one wrapping.
#include <memory>
#include <string>
#include <vector>

#include "nfse/core/FormaRequisicao.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeXWebservice.h"

namespace NFSe {

// The request of a landed row; BaseAcao is the environment's SoapAction base.
TRequisicaoOperacao RequisicaoDaLinha(const TPerfilServicoWeb& Linha,
                                      const std::string& BaseAcao = "");
// The request of a row: the message wrapped as the row says.
std::string EmbrulhaMensagemWS(const TPerfilServicoWeb& Linha, const std::string& Cabecalho,
                               const std::string& Mensagem);
// The emitter's WSChaveAutoriz.
std::string ChaveAutorizacaoEmitente(TVEZuNFSeX& Componente);
// The answer adjusted as the landed way says.
std::string AjustaRetornoWS(TAjusteRetornoWS Ajuste, const std::string& Retorno);

template <class TTransporte>
class TVEZuNFSeXWebservicePorPerfil : public TTransporte {
public:
  // Bases are initialized before members, so TTransporte reads the request while it is still whole
  // and only then is it moved into FRequisicao. The body must read FRequisicao, because the
  // parameter has been moved from by then.
  TVEZuNFSeXWebservicePorPerfil(TVEZuNFSeX& Componente, TRequisicaoOperacao Requisicao,
                                std::string URL)
      : TTransporte(Componente, Requisicao.ContentType, Requisicao.MetodoHttp, std::move(URL),
                    Requisicao.Operacao),
        FRequisicao(std::move(Requisicao)) {
    this->ExtrairComoXml = !FRequisicao.RetornoComoTexto;
    this->FalhaSemCaminho = FRequisicao.FalhaSemCaminho;
  }
  // The action passed in replaces whatever RequisicaoDaLinha put in Acao, which is why the row is
  // converted here without a SoapAction base.
  TVEZuNFSeXWebservicePorPerfil(TVEZuNFSeX& Componente, const TPerfilServicoWeb& Linha,
                                std::string URL, std::string Acao)
      : TVEZuNFSeXWebservicePorPerfil(Componente, ComAcao(RequisicaoDaLinha(Linha), Acao),
                                      std::move(URL)) {}

#define OPERACAO_DA_LINHA(Nome)                                                       \
  std::string Nome(const std::string& Cabecalho, const std::string& Mensagem) override { \
    return PelaRequisicao(Cabecalho, Mensagem);                                       \
  }
  OPERACAO_DA_LINHA(Recepcionar)
  OPERACAO_DA_LINHA(ConsultarLote)
  OPERACAO_DA_LINHA(ConsultarSituacao)
  OPERACAO_DA_LINHA(ConsultarNFSePorRps)
  OPERACAO_DA_LINHA(ConsultarNFSe)
  OPERACAO_DA_LINHA(ConsultarNFSePorChave)
  OPERACAO_DA_LINHA(ConsultarNFSePorFaixa)
  OPERACAO_DA_LINHA(ConsultarNFSeServicoPrestado)
  OPERACAO_DA_LINHA(ConsultarNFSeServicoTomado)
  OPERACAO_DA_LINHA(ConsultarLinkNFSe)
  OPERACAO_DA_LINHA(Cancelar)
  OPERACAO_DA_LINHA(GerarNFSe)
  OPERACAO_DA_LINHA(RecepcionarSincrono)
  OPERACAO_DA_LINHA(SubstituirNFSe)
  OPERACAO_DA_LINHA(GerarToken)
  OPERACAO_DA_LINHA(AbrirSessao)
  OPERACAO_DA_LINHA(FecharSessao)
  OPERACAO_DA_LINHA(TesteEnvio)
  OPERACAO_DA_LINHA(EnviarEvento)
  OPERACAO_DA_LINHA(ConsultarEvento)
  OPERACAO_DA_LINHA(ConsultarDFe)
  OPERACAO_DA_LINHA(ConsultarParam)
  OPERACAO_DA_LINHA(ConsultarSeqRps)
#undef OPERACAO_DA_LINHA

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override {
    // The row's Ajuste runs first and Passos work on its result. The inherited adjustment goes in
    // as a callback, so it runs where AplicaAjusteRetorno calls it and not as a fixed last step.
    const std::string Ajustado = AjustaRetornoWS(FRequisicao.Ajuste, Retorno);
    return AplicaAjusteRetorno(FRequisicao.Passos, Ajustado, [this](const std::string& Texto) {
      return TTransporte::AjustaXmlRetorno(Texto);
    });
  }

  void VerificaRespostaHttp() override {
    if (FRequisicao.VerificaStatusHttp) TTransporte::VerificaRespostaHttp();
  }

  void IncluiAutorizacao(std::vector<std::string>& Cabecalhos) override {
    // AutorizacaoSempre takes the place of the inherited rule instead of adding to it; the
    // credential headers are appended afterwards in both cases.
    if (FRequisicao.AutorizacaoSempre)
      Cabecalhos.push_back("Authorization: " + ChaveAutorizacaoEmitente(this->FComponente));
    else
      TTransporte::IncluiAutorizacao(Cabecalhos);
    if (!FRequisicao.Cabecalhos.empty())
      this->CabecalhosCredenciais(FRequisicao.Cabecalhos, Cabecalhos);
  }

  const TRequisicaoOperacao& Requisicao() const { return FRequisicao; }

private:
  static TRequisicaoOperacao ComAcao(TRequisicaoOperacao R, std::string Acao) {
    R.Acao = std::move(Acao);
    return R;
  }

  // Credential blocks can go to the header, to the data or to MontaCorpo. The first two clear
  // Blocos after use, so with both flags set the header wins and no block is placed twice.
  std::string PelaRequisicao(const std::string& Cabecalho, const std::string& Mensagem) {
    const TFormaRequisicao& Forma = FRequisicao.Forma;
    std::vector<std::string> Blocos;
    for (const TBlocoCredenciais& Bloco : Forma.Credenciais)
      Blocos.push_back(this->BlocoCredenciais(Bloco));
    std::string Dados = Mensagem;
    std::string TextoCabecalho = Cabecalho;
    if (Forma.CredenciaisNoCabecalho) {
      std::string Juntos;
      for (const std::string& Bloco : Blocos) Juntos += Bloco;
      // The last closing tag is taken as the outer element's, so the blocks become its last
      // children. A header with no closing tag, an empty one included, gets them at its end.
      const size_t Fecho = TextoCabecalho.rfind("</");
      TextoCabecalho.insert(Fecho == std::string::npos ? TextoCabecalho.size() : Fecho, Juntos);
      Blocos.clear();
    }
    if (Forma.CredenciaisNosDados) {
      for (const std::string& Bloco : Blocos) Dados += Bloco;
      Blocos.clear();
    }
    // Recorded before TrocasDados, so MensagemOriginal holds the message with any credentials
    // added to the data but without the replacements.
    this->MensagemOriginal = Dados;
    // Each replacement works on the previous result, so their order matters: a to b followed by b
    // to c turns a into c.
    for (const auto& [De, Para] : FRequisicao.TrocasDados) Dados = SubstituiTexto(Dados, De, Para);
    std::string Soap = Forma.CabecalhoSoap ? Forma.CabecalhoSoap(TextoCabecalho) : std::string();
    if (Forma.Seguranca != TCabecalhoSeguranca::csNenhum)
      Soap = this->CabecalhoSeguranca(Forma.Seguranca);
    // The SOAP header has three sources that override rather than combine: Seguranca replaces
    // CabecalhoSoap, and CredenciaisSoap replaces both.
    if (!Forma.CredenciaisSoap.empty()) {
      Soap.clear();
      for (const TBlocoCredenciais& Bloco : Forma.CredenciaisSoap)
        Soap += this->BlocoCredenciais(Bloco);
    }
    return this->ExecutaEnvio(FRequisicao.Acao, Soap,
                              MontaCorpo(Forma, TextoCabecalho, Dados, Blocos), FRequisicao.TagsRetorno,
                              NamespacesEnvelope(FRequisicao));
  }

  TRequisicaoOperacao FRequisicao;
};

// The object of the request's transport.
std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebPorRequisicao(TVEZuNFSeX& Componente,
                                                                  TRequisicaoOperacao Requisicao,
                                                                  const std::string& URL);

}  // namespace NFSe
