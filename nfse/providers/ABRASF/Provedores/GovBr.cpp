// GovBr: ABRASF 1.00 messages escaped in "tem:xmlEnvio" of "tem:{Op}", its
// operations spread over a generation and a query interface.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The namespace of the operations, ending with "/", a provider setting.
constexpr const char* GovBr = "GovBr";

TLinhaOperacao LinhaGovBr(TOperacaoNFSe Servico, const std::string& Op,
                          const std::string& Interface, const std::string& Resposta) {
  return {Servico, Op, Resposta, Interface + "/" + Op};
}

const TPerfilProvedor PerfilGovBr = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  P.Geral.UseCertificateHTTP = false;
  P.Assinatura.Assina = {&A::Rps, &A::CancelarNFSe};
  P.Escritor = {{"NrOcorrAliquota", 1}};
  P.Uris = {{GovBr, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tem"}};
  Op.Forma.Dados = {"tem:xmlEnvio", TConteudoParte::cpEscapado};
  Op.Namespaces = {{"tem", GovBr}};
  Op.Acao = {TOrigemAcao::oaPapel, GovBr};
  Op.Caminho = {"outputXML", "{Resposta}"};
  const std::string Geracao = "INFSEGeracao", Consultas = "INFSEConsultas";
  Op.Linhas = {
      LinhaGovBr(O::opRecepcionar, "RecepcionarLoteRps", Geracao, "EnviarLoteRpsResposta"),
      LinhaGovBr(O::opConsultarLote, "ConsultarLoteRps", Consultas, "ConsultarLoteRpsResposta"),
      LinhaGovBr(O::opConsultarSituacao, "ConsultarSituacaoLoteRps", Consultas,
                 "ConsultarSituacaoLoteRpsResposta"),
      LinhaGovBr(O::opConsultarNFSeRps, "ConsultarNfsePorRps", Consultas,
                 "ConsultarNfseRpsResposta"),
      LinhaGovBr(O::opConsultarNFSe, "ConsultarNfse", Consultas, "ConsultarNfseResposta"),
      LinhaGovBr(O::opCancelarNFSe, "CancelarNfse", Geracao, "CancelarNfseResposta")};
  return P;
}();

}  // namespace

void RegistraGovBr(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proGovBR, FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilGovBr));
}

}  // namespace NFSe
