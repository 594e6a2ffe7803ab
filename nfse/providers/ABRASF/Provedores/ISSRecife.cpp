// ISSRecife: ABRASF 1.00 that also issues notes by GerarNfse, whose sent
// message declares the ABRASF namespace as "ns2" beside the municipal
// layout's; the message escaped in "inputXML" of "{Op}Request".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The service's namespace (base of its actions) and the namespace of the
// municipal layout, provider settings.
constexpr const char* ServicoISSRecife = "ServicoISSRecife";
// Used both as the key in P.Uris and, spliced into text, as the placeholder of the Gerar row, so
// the two cannot drift apart.
constexpr const char* LeiauteISSRecife = "LeiauteISSRecife";

// Profile for the unmodified ABRASF 1 class: services offered, signatures, writer options,
// envelope and operation rows, all set before the object becomes const.
const TPerfilProvedor PerfilISSRecife = [] {
  TPerfilProvedor P;
  TVEZuNFSeXServicosDispobilizados S;
  // The seven services switched on here match the seven rows of Op.Linhas, with EnviarUnitario
  // standing for GerarNfse. A service added to or dropped from one list needs the same change in
  // the other.
  S.EnviarLoteAssincrono = S.EnviarUnitario = S.ConsultarSituacao = S.ConsultarLote = true;
  S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  // Writer options are looked up by name, so the compiler does not catch a misspelt key.
  P.Escritor = {{"FormatoItemListaServico", 1}, {"DivAliq100", true},
                {"NrOcorrAliquota", 0},         {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},      {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},          {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},         {"NrOcorrValorTotalRecebido", 1}};
  P.GerarNfseV1 = TGerarNfseV1{};
  P.Uris = {{ServicoISSRecife, TFonteUri::fuSecao}, {LeiauteISSRecife, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  // With no prefix and the declaration on the element itself, the service's namespace becomes the
  // default one there, and the unprefixed "inputXML" inside inherits it.
  Op.Forma.Envoltorios = {{"{Op}Request", "", ServicoISSRecife, TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"inputXML", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoISSRecife};
  Op.Caminho = {"outputXML", "{Resposta}"};
  TLinhaOperacao Gerar{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"};
  // Rewrites the default declaration of the GerarNfse data: the ABRASF address moves to "ns2" and
  // the default becomes "{Uri:LeiauteISSRecife}", filled from the setting. Unprefixed elements
  // that relied on that default thus change namespace. The search text spans the whole attribute
  // from its leading space, so declarations that already have a prefix do not match. The leading
  // std::string is needed because two C strings cannot be added.
  Gerar.TrocasDados = {{std::string(" xmlns=\"") + Uris::Abrasf1 + "\"",
                        std::string(" xmlns:ns2=\"") + Uris::Abrasf1 + "\" xmlns=\"{Uri:" +
                            LeiauteISSRecife + "}\""}};
  // Each row gives the operation, its name on the wire and the root of its answer. The root cannot
  // be derived from the name: RecepcionarLoteRps is wrapped in "RecepcionarLoteRpsRequest" but
  // answers with "EnviarLoteRpsResposta", and ConsultarNfsePorRps answers without the "Por".
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      Gerar,
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml()};
  return P;
}();

}  // namespace

void RegistraISSRecife(TRegistroProvedores& Registro) {
  // No subclass is needed here, because the namespace exchange of GerarNfse is expressed as data
  // in its row.
  Registro.Registra(TnfseProvedor::proISSRecife,
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilISSRecife));
}

}  // namespace NFSe
