#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/tables/TextoXml.h"

namespace NFSe {

namespace {

std::string Parametro(const std::string& Nome, const std::string& Valor, TFormaMensagemWS Forma) {
  std::string Conteudo = Valor;
  if (Forma == TFormaMensagemWS::fmCData) Conteudo = EnvolveCData(Valor);
  if (Forma == TFormaMensagemWS::fmTextoEscapado) Conteudo = EscapaConteudoXml(Valor);
  return "<" + Nome + ">" + Conteudo + "</" + Nome + ">";
}

}  // namespace

std::string EmbrulhaMensagemWS(const TPerfilServicoWeb& Linha, const std::string& Cabecalho,
                               const std::string& Mensagem) {
  if (Linha.Forma == TFormaMensagemWS::fmSomente) return Mensagem;
  std::string Abertura = "<" + Linha.ElementoOperacao;
  if (!Linha.NamespaceOperacao.empty()) {
    const size_t Dois = Linha.ElementoOperacao.find(':');
    Abertura += Dois == std::string::npos
                    ? " xmlns=\"" + Linha.NamespaceOperacao + "\""
                    : " xmlns:" + Linha.ElementoOperacao.substr(0, Dois) + "=\"" +
                          Linha.NamespaceOperacao + "\"";
  }
  std::string R = Abertura + ">";
  if (!Linha.ParametroCabecalho.empty())
    R += Parametro(Linha.ParametroCabecalho, Cabecalho, Linha.Forma);
  R += Parametro(Linha.ParametroMensagem, Mensagem, Linha.Forma);
  return R + "</" + Linha.ElementoOperacao + ">";
}

std::string AjustaRetornoWS(const TPerfilServicoWeb& Linha, const std::string& Retorno) {
  switch (Linha.Ajuste) {
    case TAjusteRetornoWS::arDesescapa: {
      std::string R = DesescapaEntidades(Retorno);
      for (size_t P = R.find("&amp;"); P != std::string::npos; P = R.find("&amp;", P + 1))
        R.replace(P, 5, "&");
      return R;
    }
    case TAjusteRetornoWS::arRemoveCData:
      return RemoveCData(Retorno);
    default:
      return Retorno;
  }
}

std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebPorPerfil(TVEZuNFSeX& Componente,
                                                              const TPerfilServicoWeb& Linha,
                                                              const std::string& URL,
                                                              const std::string& BaseAcao) {
  const std::string Acao = Linha.AcaoSobreBase ? BaseAcao + Linha.SoapAction : Linha.SoapAction;
  switch (Linha.Transporte) {
    case TTransporteWS::twSoap12:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap12>>(
          Componente, Linha, URL, Acao);
    case TTransporteWS::twNoSoap:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceNoSoap>>(
          Componente, Linha, URL, Acao);
    case TTransporteWS::twRest:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceRest>>(
          Componente, Linha, URL, Acao);
    case TTransporteWS::twRest2:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceRest2>>(
          Componente, Linha, URL, Acao);
    case TTransporteWS::twMulti1:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceMulti1>>(
          Componente, Linha, URL, Acao);
    case TTransporteWS::twMulti2:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceMulti2>>(
          Componente, Linha, URL, Acao);
    default:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>>(
          Componente, Linha, URL, Acao);
  }
}

}  // namespace NFSe
