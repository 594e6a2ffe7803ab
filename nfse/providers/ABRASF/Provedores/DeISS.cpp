// DeISS: ABRASF 2.03 with the escaped header and data in "tns:{Op}Request",
// "tns" the municipality's NameSpace and the actions its SoapAction and the
// operation; "ValorIss" always unless "NaoGerarTag" names it.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

const TPerfilProvedor PerfilDeISS = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps,          &A::LoteRps,           &A::CancelarNFSe,
                         &A::RpsGerarNFSe, &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Versoes = {"2.03", "2.03"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrValTotTributos", 1},
                {"NrOcorrDescontoCondicionado", 1},
                {"NrOcorrDescontoIncondicionado", 1},
                {"NrOcorrValorDeducoes", 1},
                {"NrOcorrOutrasRetencoes", 1},
                {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrCodigoPaisTomador", 1},
                {"NrOcorrValorIss", 1}};
  P.RegrasEscritor.PorParametro = {{"NaoGerarTag", "ValorIss", {"NrOcorrValorIss", -1}}};
  P.Uris = {{"DeISS", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "tns", "DeISS", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaTabela};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraDeISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proDeISS, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilDeISS));
}

}  // namespace NFSe
