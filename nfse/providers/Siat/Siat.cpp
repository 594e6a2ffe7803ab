#include "nfse/providers/Siat/Siat.h"

#include <vector>

#include "nfse/core/NFSeException.h"

namespace NFSe {

namespace {

TPerfilServicoWeb Linha(TOperacaoNFSe Operacao, const char* Elemento,
                        std::vector<std::string> TagsRetorno) {
  TPerfilServicoWeb L;
  L.Operacao = Operacao;
  L.Forma = TFormaMensagemWS::fmTextoEscapado;
  L.ElementoOperacao = std::string("dsf:") + Elemento;
  L.ParametroMensagem = "mensagemXml";
  L.TagsRetorno = std::move(TagsRetorno);
  return L;
}

const TPerfilServicoWeb& LinhaSiat(TOperacaoNFSe Operacao) {
  using enum TOperacaoNFSe;
  static const TPerfilServicoWeb Linhas[] = {
      Linha(opRecepcionar, "enviar", {"enviarReturn", "ReqEnvioLoteRPS"}),
      Linha(opConsultarLote, "consultarLote", {"consultarLoteReturn", "RetornoConsultaLote"}),
      Linha(opConsultarNFSe, "consultarNota", {"consultarNotaReturn", "RetornoConsultaNotas"}),
      Linha(opCancelarNFSe, "cancelar", {"cancelarReturn", "RetornoCancelamentoNFSe"}),
  };
  for (const TPerfilServicoWeb& L : Linhas)
    if (L.Operacao == Operacao) return L;
  throw EVEZuNFSeException(TextoServicoNaoImplementado);
}

}  // namespace

const TPerfilProvedor& PerfilSiat() {
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P = PerfilISSDSF();
    P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    return P;
  }();
  return Perfil;
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSiat::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Siat>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSiat::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Siat>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderSiat::CriaServicoWebNaUrl(
    TOperacaoNFSe Servico, const std::string& URL, const std::string& NameSpace) {
  return std::make_unique<TVEZuNFSeXWebserviceSiat>(Componente(), URL, Servico, NameSpace);
}

TVEZuNFSeXWebserviceSiat::TVEZuNFSeXWebserviceSiat(TVEZuNFSeX& Componente, std::string URL,
                                                   TOperacaoNFSe Operacao, std::string NameSpace)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao),
      FNameSpace(std::move(NameSpace)) {}

std::string TVEZuNFSeXWebserviceSiat::Envia(TOperacaoNFSe Operacao, const std::string& Mensagem) {
  return EnviaPelaLinha(*this, LinhaSiat(Operacao), Mensagem, FNameSpace);
}

#define OPERACAO_SIAT(Nome, Operacao)                                                 \
  std::string TVEZuNFSeXWebserviceSiat::Nome(const std::string&,                     \
                                             const std::string& Mensagem) {          \
    return Envia(TOperacaoNFSe::Operacao, Mensagem);                                 \
  }
OPERACAO_SIAT(Recepcionar, opRecepcionar)
OPERACAO_SIAT(ConsultarLote, opConsultarLote)
OPERACAO_SIAT(ConsultarNFSe, opConsultarNFSe)
OPERACAO_SIAT(Cancelar, opCancelarNFSe)
#undef OPERACAO_SIAT

std::string TVEZuNFSeXWebserviceSiat::AjustaXmlRetorno(const std::string& Retorno) {
  return AjustaRetornoISSDSF(TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno), false);
}

}  // namespace NFSe
