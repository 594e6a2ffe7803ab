// WebISS: ABRASF 1.00 with its own operation namespace and "cabec"/"msg"
// parts, and ABRASF 2.02 with the ABRASF web-service requests.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TConfigSchemas;

// The reply adjustment of both versions.
TAjusteRetorno AjusteWebISS() {
  return {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
          PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
}

const TPerfilProvedor PerfilWebISS = [] {
  TPerfilProvedor P;
  P.Geral.NumMaxRpsGerar = 3;
  P.Assinatura.Assina = {&A::LoteRps, &A::RpsGerarNFSe};
  P.Mensagens.NameSpace = "http://www.abrasf.org.br/nfse";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {{&E::Recepcionar, "servico_enviar_lote_rps_envio.xsd"},
                          {&E::ConsultarSituacao, "servico_consultar_situacao_lote_rps_envio.xsd"},
                          {&E::ConsultarLote, "servico_consultar_lote_rps_envio.xsd"},
                          {&E::ConsultarNFSeRps, "servico_consultar_nfse_rps_envio.xsd"},
                          {&E::ConsultarNFSe, "servico_consultar_nfse_envio.xsd"},
                          {&E::CancelarNFSe, "servico_cancelar_nfse_envio.xsd"},
                          {&E::GerarNFSe, "servico_gerar_nfse_envio.xsd"}};
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"FormatoItemListaServico", 1}, {"DivAliq100", true}, {"NrOcorrAliquota", 1}};
  P.Uris = {{"Operacoes", TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", "Operacoes", TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"cabec", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"msg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "Operacoes", "INfseServices/"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = AjusteWebISS();
  return P;
}();

const TPerfilProvedor PerfilWebISS202 = [] {
  TPerfilProvedor P;
  P.Versoes = {"2.02", "2.02"};
  P.Assinatura.Assina = {&A::Rps,          &A::LoteRps,           &A::CancelarNFSe,
                         &A::RpsGerarNFSe, &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoItemListaServico", 1}};
  P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = AjusteWebISS();
  return P;
}();

}  // namespace

void RegistraWebISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proWebISS, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilWebISS));
  Registro.Registra(TnfseProvedor::proWebISS, {TVersaoNFSe::ve202},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilWebISS202));
}

}  // namespace NFSe
