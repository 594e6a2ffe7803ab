// Betha 2.02: the ABRASF 2 family in the Betha namespace, its requests under
// "tns" with plain-word actions, its own RPS and batch identifiers.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilBetha202 = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.02", "2.02"};
  // The header is built after the namespace, so it declares Betha's.
  P.Mensagens.PapelNameSpace = "Betha";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "nfse_v202.xsd";
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"FormatoItemListaServico", 1}, {"NrOcorrCodigoPaisServico", -1}};
  P.RegrasEscritor.PorNota = {ResponsavelRetencaoSoComRetencao, CodigoPaisDoTomadorNoExterior};
  P.Identificadores.Declaracao = TModeloId{"rps", {{TParteId::piDigitosRps}}};
  P.Identificadores.Lote = TModeloId{"lote", {{TParteId::piDigitosNumero}}};
  P.Uris = {{"Betha", TFonteUri::fuSecao, "", "/e-nota-contribuinte-ws"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tns", "Betha", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta", "RecepcionarLoteRpsEnvio"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta",
       "RecepcionarLoteRpsSincronoEnvio"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta", "GerarNfseEnvio"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta",
       "ConsultarLoteRpsEnvio"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta",
       "ConsultarNfseFaixaEnvio"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta",
       "ConsultarNfseRpsEnvio"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta", "ConsultarNfseServicoPrestadoEnvio"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta", "ConsultarNfseServicoTomadoEnvio"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", "CancelarNfseEnvio"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta", "SubstituirNfseEnvio"},
  };
  P.AjusteRetorno = {PassoSubstitui("&amp;", "\\s\\n"), PassoLimpaQuebrasDeLinha(),
                     PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

void RegistraBetha(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve202},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilBetha202));
}

}  // namespace NFSe
