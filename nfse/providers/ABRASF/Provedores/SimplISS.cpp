// SimplISS 1.x: the ABRASF 1 family under the SimplISS message namespace,
// validated with its "nfse" root and sent under the same root of prefix
// "sis", followed by the login block. SimplISS 2.03: the ABRASF 2 family
// sent asynchronously under "nfse:{Op}Request".
#include "nfse/providers/ABRASF/Provedores/SimplISS.h"

#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using R = TnfseRegimeEspecialTributacao;

constexpr const char* Mensagens = "SimplISS";
constexpr const char* ServicoSimplISS = "SimplISSServico";
constexpr const char* Contrato = "SimplISSContrato";
constexpr size_t MaximoItensSimplISS = 999;

// The root "nfse:" + Raiz, when the text has it, renamed "sis:" + Raiz
// without attributes around the same content; any other text unchanged.
std::string RaizSis(std::string_view Texto, const std::string& Raiz) {
  size_t Inicio = Texto.find('<');
  while (Inicio != std::string_view::npos && Inicio + 1 < Texto.size() &&
         (Texto[Inicio + 1] == '?' || Texto[Inicio + 1] == '!'))
    Inicio = Texto.find('<', Inicio + 1);
  const std::string Nome = "nfse:" + Raiz;
  if (Inicio == std::string_view::npos || Texto.compare(Inicio + 1, Nome.size(), Nome) != 0)
    return std::string(Texto);
  const size_t Depois = Inicio + 1 + Nome.size();
  if (Depois >= Texto.size() || !(Texto[Depois] == '>' || Texto[Depois] == '/' ||
                                  std::isspace(static_cast<unsigned char>(Texto[Depois]))))
    return std::string(Texto);
  return TrocaRaiz(Texto, "sis:" + Raiz, "", "", "");
}

TReescrita ReescritaRaizSis(O Servico, std::string Raiz) {
  return {[Raiz = std::move(Raiz)](std::string_view T) { return RaizSis(T, Raiz); }, {Servico}};
}

const TPerfilProvedor PerfilSimplISS = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  P.Geral.UseCertificateHTTP = false;
  P.Geral.DetalharServico = true;
  TVEZuNFSeXAutenticacao Autenticacao;
  Autenticacao.RequerLogin = true;
  P.Geral.Autenticacao = Autenticacao;
  P.Mensagens.PapelNameSpace = Mensagens;
  P.Mensagens.Prefixo = "nfse";
  P.Mensagens.PrefixoTS = "nfse";
  P.Schemas.Todos = "nfse_3.xsd";
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"FormatoItemListaServico", 2},
                {"NrOcorrOutrasInformacoes", 0},
                {"NrOcorrInscricaoEstadualTomador", 0},
                {"PrefixoPadrao", std::string("nfse")}};
  P.Uris = {{Mensagens, TFonteUri::fuSecao, "", "/Nfse/arquivos/nfse_3.xsd"},
            {ServicoSimplISS, TFonteUri::fuSecao, "", "/Sistema.Ws.Nfse"},
            {Contrato, TFonteUri::fuSecao, "", "/Sistema.Ws.Nfse.Cn"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "sis"}};
  Op.Forma.Credenciais = {{"sis:pParam",
                           {{"sis1:P1", TFonteCredencial::fcWSUser},
                            {"sis1:P2", TFonteCredencial::fcWSSenha}}}};
  Op.Namespaces = {{"sis", ServicoSimplISS}, {"sis1", Contrato}, {"nfse", Mensagens}};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoSimplISS, "/INfseService/"};
  // The message the result element holds, as markup.
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoRemovePrefixosPadrao()};
  P.Reescritas = {ReescritaRaizSis(O::opRecepcionar, "EnviarLoteRpsEnvio"),
                  ReescritaRaizSis(O::opConsultarSituacao, "ConsultarSituacaoLoteRpsEnvio"),
                  ReescritaRaizSis(O::opConsultarLote, "ConsultarLoteRpsEnvio"),
                  ReescritaRaizSis(O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio"),
                  ReescritaRaizSis(O::opConsultarNFSe, "ConsultarNfseEnvio"),
                  ReescritaRaizSis(O::opCancelarNFSe, "CancelarNfseEnvio")};
  return P;
}();

// The regimes of SimplISS 2.03, with their codes and descriptions.
struct TRegimeSimplISS {
  R Valor;
  const char* Codigo;
  const char* Descricao;
};
constexpr TRegimeSimplISS Regimes[] = {
    {R::retNenhum, "", ""},
    {R::retMicroempresaMunicipal, "1", "1 - Microempresa municipal"},
    {R::retEstimativa, "2", "2 - Estimativa"},
    {R::retSociedadeProfissionais, "3", "3 - Sociedade de profissionais"},
    {R::retCooperativa, "4", "4 - Cooperativa"},
    {R::retMicroempresarioIndividual, "5", "5 - Microempresário Individual (MEI)"},
    {R::retMicroempresarioEmpresaPP, "6",
     "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
    {R::retTribFaturamentoVariavel, "7", "7 - Tributação por Faturamento (Variável)"},
    {R::retFixo, "8", "8 - Fixo"},
    {R::retIsencao, "9", "9 - Isenção"},
    {R::retImune, "10", "10 - Imune"},
    {R::retExigibSuspensaJudicial, "11", "11 - Exigibilidade suspensa por decisão judicial"},
    {R::retExigibSuspensaAdm, "12",
     "12 - Exigibilidade suspensa por procedimento administrativo"},
};

const TPerfilProvedor PerfilSimplISS203 = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::RpsGerarNFSe};
  P.Versoes = {"2.03", "2.03"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Mensagens.GerarNSLoteRps = true;
  P.Mensagens.MantemRaizRps = true;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrValorDeducoes", 1},
                {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},
                {"NrOcorrOutrasRetencoes", 1},
                {"NrOcorrValTotTributos", 1},
                {"NrOcorrAliquota", 1},
                {"NrOcorrDescontoIncondicionado", 1},
                {"NrOcorrDescontoCondicionado", 1},
                {"NrOcorrCodigoPaisServico", 1},
                {"IdentificarRps", true}};
  P.RegrasEscritor.PorParametro = {
      {"Aliquota4Casas", "", {"FormatoAliq", static_cast<int32_t>(tcxDecimal4)}}};
  TTabelaCodigos Codigos;
  for (const TRegimeSimplISS& Regime : Regimes)
    Codigos.emplace_back(static_cast<int>(Regime.Valor), Regime.Codigo);
  P.Conversoes = {{TTabelaConversao::tcRegimeEspecialTributacao, Codigos}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/INfseService/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha(),
                     PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

void TNFSeW_SimplISS::GeraItensServico(std::vector<TElementoXml>& Nos) {
  Nos.clear();
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& Item = Itens.PegaItem(I);
    TElementoXml No = CriaNo("ItensServico");
    No.Adiciona(AdicionaNo(tcxTexto, "#33", "Descricao", 1, 100, 1, Item.Descricao,
                           "Descrição do serviço"));
    No.Adiciona(AdicionaNo(tcxDecimal2, "#34", "Quantidade", 1, 15, 1, Item.Quantidade,
                           "Quantidade"));
    No.Adiciona(AdicionaNo(tcxDecimal2, "#35", "ValorUnitario", 1, 15, 1, Item.ValorUnitario,
                           "Valor Unitário"));
    Nos.push_back(No);
  }
  ConfereMaximoOcorrencias("#54", "ItensServico", Itens.Count(), MaximoItensSimplISS);
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSimplISS::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_SimplISS>(NFSe, this);
}

TElementoXml TNFSeW_SimplISS203::GeraServico() {
  TElementoXml Servico = TNFSeW_ABRASFv2::GeraServico();
  if (GeraServicoCompleto)
    Servico.Adiciona(AdicionaNo(tcxTexto, "#22", "OutrasInformacoes", 0, 255, 0,
                                NFSe.OutrasInformacoes, "Outras Informações"));
  return Servico;
}

void TNFSeR_SimplISS203::LeServico(TElementoXml No) {
  TNFSeR_ABRASFv2::LeServico(No);
  const TElementoXml Servico = No.FilhoLocal("Servico");
  if (!Servico || !NFSe.OutrasInformacoes.empty()) return;
  std::string Texto = LeituraABRASF::TextoDe(*this, Servico, "OutrasInformacoes");
  // The break arrives escaped, or decoded by the answer's adjustment.
  TrocaTodos(Texto, "&lt;br&gt;", QuebradeLinha);
  TrocaTodos(Texto, "<br>", QuebradeLinha);
  NFSe.OutrasInformacoes = RestauraQuebras(Texto);
}

std::string TVEZuNFSeProviderSimplISS203::DescreveRegimeEspecialTributacao(
    TnfseRegimeEspecialTributacao Valor) {
  for (const TRegimeSimplISS& Regime : Regimes)
    if (Regime.Valor == Valor) return Regime.Descricao;
  return {};
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSimplISS203::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_SimplISS203>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSimplISS203::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_SimplISS203>(NFSe, this);
}

void RegistraSimplISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSimplISS, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderSimplISS>(&PerfilSimplISS));
  Registro.Registra(TnfseProvedor::proSimplISS, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderSimplISS203>(&PerfilSimplISS203));
}

}  // namespace NFSe
