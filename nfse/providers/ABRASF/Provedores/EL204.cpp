// EL 2.04: ABRASF 2.04 inside EL's operation elements, the header and the
// message each in a CDATA section, the actions on the ABRASF service
// namespace.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

const TPerfilProvedor PerfilEL204 = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = "2.04";
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrInformacoesComplementares", 0},
                {"NrOcorrCep", 1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{"ELAbrasf", TFonteUri::fuSecao, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "ELAbrasf", TLocalNamespace::lnNoEnvelope},
                          {"{Op}Request", "nfse", "ELAbrasf", TLocalNamespace::lnNenhum}};
  // A "]]>" of either text is split over two sections.
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpCData};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaPapel, "ELAbrasf", "/"};
  // The body's content is the operation's response element.
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfseFaixaResposta");
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraEL204(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proEL, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilEL204));
}

}  // namespace NFSe
