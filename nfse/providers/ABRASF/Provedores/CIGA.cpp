/*
 * Sets up CIGA as a profile of data plus one override, and hands both to the provider registry.
 * The profile describes how requests are wrapped and where the reply sits, so the inherited ABRASF
 * 1 code does the sending and most of the reading. Only the cancellation reply is parsed here,
 * because its levels differ from the family's. That parser walks from the cancellation node down
 * to the request it echoes, and raises when a mandatory level is absent.
 */
#include "nfse/providers/ABRASF/Provedores/CIGA.h"

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using RespostaABRASF::Data;
using RespostaABRASF::Texto;

const TPerfilProvedor PerfilCIGA = [] {
  TPerfilProvedor P;
  // The header is built after the namespace, so it declares the ABRASF 2
  // one with the 1.00 versions.
  P.Mensagens.NameSpace = Uris::Abrasf2;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Versoes.AtribVerLote = "versao";
  P.Escritor = {{"NrOcorrCodigoPaisTomador", -1}};
  // The envelope and the action below both refer to this address by the key "WebService", so the
  // three strings must stay equal.
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpCData};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  // Failures may come back as HTML pages, so the body has to reach the return steps below whatever
  // the HTTP status is.
  Op.VerificaStatusHttp = false;
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta",
       "ConsultarNfsePorRps"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoRetornoHtml(), PassoDecodificaEntidadesHtml()};
  return P;
}();

// The child, raising when it is missing.
TElementoXml Exige(TElementoXml No, const char* Nome) {
  const TElementoXml Filho = No.FilhoLocal(Nome);
  if (!Filho) throw EVEZuNFSeException(std::string("Elemento não encontrado: ") + Nome);
  return Filho;
}

}  // namespace

void TVEZuNFSeProviderCIGA::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  RespostaABRASF::TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
      [&](TElementoXml Raiz) {
        // Either name is accepted as the starting node. With neither, the cancellation is reported
        // as unconfirmed and nothing else is filled in.
        TElementoXml Canc = RespostaABRASF::PrimeiroDe(Raiz, {"Cancelamento", "RetCancelamento"});
        if (!Canc) {
          CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
          return;
        }
        // The extra level is optional: when present the search goes on inside it, otherwise the
        // fields are read from the node already found.
        if (const TElementoXml Nfse = Canc.FilhoLocal("NfseCancelamento")) Canc = Nfse;
        TRetCancelamento& Ret = Resposta.RetCancelamento();
        Ret.DataHora = Data(Canc, "DataHoraCancelamento", FormatoDataHora);
        // A date of 0 means the first name gave nothing, so the second one is tried.
        if (Ret.DataHora == 0) Ret.DataHora = Data(Canc, "DataHora", FormatoDataHora);
        const TElementoXml Inf = Exige(Exige(Canc, "Pedido"), "InfPedidoCancelamento");
        TPedidoCancelamento& Pedido = Ret.Pedido;
        Pedido.InfID.ID = Inf.Atributo(RespostaABRASF::IdentificadorAssinatura(*this));
        Pedido.CodigoCancelamento = Texto(Inf, "CodigoCancelamento");
        const TElementoXml Identificacao = Exige(Inf, "IdentificacaoNfse");
        Pedido.IdentificacaoNfse.Numero = Texto(Identificacao, "Numero");
        Pedido.IdentificacaoNfse.Cnpj = Texto(Identificacao, "Cnpj");
        Pedido.IdentificacaoNfse.InscricaoMunicipal = Texto(Identificacao, "InscricaoMunicipal");
        Pedido.IdentificacaoNfse.CodigoMunicipio = Texto(Identificacao, "CodigoMunicipio");
        if (const TElementoXml Confirmacao = Canc.FilhoLocal("InfConfirmacaoCancelamento")) {
          Ret.Sucesso = Texto(Confirmacao, "Sucesso");
          // The date in the confirmation group replaces the one read above whenever that group
          // exists.
          Ret.DataHora = Data(Confirmacao, "DataHora", FormatoDataHora);
        }
        // Success depends on the error list alone; the "Sucesso" text stored in Ret is not
        // consulted.
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
      });
}

void RegistraCIGA(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proCIGA, FabricaDe<TVEZuNFSeProviderCIGA>(&PerfilCIGA));
}

}  // namespace NFSe
