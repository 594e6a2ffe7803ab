// fintelISS: ABRASF 2.00 and 2.02 on one web service, the header and the
// message escaped in "web:cabecalho" and "web:xml", one schema kept per
// municipality, the nil markers of the answers dropped; 2.02 lists the
// service items and takes the municipality's production XMLNameSpace.
#include "nfse/providers/ABRASF/Provedores/fintelISS.h"

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

TPerfilProvedor Perfil200fintelISS() {
  TPerfilProvedor P;
  P.Versoes = {"2.02", "2.02", "versao"};
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps,
                         &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
  P.Mensagens.NameSpace = Uris::Abrasf2;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "nfseV202.xsd";
  P.Schemas.PastaPorMunicipio = true;
  P.Schemas.DaInstalacao = true;  // each municipality's own copy
  P.Escritor = {{"NrOcorrAliquota", 1}, {"NrOcorrCodigoPaisServico", 1},
                {"NrOcorrDataPagamento", 0}};
  P.Uris = {{"fintelISS", TFonteUri::fuSecao, "", "/WebService"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "web", "fintelISS", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"web:cabecalho", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"web:xml", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "fintelISS", "/"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfseFaixaResposta");
  for (TLinhaOperacao& Linha : Op.Linhas)
    if (Linha.Servico == O::opConsultarNFSePorFaixa) Linha.Op = "ConsultarNfseFaixa";
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoSubstitui(" xsi:nil=\"true\"", "")};
  return P;
}

const TPerfilProvedor PerfilfintelISS200 = Perfil200fintelISS();

// The namespace and header are set by the provider's class.
const TPerfilProvedor PerfilfintelISS202 = [] {
  TPerfilProvedor P = Perfil200fintelISS();
  P.Geral.DetalharServico = true;
  P.Assinatura.Assina = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                         &TConfigAssinar::RpsGerarNFSe};
  P.Versoes.AtribVerLote = "";
  P.Escritor = {{"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxDataHora)},
                {"TagTomador", std::string("TomadorServico")},
                {"IdentificarDeclaracao", false},
                {"IdentificarRps", true},
                {"NrOcorrAliquota", 1},
                {"NrOcorrCodigoPaisServico", 1},
                {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},
                {"NrOcorrOutrasInformacoes", 0}};
  return P;
}();

}  // namespace

void TVEZuNFSeProviderfintelISS202::ConfiguraProvedor() {
  TVEZuNFSeProviderABRASFv2::ConfiguraProvedor();
  const std::string NameSpace = PegaConfigWebServices().Producao.XMLNameSpace;
  DefineNamespaces(NameSpace);
  PegaConfigMsgDados().DadosCabecalho = MontaCabecalho(NameSpace);
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderfintelISS202::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_fintelISS202>(NFSe, this);
}

void RegistrafintelISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::profintelISS, {TVersaoNFSe::ve200},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilfintelISS200));
  Registro.Registra(TnfseProvedor::profintelISS, {TVersaoNFSe::ve202},
                    FabricaDe<TVEZuNFSeProviderfintelISS202>(&PerfilfintelISS202));
}

}  // namespace NFSe
