// Fisco: ABRASF 2.03 over SOAP 1.2, operations named from a lower-case
// letter holding the message as markup in a CDATA section, requests sent
// without the ABRASF 2 default namespace, dates read day first.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

const TPerfilProvedor PerfilFisco = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Versoes = {"2.03", "2.03", "versao"};
  P.Datas.FormatoDataRecebimento = P.Datas.FormatoDataEmissao = P.Datas.FormatoDataHora =
      TFormatoData(tcxDataBR);
  for (std::optional<TFormatoData>& Data : P.Datas.Leitor) Data = TFormatoData(tcxDataBR);
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}};
  // The service's address: the actions follow it after a "/".
  P.Uris = {{"Fisco", TFonteUri::fuSecao, "", "/wsnfseabrasf/ServicosNFSEAbrasf.asmx"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap12;
  Op.ContentType = "application/soap+xml";
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "Fisco", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"nfse:xml", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaPapel, "Fisco", "/"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"},
  };
  // Validated with the declarations, sent without any of them.
  P.Reescritas = {ReescritaRemoveNamespacePadrao(Uris::Abrasf2, true)};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraFisco(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proFisco, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilFisco));
}

}  // namespace NFSe
