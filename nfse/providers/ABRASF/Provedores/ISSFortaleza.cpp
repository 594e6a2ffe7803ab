// ISSFortaleza: "ns3" messages of "ns4" types on the version 3 schemas of
// the Ginfes base, sent to the "V3" operations of the environment's address.
#include "nfse/providers/ABRASF/Provedores/ISSFortaleza.h"

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "platform/base/Documentos.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TConfigSchemas;
using M = TConfigMsgDados;

// The schema base of the messages and types, the setting Ginfes shares.
constexpr const char* BaseISSFortaleza = "EsquemaGinfes";

const TPerfilProvedor PerfilISSFortaleza = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = ";";
  P.Mensagens.Prefixo = "ns3";
  P.Mensagens.PrefixoTS = "ns4";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("ns2:", "", "3", "3", "xmlns:ns2",
                                                 "{Uri:EsquemaGinfes}/cabecalho_v03.xsd");
  P.Mensagens.Elementos = {
      {&M::XmlRps, "/tipos_v03.xsd", {}, {}, BaseISSFortaleza},
      {&M::LoteRps, "/servico_enviar_lote_rps_envio_v03.xsd", {}, {}, BaseISSFortaleza},
      {&M::ConsultarSituacao, "/servico_consultar_situacao_lote_rps_envio_v03.xsd", {}, {},
       BaseISSFortaleza},
      {&M::ConsultarLote, "/servico_consultar_lote_rps_envio_v03.xsd", {}, {}, BaseISSFortaleza},
      {&M::ConsultarNFSeRps, "/servico_consultar_nfse_rps_envio_v03.xsd", {}, {}, BaseISSFortaleza},
      {&M::ConsultarNFSe, "/servico_consultar_nfse_envio_v03.xsd", {}, {}, BaseISSFortaleza},
      {&M::CancelarNFSe, "/servico_cancelar_nfse_envio", "Prestador", "CancelarNfseEnvio",
       BaseISSFortaleza},
  };
  P.Assinatura.Assina = {&A::LoteRps,          &A::ConsultarSituacao, &A::ConsultarLote,
                         &A::ConsultarNFSeRps, &A::ConsultarNFSe,     &A::CancelarNFSe};
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {
      {&E::Recepcionar, "servico_enviar_lote_rps_envio_v03.xsd"},
      {&E::ConsultarSituacao, "servico_consultar_situacao_lote_rps_envio_v03.xsd"},
      {&E::ConsultarLote, "servico_consultar_lote_rps_envio_v03.xsd"},
      {&E::ConsultarNFSeRps, "servico_consultar_nfse_rps_envio_v03.xsd"},
      {&E::ConsultarNFSe, "servico_consultar_nfse_envio_v03.xsd"},
      {&E::CancelarNFSe, "servico_cancelar_nfse_envio_v02.xsd"}};
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"DivAliq100", true},     {"NrOcorrAliquota", 1},  {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1}, {"NrOcorrValorInss", 1}, {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},  {"NrOcorrValorIss", 1},
                {"PrefixoPadrao", std::string("ns4")}};
  P.Uris = {{BaseISSFortaleza, TFonteUri::fuSecao},
            {"ServicoISSFortaleza", TFonteUri::fuSecaoPorAmbiente}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {
      {"{Op}", "ns1", "ServicoISSFortaleza", TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"Cabecalho", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"{Resposta}", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta", "", "EnviarLoteRpsEnvio"},
      {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta", "",
       "ConsultarLoteRpsEnvio"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta",
       "", "ConsultarSituacaoLoteRpsEnvio"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta", "",
       "ConsultarNfseRpsEnvio"},
      {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta", "", "ConsultarNfseEnvio"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", "", "CancelarNfseEnvio", {},
       true},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha(),
                     PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

void TVEZuNFSeProviderISSFortaleza::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  if (Inf.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  const TConfigMsgDados& Msg = PegaConfigMsgDados();
  std::string Declaracoes, p, t;
  if (!Msg.CancelarNFSe.xmlns.empty()) {
    Declaracoes = DeclaracaoNamespace(Msg.Prefixo, Msg.CancelarNFSe.xmlns);
    if (!Msg.Prefixo.empty()) p = Msg.Prefixo + ":";
    if (!Msg.XmlRps.xmlns.empty() && Msg.XmlRps.xmlns != Msg.CancelarNFSe.xmlns)
      Declaracoes += DeclaracaoNamespace(Msg.PrefixoTS, Msg.XmlRps.xmlns);
    if (!Msg.PrefixoTS.empty()) t = Msg.PrefixoTS + ":";
  }
  Declaracoes = SubstituiTexto(Declaracoes, "_v03.xsd", "");
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre(p, "CancelarNfseEnvio", Declaracoes)
                          .Abre(p, "Prestador")
                          .Campo(t, "Cnpj", CaracteresCpfCnpj(Emitente.CNPJ))
                          .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, t))
                          .Fecha(p, "Prestador")
                          .Campo(p, "NumeroNfse", Inf.NumeroNFSe)
                          .Fecha(p, "CancelarNfseEnvio")
                          .Xml();
}

void TVEZuNFSeProviderISSFortaleza::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  RespostaABRASF::TrataRetorno(
      Resposta,
      [&](TElementoXml Raiz) {
        LeMensagensRetorno(Raiz, Resposta, "MensagemRetorno", "ListaMensagemRetorno");
      },
      [&](TElementoXml Raiz) {
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
        TRetCancelamento& Ret = Resposta.RetCancelamento();
        const std::string Sucesso = RespostaABRASF::Texto(Raiz, "Sucesso");
        Ret.Sucesso = Sucesso == "true" || Sucesso == "1" ? "True" : "False";
        Ret.DataHora = RespostaABRASF::Data(Raiz, "DataHora", tcxDataHora);
      });
}

void RegistraISSFortaleza(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSFortaleza,
                    FabricaDe<TVEZuNFSeProviderISSFortaleza>(&PerfilISSFortaleza));
}

}  // namespace NFSe
