// eReceita: ABRASF 2.02 with the escaped header and data in
// "nfs:{Op}Request" ("nfs:" on every element), the namespace and the action
// base of the environment; no queries of services rendered or taken.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The host of each environment's namespace and its service address (ending
// with "/"): provider settings.
constexpr const char* Namespace = "eReceita";
constexpr const char* AcaoeReceita = "eReceitaAcao";

const TPerfilProvedor PerfileReceita = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrAliquota", 1},
                {"FormatoItemListaServico", 2}};
  P.Uris = {{Namespace, TFonteUri::fuSecaoPorAmbiente, "", "/soap/NfseWebService"},
            {AcaoeReceita, TFonteUri::fuSecaoPorAmbiente}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfs", Namespace, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfs:nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfs:nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, AcaoeReceita};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraeReceita(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proeReceita,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfileReceita));
}

}  // namespace NFSe
