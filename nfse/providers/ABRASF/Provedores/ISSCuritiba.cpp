// ISSCuritiba: ABRASF 1.00 messages as markup under "{Op}" in the service's
// namespace, on SOAP 1.2 with the action in the content type.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The namespace of the operations, ending with "/", and the one of the
// messages, provider settings.
constexpr const char* ServicoISSCuritiba = "ISSCuritiba";
constexpr const char* LeiauteISSCuritiba = "LeiauteISSCuritiba";

const TPerfilProvedor PerfilISSCuritiba = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  P.Mensagens.PapelNameSpace = LeiauteISSCuritiba;
  P.Assinatura.Assina = {&A::LoteRps};
  P.Escritor = {{"FormatoItemListaServico", 1}, {"DivAliq100", true}};
  P.Uris = {{ServicoISSCuritiba, TFonteUri::fuSecao}, {LeiauteISSCuritiba, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap12;
  Op.ContentType = "application/soap+xml";
  Op.Forma.Envoltorios = {{"{Op}", "", ServicoISSCuritiba, TLocalNamespace::lnNoElemento}};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoISSCuritiba};
  Op.Caminho = {"{Op}Result"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  return P;
}();

}  // namespace

void RegistraISSCuritiba(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSCuritiba,
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilISSCuritiba));
}

}  // namespace NFSe
