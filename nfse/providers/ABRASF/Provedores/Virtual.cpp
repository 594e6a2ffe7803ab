// Virtual: ABRASF 2.02 with the escaped header and data in "nfse:{Op}", the
// actions on the web-service namespace of "awsnfsebarradogarcas", most values
// always written and the same identifier for every note.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

const TPerfilProvedor PerfilVirtual = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},
                {"NrOcorrOutrasRetencoes", 1},
                {"NrOcorrAliquota", 1},
                {"NrOcorrDescontoIncondicionado", 1},
                {"NrOcorrDescontoCondicionado", 1},
                {"NrOcorrResponsavelRetencao", 1},
                {"NrOcorrCodigoPaisServico", 1},
                {"NrOcorrMunicipioIncidencia", 1},
                {"NrOcorrRazaoSocialIntermediario", 1},
                {"NrOcorrInscMunIntermediario", 1}};
  // Two double quotes, for the RPS and the declaration of every note.
  P.Identificadores.Rps = TModeloId{"\"\"", {}};
  P.Identificadores.Declaracao = TModeloId{"\"\"", {}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService, "/"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "action/awsnfsebarradogarcas."};
  Op.Caminho = {"return", "outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRpsRequest", "EnviarLoteRpsResposta",
       "RECEPCIONARLOTERPS"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincronoRequest",
       "EnviarLoteRpsSincronoResposta", "RECEPCIONARLOTERPSSINCRONO"},
      {O::opGerarNFSe, "GerarNfseRequest", "GerarNfseResposta", "GERARNFSE"},
      {O::opConsultarLote, "ConsultarLoteRpsRequest", "ConsultarLoteRpsResposta",
       "CONSULTARLOTERPS"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixaRequest",
       "ConsultarNfsePorFaixaResposta", "CONSULTARNFSEFAIXA"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRpsRequest", "ConsultarNfseRpsResposta",
       "CONSULTARNFSEPORRPS"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoRequest",
       "ConsultarNfseServicoPrestadoResposta", "CONSULTARNFSESERVICOPRESTADO"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoRequest",
       "ConsultarNfseServicoTomadoResposta", "CONSULTARNFSESERVICOTOMADO"},
      {O::opCancelarNFSe, "CancelarNfseRequest", "CancelarNfseResposta", "CANCELARNFSE"},
      {O::opSubstituirNFSe, "SubstituirNfseRequest", "SubstituirNfseResposta",
       "SUBSTITUIRNFSE"},
  };
  return P;
}();

}  // namespace

void RegistraVirtual(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proVirtual,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilVirtual));
}

}  // namespace NFSe
