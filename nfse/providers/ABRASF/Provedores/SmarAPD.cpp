// SmarAPD on ABRASF 2.03 and 2.04. 2.03 sends the message in a CDATA
// section inside "xml" with an empty action and no header; 2.04 sends the
// header and the message escaped, with an action per operation on the
// ABRASF service namespace. The rate always has two places.
#include <cctype>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

using TVEZuNFSeProviderSmarAPD203 = TVEZuNFSeProviderABRASFv2;
using TVEZuNFSeProviderSmarAPD204 = TVEZuNFSeProviderABRASFv2;

namespace {

using A = TConfigAssinar;

TPerfilProvedor PerfilSmarAPDAbrasf(bool V204) {
  TPerfilProvedor P;
  const char* Versao = V204 ? "2.04" : "2.03";
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = Versao;
  P.Assinatura.Assina = {&A::LoteRps, &A::RpsGerarNFSe, &A::CancelarNFSe, &A::SubstituirNFSe};
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrValTotTributos", 0},
                {"NrOcorrCodigoPaisServico", -1}};
  if (V204) {
    P.Assinatura.Assina.push_back(&A::Rps);
    P.Mensagens.GerarPrestadorLoteRps = true;
    P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
    P.Escritor.push_back({"NrOcorrInformacoesComplementares", 0});
    P.Escritor.push_back({"NrOcorrCodigoPaisTomador", -1});
    P.Escritor.push_back({"TagTomador", std::string("TomadorServico")});
  } else {
    P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
    P.Assinatura.Assina.push_back(&A::ConsultarNFSeRps);
    P.Assinatura.UsarIdentificador = false;
    P.Escritor.push_back({"NrOcorrAliquota", 1});
  }

  P.Uris = {{"Abrasf", TFonteUri::fuSecao, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Namespaces = {{"nfse", "Abrasf"}};
  Op.Linhas = LinhasABRASFv2();
  if (V204) {
    Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "Abrasf", TLocalNamespace::lnNenhum}};
    Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
    Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
    Op.Acao = {TOrigemAcao::oaPapel, "Abrasf", "/"};
    Op.Caminho = {"outputXML", "{Resposta}"};
  } else {
    Op.Forma.Envoltorios = {{"{Op}", "nfse", "Abrasf", TLocalNamespace::lnNenhum}};
    Op.Forma.Dados = {"xml", TConteudoParte::cpCData};
    Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
    Op.Caminho = {"return", "{Resposta}"};
    // The operations' names start in lower case.
    for (TLinhaOperacao& Linha : Op.Linhas)
      Linha.Op[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Linha.Op[0])));
  }
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(V204),
                     PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags()};
  return P;
}

const TPerfilProvedor PerfilSmarAPD203 = PerfilSmarAPDAbrasf(false);
const TPerfilProvedor PerfilSmarAPD204 = PerfilSmarAPDAbrasf(true);

}  // namespace

void RegistraSmarAPDAbrasf(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSmarAPD, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderSmarAPD203>(&PerfilSmarAPD203));
  Registro.Registra(TnfseProvedor::proSmarAPD, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderSmarAPD204>(&PerfilSmarAPD204));
}

}  // namespace NFSe
