// Adm: ABRASF 2.01 batches sent asynchronously, the escaped header and data
// in "nfse:{Op}Request" declaring the municipality's namespace, no action,
// every request completed with the emitter's credentials after validation
// and sent only over HTTPS.
#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TEmitenteConfNFSe;
using F = TFonteCredencial;

const TPerfilProvedor PerfilAdm = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  TVEZuNFSeXAutenticacao Autenticacao;
  Autenticacao.RequerLogin = Autenticacao.RequerChaveAcesso =
      Autenticacao.RequerChaveAutorizacao = true;
  P.Geral.Autenticacao = Autenticacao;
  P.Assinatura.Assina = {&A::Rps,          &A::LoteRps,           &A::CancelarNFSe,
                         &A::RpsGerarNFSe, &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Versoes = {"2.01", "1.00"};
  P.Mensagens.PapelNameSpace = "AdmEsquema";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "nfse_v201.xsd";
  P.Escritor = {{"TagTomador", std::string("TomadorServico")}};
  // The schema's host: a provider setting.
  P.Uris = {{"AdmEsquema", TFonteUri::fuSecao, "", "/manual/nfse_v201.xsd"},
            {"Adm", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  P.SoHttps = true;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "Adm", TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"},
      {.Servico = O::opConsultarNFSeRps,
       .Op = "ConsultarNfseRps",
       .Resposta = "ConsultarNfsePorRpsResposta",
       .Caminho = {"ConsultarNfsePorRpsResult", "{Resposta}"}},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  TCompletaCredenciais C;
  C.Exigidas = {{&E::WSUser, "X119", "Emitente.WSUser não informado."},
                {&E::WSChaveAcesso, "X124", "Emitente.WSChaveAcesso não informada."},
                {&E::WSChaveAutoriz, "X125", "Emitente.WSChaveAutoriz não informada."}};
  C.Bloco = {"", {{"Key", F::fcWSChaveAcesso}, {"Auth", F::fcWSChaveAutoriz},
                  {"RequestId", F::fcWSUser}}};
  C.Insercoes = {
      {{O::opRecepcionar, O::opRecepcionarSincrono},
       {{"<QuantidadeRps>", ""}, {"<ListaRps>", "<Resposta>1</Resposta>"}}},
      {{O::opConsultarLote, O::opConsultarNFSeRps, O::opConsultarNFSePorFaixa,
        O::opConsultarNFSeServicoPrestado, O::opConsultarNFSeServicoTomado},
       {{"</Prestador>", ""}}},
      {{O::opCancelarNFSe}, {{"<CodigoMunicipio>", ""}}},
  };
  P.Credenciais = C;
  return P;
}();

}  // namespace

void RegistraAdm(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proAdm, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilAdm));
}

}  // namespace NFSe
