// SisPMJP: ABRASF 2.02 with the escaped header and data in
// "nfse:{Op}Request", the actions on the web-service namespace, and
// "ValorIss" written by the note's regime.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

// "ValorIss" always for a note outside the Simples Nacional of the municipal
// micro-enterprise or the small-business regime, never otherwise.
const TRegraPorNota ValorIssPorRegime{
    "ValorIssPorRegime", [](const TNFSe& NFSe, TNFSeWClass& Escritor) {
      const TnfseRegimeEspecialTributacao R = NFSe.RegimeEspecialTributacao;
      const bool Escreve =
          NFSe.OptanteSimplesNacional == TnfseSimNao::snNao &&
          (R == TnfseRegimeEspecialTributacao::retMicroempresaMunicipal ||
           R == TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP);
      Escritor.AplicaAjuste({"NrOcorrValorIss", Escreve ? 1 : -1});
    }};

const TPerfilProvedor PerfilSisPMJP = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::LoteRps};
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoItemListaServico", 3},
                {"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}};
  P.RegrasEscritor.PorNota = {ValorIssPorRegime};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

void RegistraSisPMJP(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSisPMJP, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSisPMJP));
}

}  // namespace NFSe
