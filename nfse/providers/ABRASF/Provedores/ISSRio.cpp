// ISSRio: ABRASF 1.00 that also issues notes by GerarNfse, sent in the
// municipal layout's namespace with each "InfRps" back in the ABRASF one;
// the message escaped in "inputXML" of "{Op}Request".
#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The service's namespace (base of its actions) and the namespace of the
// municipal layout, provider settings.
constexpr const char* ServicoISSRio = "ServicoISSRio";
constexpr const char* LeiauteISSRio = "LeiauteISSRio";

const TPerfilProvedor PerfilISSRio = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "&#xA;";
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarUnitario = S.ConsultarSituacao = S.ConsultarLote = true;
  S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::CancelarNFSe};
  P.Escritor = {{"FormatoItemListaServico", 1}, {"DivAliq100", true}};
  P.GerarNfseV1 = TGerarNfseV1{};
  P.Uris = {{ServicoISSRio, TFonteUri::fuSecao}, {LeiauteISSRio, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "", ServicoISSRio, TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"inputXML", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoISSRio};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  // The escaped answer keeps its own XML declaration.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

class TVEZuNFSeProviderISSRio : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  // GerarNfse validated in the ABRASF namespace and sent in the layout's,
  // each "InfRps" declaring the ABRASF one.
  void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) override {
    TVEZuNFSeProviderABRASFv1::ValidaSchema(Resposta, Servico);
    if (Servico != O::opGerarNFSe) return;
    const std::string Xml = SubstituiTexto(Resposta.XmlEnvio, DeclaracaoNamespacePadrao(Uris::Abrasf1),
                                           DeclaracaoNamespacePadrao(Uri(LeiauteISSRio)));
    Resposta.XmlEnvio = DeclaraNamespacePadraoNoElemento(Xml, "InfRps", Uris::Abrasf1);
  }
};

}  // namespace

void RegistraISSRio(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSRio, FabricaDe<TVEZuNFSeProviderISSRio>(&PerfilISSRio));
}

}  // namespace NFSe
