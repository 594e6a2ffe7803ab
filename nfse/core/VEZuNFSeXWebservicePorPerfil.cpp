#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

#include "nfse/core/VEZuNFSeX.h"
#include "nfse/tables/TextoXml.h"

namespace NFSe {

namespace {

TConteudoParte ConteudoDe(TFormaMensagemWS Forma) {
  switch (Forma) {
    case TFormaMensagemWS::fmCData: return TConteudoParte::cpCData;
    case TFormaMensagemWS::fmTextoEscapado: return TConteudoParte::cpEscapado;
    default: return TConteudoParte::cpFilhoXml;
  }
}

}  // namespace

TRequisicaoOperacao RequisicaoDaLinha(const TPerfilServicoWeb& Linha, const std::string& BaseAcao) {
  TRequisicaoOperacao R;
  R.Operacao = Linha.Operacao;
  R.Transporte = Linha.Transporte;
  R.ContentType = Linha.ContentType;
  R.MetodoHttp = Linha.MetodoHttp;
  R.Acao = Linha.AcaoSobreBase ? BaseAcao + Linha.SoapAction : Linha.SoapAction;
  R.Namespaces = Linha.Namespaces;
  R.TagsRetorno = Linha.TagsRetorno;
  R.Ajuste = Linha.Ajuste;
  TFormaRequisicao& F = R.Forma;
  if (Linha.Forma == TFormaMensagemWS::fmSomente) {
    // The header text travels as the SOAP header.
    F.CabecalhoSoap = CabecalhoSoapDadosCabecalho;
    return R;
  }
  TEnvoltorio E;
  const size_t Dois = Linha.ElementoOperacao.find(':');
  E.Nome = Dois == std::string::npos ? Linha.ElementoOperacao
                                     : Linha.ElementoOperacao.substr(Dois + 1);
  if (Dois != std::string::npos) E.Prefixo = Linha.ElementoOperacao.substr(0, Dois);
  E.Namespace = Linha.NamespaceOperacao;
  if (!E.Namespace.empty()) E.Local = TLocalNamespace::lnNoElemento;
  F.Envoltorios = {E};
  F.Cabecalho = {Linha.ParametroCabecalho, ConteudoDe(Linha.Forma)};
  F.Dados = {Linha.ParametroMensagem, ConteudoDe(Linha.Forma)};
  return R;
}

std::string EmbrulhaMensagemWS(const TPerfilServicoWeb& Linha, const std::string& Cabecalho,
                               const std::string& Mensagem) {
  return MontaCorpo(RequisicaoDaLinha(Linha).Forma, Cabecalho, Mensagem);
}

std::string AjustaRetornoWS(TAjusteRetornoWS Ajuste, const std::string& Retorno) {
  switch (Ajuste) {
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

std::string ChaveAutorizacaoEmitente(TVEZuNFSeX& Componente) {
  return Componente.Configuracoes().Geral().Emitente.WSChaveAutoriz;
}

std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebPorRequisicao(TVEZuNFSeX& Componente,
                                                                  TRequisicaoOperacao Requisicao,
                                                                  const std::string& URL) {
  switch (Requisicao.Transporte) {
    case TTransporteWS::twSoap12:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap12>>(
          Componente, std::move(Requisicao), URL);
    case TTransporteWS::twNoSoap:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceNoSoap>>(
          Componente, std::move(Requisicao), URL);
    case TTransporteWS::twRest:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceRest>>(
          Componente, std::move(Requisicao), URL);
    case TTransporteWS::twRest2:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceRest2>>(
          Componente, std::move(Requisicao), URL);
    case TTransporteWS::twMulti1:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceMulti1>>(
          Componente, std::move(Requisicao), URL);
    case TTransporteWS::twMulti2:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceMulti2>>(
          Componente, std::move(Requisicao), URL);
    default:
      return std::make_unique<TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>>(
          Componente, std::move(Requisicao), URL);
  }
}

}  // namespace NFSe
