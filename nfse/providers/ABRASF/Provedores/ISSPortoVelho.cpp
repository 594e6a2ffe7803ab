// ISSPortoVelho: ABRASF 2 with the escaped header and data in
// "nfse:{Op}Request", and its own codes of the special tax regime, always
// written.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;
using R = TnfseRegimeEspecialTributacao;

// The tables below are keyed by int, so the enumerator is cast here once. The int is the enum's
// own value, not the code the city expects: those codes are the strings paired with it.
constexpr int Regime(R Valor) { return static_cast<int>(Valor); }

// Built once by a lambda called on the spot, which lets a profile that needs many assignments stay
// const. It runs during the initialisation of this unit's globals, so the helpers it calls,
// LinhasABRASFv2() among them, cannot count on globals of other units being ready.
const TPerfilProvedor PerfilISSPortoVelho = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe, &A::RpsSubstituirNFSe};
  // No code "5".
  P.Conversoes = {{TTabelaConversao::tcRegimeEspecialTributacao,
                   {{Regime(R::retNenhum), ""},
                    {Regime(R::retMovimentoMensal), "1"},
                    {Regime(R::retEstimativa), "2"},
                    {Regime(R::retSociedadeProfissionais), "3"},
                    {Regime(R::retCooperativa), "4"},
                    {Regime(R::retMicroempresarioEmpresaPP), "6"},
                    {Regime(R::retMicroempresarioIndividual), "7"},
                    {Regime(R::retISSQNAutonomos), "8"},
                    {Regime(R::retISSQNSociedade), "9"}}}};
  // Display texts for the codes above; the number is repeated by hand in each text, so a code
  // changed in Conversoes must be changed here too. For example, retMicroempresarioEmpresaPP is
  // "6" there and starts with "6 - " here. retNenhum has no description.
  P.DescricoesRegime = TTabelaCodigos{
      {Regime(R::retMovimentoMensal), "1 - Movimento Mensal"},
      {Regime(R::retEstimativa), "2 - Estimativa"},
      {Regime(R::retSociedadeProfissionais), "3 - Sociedade de profissionais"},
      {Regime(R::retCooperativa), "4 - Cooperativa"},
      {Regime(R::retMicroempresarioEmpresaPP),
       "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
      {Regime(R::retMicroempresarioIndividual), "7 - Microempresário Individual (MEI)"},
      {Regime(R::retISSQNAutonomos), "8 - ISSQN Profissionais Autônomos"},
      {Regime(R::retISSQNSociedade), "9 - ISSQN de Sociedade de Profissionais PJ"}};
  // "WebService" is only a lookup key. The wrapper and the action below refer to the address by
  // the same key, so renaming it means changing all three places.
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  // The order matters: the answer arrives escaped, so its XML declaration can only be recognised
  // and removed once the entities have been decoded.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraISSPortoVelho(TRegistroProvedores& Registro) {
  // The family class is used unchanged, since all that is particular to this provider sits in the
  // profile. The profile is passed by address, which stays valid because the object has static
  // storage.
  Registro.Registra(TnfseProvedor::proISSPortoVelho,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilISSPortoVelho));
}

}  // namespace NFSe
