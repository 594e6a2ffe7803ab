// Citta: ABRASF 2.03 sent as the message alone, its roots renamed into the
// web service's "nfse" after validation, and its own codes of the ISS
// retention when read.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using S = TnfseSituacaoTributaria;

constexpr int Situacao(S Valor) { return static_cast<int>(Valor); }

// The roots of each service renamed.
TReescrita Renomeia(O Servico, std::string De, std::string Para) {
  TReescrita R = ReescritaSubstitui(std::move(De), std::move(Para));
  R.Servicos = {Servico};
  return R;
}

// Each RPS of a batch, around its declaration, written "rps".
TReescrita RpsMinusculo(O Servico) {
  TReescrita R{
      [](std::string_view Texto) { return RenomeiaEnvoltorio(Texto, "Rps", "rps", "InfDeclaracaoPrestacaoServico"); },
      {Servico}};
  return R;
}

const TPerfilProvedor PerfilCitta = [] {
  TPerfilProvedor P;
  P.Versoes = {"2.03", "2.03"};
  P.Escritor = {{"IdentificarRps", true}};
  // Read: "1" withheld, "0" normal, "2" substitution, "" none; written with
  // the family's codes (the later match of a code wins when read).
  P.Conversoes = {{TTabelaConversao::tcSituacaoTributaria,
                   {{Situacao(S::stRetencao), "1"},
                    {Situacao(S::stNormal), "2"},
                    {Situacao(S::stSubstituicao), "3"},
                    {Situacao(S::stNenhum), ""},
                    {Situacao(S::stNormal), "0"},
                    {Situacao(S::stSubstituicao), "2"}}}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Namespaces = {{"nfse", "WebService"}};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono"},
      {O::opGerarNFSe, "GerarNfse"},
      {O::opConsultarLote, "ConsultarLoteRps"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"},
      {O::opCancelarNFSe, "CancelarNfse"},
      {O::opSubstituirNFSe, "SubstituirNfse"},
  };
  P.Reescritas = {
      ReescritaRemoveNamespacePadrao(Uris::Abrasf2, true),
      Renomeia(O::opRecepcionar, "EnviarLoteRpsEnvio", "nfse:RecepcionarLoteRpsEnvio"),
      RpsMinusculo(O::opRecepcionar),
      Renomeia(O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio",
               "nfse:RecepcionarLoteRpsSincronoEnvio"),
      RpsMinusculo(O::opRecepcionarSincrono),
      Renomeia(O::opGerarNFSe, "GerarNfseEnvio", "nfse:GerarNfseEnvio"),
      Renomeia(O::opConsultarLote, "ConsultarLoteRpsEnvio", "nfse:ConsultarLoteRpsEnvio"),
      Renomeia(O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "nfse:ConsultarNfseRpsEnvio"),
      Renomeia(O::opConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio",
               "nfse:ConsultarNfsePorFaixaEnvio"),
      Renomeia(O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
               "nfse:ConsultarNfseServicoPrestadoEnvio"),
      Renomeia(O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio",
               "nfse:ConsultarNfseServicoTomadoEnvio"),
      Renomeia(O::opCancelarNFSe, "CancelarNfseEnvio", "nfse:CancelarNfseEnvio"),
      Renomeia(O::opSubstituirNFSe, "SubstituirNfseEnvio", "nfse:SubstituirNfseEnvio"),
  };
  return P;
}();

}  // namespace

void RegistraCitta(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proCitta, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilCitta));
}

}  // namespace NFSe
