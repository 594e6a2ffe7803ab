#include "nfse/tables/VEZuNFSeXConversao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

template <typename E>
using ParaTexto = std::string (*)(E);
template <typename E>
using ParaValor = E (*)(bool&, std::string_view);

template <typename E>
struct TCaso {
  E Valor;
  std::string Texto;
};

// Every row converts both ways (a null function skips its direction); the
// value after the last row has no text; each text of Invalidos reads as the
// first row's value with Ok false.
template <typename E>
void ConfereFamilia(const char* Nome, ParaTexto<E> DeValor, ParaValor<E> DeTexto,
                    const std::vector<TCaso<E>>& Linhas, std::vector<std::string> Invalidos = {}) {
  SCOPED_TRACE(Nome);
  for (const auto& L : Linhas) {
    SCOPED_TRACE("\"" + L.Texto + "\" " + std::to_string(static_cast<int>(L.Valor)));
    if (DeValor) {
      EXPECT_EQ(DeValor(L.Valor), L.Texto);
    }
    if (DeTexto) {
      bool Ok = false;
      EXPECT_EQ(DeTexto(Ok, L.Texto), L.Valor);
      EXPECT_TRUE(Ok);
    }
  }
  if (DeValor) {
    EXPECT_EQ(DeValor(static_cast<E>(Linhas.size())), "");
  }
  for (const auto& Texto : Invalidos) {
    SCOPED_TRACE("invalid \"" + Texto + "\"");
    bool Ok = true;
    EXPECT_EQ(DeTexto(Ok, Texto), Linhas.front().Valor);
    EXPECT_FALSE(Ok);
  }
}

// Rows whose text is the ordinal plus Inicio, zero-filled to Digitos digits.
template <typename E>
std::vector<TCaso<E>> CodigosPorOrdinal(int Quantidade, int Digitos, int Inicio = 0) {
  std::vector<TCaso<E>> Linhas;
  for (int I = 0; I < Quantidade; ++I) {
    std::string Texto = std::to_string(I + Inicio);
    Texto.insert(0, Digitos - Texto.size(), '0');
    Linhas.push_back({static_cast<E>(I), Texto});
  }
  return Linhas;
}

}  // namespace

TEST(ConversaoNFSe, SituacoesDoRpsEDaNota) {
  using enum TStatusRPS;
  using enum TStatusNFSe;
  ConfereFamilia<TStatusRPS>("TStatusRPS", ConverteSituacaoRpsParaCodigo,
                             ConverteCodigoParaSituacaoRps, {{srNormal, "1"}, {srCancelado, "2"}},
                             {"3", "0", "01", " 1", ""});
  ConfereFamilia<TStatusNFSe>("TStatusNFSe", nullptr, ConverteCodigoParaSituacaoNFSe,
                              {{snNormal, "1"}, {snCancelado, "2"}, {snSubstituido, "3"}},
                              {"4", "01", "1 ", ""});
}

TEST(ConversaoNFSe, NaturezaDaOperacao) {
  const std::vector<int> Codigos = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  17,
      18,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,
      66,  67,  68,  69,  70,  71,  72,  78,  79,  81,  91,  101, 102, 103, 104, 105, 106,
      107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 121, 200, 201, 300, 301,
      400, 501, 511, 512, 515, 521, 522, 539, 541, 549, 551, 601, 611, 612, 613, 615, 616,
      621, 622, 701, 711, 712, 901, 902, 911, 912, 921, 931, 951, 952, 971, 981, 991};
  ASSERT_EQ(Codigos.size(), 101u);
  std::vector<TCaso<TnfseNaturezaOperacao>> Linhas;
  for (size_t I = 0; I < Codigos.size(); ++I)
    Linhas.push_back({static_cast<TnfseNaturezaOperacao>(I), std::to_string(Codigos[I])});
  ConfereFamilia<TnfseNaturezaOperacao>("TnfseNaturezaOperacao", ConverteNaturezaOperacaoParaCodigo,
                                        ConverteCodigoParaNaturezaOperacao, Linhas,
                                        {"16", "100", "992", "01", " 1", ""});
  EXPECT_EQ(ConverteNaturezaOperacaoParaCodigo(TnfseNaturezaOperacao::no121), "121");
  EXPECT_EQ(ConverteNaturezaOperacaoParaCodigo(TnfseNaturezaOperacao::no991), "991");
}

TEST(ConversaoNFSe, ProvedorPeloNome) {
  const char* Nomes[] = {
      "Nenhum", "PadraoNacional", "Abaco", "ABase", "Actcon", "Adm", "ADPM", "AEG", "Agili",
      "AssessorPublico", "Asten", "Bauhaus", "Betha", "BHISS", "Centi", "CIGA", "Citta", "Conam",
      "Contass", "Coplan", "CTA", "CTAConsult", "DataSmart", "DBSeller", "DeISS", "Desenvolve",
      "Digifred", "DSF", "eGoverneISS", "eISS", "EL", "EloTech", "Equiplano", "eReceita",
      "Etherium", "Facundo", "FGMaiss", "fintelISS", "Fiorilli", "Fisco", "FISSLex", "Futurize",
      "GeisWeb", "geNFe", "GestaoISS", "Giap", "Ginfes", "Giss", "GovBR", "GovDigital", "Governa",
      "Horus", "iiBrasil", "Infisc", "Intertec", "IPM", "ISSBarueri", "ISSCamacari", "ISSCambe",
      "ISSCuritiba", "ISSDigital", "ISSDSF", "ISSe", "ISSFortaleza", "ISSGoiania", "ISSIntel",
      "ISSJoinville", "ISSLegal", "ISSLencois", "ISSNatal", "ISSNet", "ISSPortoVelho", "ISSRecife",
      "ISSRio", "ISSSalvador", "ISSSaoPaulo", "ISSSJP", "ISSVitoria", "Lexsom", "Libre", "Link3",
      "MegaSoft", "MetropolisWeb", "Mitra", "ModernizacaoPublica", "NEAInformatica", "NFSeBrasil",
      "NotaInteligente", "Prescon", "PriMax", "Prodata", "Pronim", "Publica", "PublicSoft", "RLZ",
      "Saatri", "SafeWeb", "SH3", "Siam", "SiapNet", "Siappa", "SiapSistemas", "Siat", "SigCorp",
      "Sigep", "SigISS", "SigISSWeb", "SilTecnologia", "Simple", "SimplISS", "Sintese", "SisPMJP",
      "Sistemas4R", "SmarAPD", "SoftPlan", "SpeedGov", "SSInformatica", "Sudoeste", "SysISS",
      "SystemPro", "TcheInfo", "Tecnos", "Thema", "Tinus", "Tiplan", "Tributus", "VersaTecnologia",
      "Virtual", "WebFisco", "WebISS"};
  ASSERT_EQ(std::size(Nomes), 130u);
  for (size_t I = 0; I < std::size(Nomes); ++I) {
    SCOPED_TRACE(Nomes[I]);
    EXPECT_EQ(ConverteNomeParaProvedorNFSe(Nomes[I]), static_cast<TnfseProvedor>(I));
  }
  const struct {
    const char* Nome;
    TnfseProvedor Provedor;
  } Casos[] = {
      {"betha", TnfseProvedor::proBetha},
      {"BETHA", TnfseProvedor::proBetha},
      {"ISSDSF", TnfseProvedor::proISSDSF},
      {"DSF", TnfseProvedor::proDSF},
      {"egoverneiss", TnfseProvedor::proeGoverneISS},
      {"", TnfseProvedor::proNenhum},
      {"Nenhum", TnfseProvedor::proNenhum},
      {"Betha ", TnfseProvedor::proNenhum},
      {"proBetha", TnfseProvedor::proNenhum},
      {"Inexistente", TnfseProvedor::proNenhum},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(ConverteNomeParaProvedorNFSe(C.Nome), C.Provedor);
  }
}

TEST(ConversaoNFSe, VersoesOperacoesModosEGrupos) {
  using enum TVersaoNFSe;
  using enum TOperacaoNFSe;
  using enum TModoEnvioNFSe;
  using enum TGrupoParametroMunicipal;
  ConfereFamilia<TVersaoNFSe>("TVersaoNFSe", ConverteVersaoNFSeParaTexto,
                              ConverteTextoParaVersaoNFSe,
                              {{ve100, "1.00"},
                               {ve101, "1.01"},
                               {ve102, "1.02"},
                               {ve103, "1.03"},
                               {ve200, "2.00"},
                               {ve201, "2.01"},
                               {ve202, "2.02"},
                               {ve203, "2.03"},
                               {ve204, "2.04"}},
                              {"2.05", "2.0", "2.04 ", "v2.04", ""});
  ConfereFamilia<TOperacaoNFSe>(
      "TOperacaoNFSe", DescreveServicoNFSe, nullptr,
      {{opRecepcionar, "Recepcionar Lote Assíncrono"},
       {opConsultarSituacao, "Consultar a Situacao"},
       {opConsultarLote, "Consultar o Lote de Rps"},
       {opConsultarNFSeRps, "Consultar NFSe Por Rps"},
       {opConsultarNFSe, "Consultar NFSe"},
       {opConsultarNFSePorFaixa, "Consultar NFSe Por Faixa"},
       {opConsultarNFSeServicoPrestado, "Consultar NFSe Serviço Prestado"},
       {opConsultarNFSeServicoTomado, "Consultar NFSe Serviço Tomado"},
       {opCancelarNFSe, "Cancelar NFSe"},
       {opGerarNFSe, "Gerar NFSe"},
       {opGerarLote, "Gerar Lote de RPS"},
       {opRecepcionarSincrono, "Recepcionar Lote Síncrono"},
       {opSubstituirNFSe, "Substituir NFSe"},
       {opAbrirSessao, "Abrir Sessão"},
       {opFecharSessao, "Fechar Sessão"},
       {opTesteEnvio, "Teste"},
       {opTodos, "Todos"},
       {opGerarToken, "Gerar Token"},
       {opEnviarEvento, "Enviar Evento"},
       {opConsultarEvento, "Consultar Evento"},
       {opConsultarDFe, "Consultar DFe"},
       {opConsultarParam, "Consultar Parâmetros"},
       {opConsultarSeqRps, "Consultar Sequencia de Rps"},
       {opConsultarLinkNFSe, "Consultar Link da NFSe"},
       {opConsultarNFSePorChave, "Consultar NFSe Por Chave"}});
  ConfereFamilia<TModoEnvioNFSe>("TModoEnvioNFSe", DescreveModoEnvioNFSe, nullptr,
                                 {{envAutomatico, "Automatico"},
                                  {envLoteAssincrono, "Enviar Lote Assíncrono"},
                                  {envLoteSincrono, "Enviar Lote Síncrono"},
                                  {envGerarNFSe, "Gerar NFSe"},
                                  {envTesteEnvio, "Teste de Envio de Lote"}});
  ConfereFamilia<TGrupoParametroMunicipal>("TGrupoParametroMunicipal",
                                           ConverteGrupoServicoParaTexto, nullptr,
                                           {{gpmAliquota, "Aliquota"},
                                            {gpmHistoricoAliquota, "HistoricoAliquota"},
                                            {gpmConvenio, "Convenio"},
                                            {gpmRegimesEspeciais, "RegimesEspeciais"},
                                            {gpmRetencoes, "Retencoes"},
                                            {gpmBeneficios, "Beneficios"}});
}

TEST(ConversaoNFSe, CodigosDosLayoutsProprios) {
  using enum TTipoEmissao;
  using enum TEmpreitadaGlobal;
  using enum TnfseCanhoto;
  using enum TTipoFreteInfisc;
  using enum TRegRec;
  using enum TFrmRec;
  using enum TOperacaoIssDsf;
  using enum TTipoLancamentoGeisWeb;
  ConfereFamilia<TTipoEmissao>("TTipoEmissao", ConverteTipoEmissaoInfiscParaCodigo, nullptr,
                               {{teNormalNFSe, "N"}, {teContigenciaNFSe, "C"}});
  ConfereFamilia<TEmpreitadaGlobal>("TEmpreitadaGlobal", ConverteEmpreitadaGlobalParaCodigo,
                                    nullptr, {{EgConstrucaoCivil, "1"}, {EgOutros, "2"}});
  ConfereFamilia<TnfseCanhoto>("TnfseCanhoto", ConverteCanhotoParaCodigo, nullptr,
                               {{tcNenhum, "0"}, {tcCabecalho, "1"}, {tcRodape, "2"}});
  ConfereFamilia<TTipoFreteInfisc>("TTipoFreteInfisc", ConverteTipoFreteParaCodigo,
                                   ConverteCodigoParaTipoFrete, {{tfi0, "0"}, {tfi1, "1"}},
                                   {"2", " 0", ""});
  ConfereFamilia<TRegRec>("TRegRec", ConverteRegimeRecolhimentoGoverna,
                          ConverteCodigoParaRegimeRecolhimentoGoverna,
                          {{regNenhum, ""},
                           {regMovimento, "00"},
                           {regCancelado, "02"},
                           {regIsento, "03"},
                           {regImune, "04"},
                           {regNaoIncidencia, "07"},
                           {regEstimativa, "08"},
                           {regSocLiberal, "09"},
                           {regSimplesNacional, "11"},
                           {regMEI, "12"}},
                          {"01", "2", " 02", "13"});
  ConfereFamilia<TFrmRec>("TFrmRec", ConverteFormaRecolhimentoGoverna,
                          ConverteCodigoParaFormaRecolhimentoGoverna,
                          {{frmNenhum, ""},
                           {frmNormal, "00"},
                           {frmRetidoNaFonte, "01"},
                           {frmSimplesNacional, "03"},
                           {frmFixoAnual, "04"},
                           {frmSemRecolhimento, "05"},
                           {frmDevidoOutroMunicipio, "06"},
                           {frmFixoMensal, "07"}},
                          {"02", "1", "08"});
  ConfereFamilia<TOperacaoIssDsf>(
      "TOperacaoIssDsf", ConverteOperacaoIssDsfParaCodigo, ConverteCodigoParaOperacaoIssDsf,
      {{oidA, "A"}, {oidB, "B"}, {oidC, "C"}, {oidD, "D"}, {oidJ, "J"}}, {"E", "I", "A ", ""});
  bool Ok = false;
  EXPECT_EQ(ConverteCodigoParaOperacaoIssDsf(Ok, "j"), oidJ);
  EXPECT_TRUE(Ok);
  ConfereFamilia<TUnidadeIpm>("TUnidadeIpm", ConverteUnidadeIpmParaCodigo,
                              ConverteCodigoParaUnidadeIpm, CodigosPorOrdinal<TUnidadeIpm>(7, 1, 1),
                              {"0", "8", "07", ""});
  ConfereFamilia<TModalidadeConsultaNFSe>("TModalidadeConsultaNFSe",
                                          ConverteModalidadeConsultaParaCodigo, nullptr,
                                          CodigosPorOrdinal<TModalidadeConsultaNFSe>(7, 1, 1));
  ConfereFamilia<TTipoLancamentoGeisWeb>(
      "TTipoLancamentoGeisWeb", ConverteTipoLancamentoParaCodigo, ConverteCodigoParaTipoLancamento,
      {{tlgN, "N"}, {tlgT, "T"}, {tlgP, "P"}, {tlgR, "R"}, {tlgC, "C"}}, {"X", " N", ""});
  EXPECT_EQ(ConverteCodigoParaTipoLancamento(Ok, "t"), tlgT);
  EXPECT_TRUE(Ok);
}

TEST(ConversaoNFSe, PadraoNacionalEmitenteSimplesESubstituicao) {
  using enum TtpEmit;
  using enum TOptanteSN;
  using enum TRegimeApuracaoSN;
  using enum TMotivoSubstituicao;
  using enum TMotivoNaoNif;
  ConfereFamilia<TtpEmit>("TtpEmit", ConverteTipoEmitenteParaCodigo, ConverteCodigoParaTipoEmitente,
                          {{tePrestador, "1"}, {teTomador, "2"}, {teIntermediario, "3"}},
                          {"4", "0", ""});
  ConfereFamilia<TOptanteSN>(
      "TOptanteSN", ConverteOpcaoSimplesParaCodigo, ConverteCodigoParaOpcaoSimples,
      {{osnNaoOptante, "1"}, {osnOptanteMEI, "2"}, {osnOptanteMEEPP, "3"}}, {"4", ""});
  ConfereFamilia<TOptanteSN>(
      "DescreveOpcaoSimples", DescreveOpcaoSimples, nullptr,
      {{osnNaoOptante, "Não"}, {osnOptanteMEI, "MEI"}, {osnOptanteMEEPP, "ME/EPP"}});
  ConfereFamilia<TRegimeApuracaoSN>(
      "TRegimeApuracaoSN", ConverteRegimeApuracaoSnParaCodigo, ConverteCodigoParaRegimeApuracaoSn,
      {{raFederaisMunicipalpeloSN, "1"}, {raFederaisSN, "2"}, {raFederaisMunicipalforaSN, "3"}},
      {"01", ""});
  ConfereFamilia<TMotivoSubstituicao>("TMotivoSubstituicao", ConverteMotivoSubstituicaoParaCodigo,
                                      ConverteCodigoParaMotivoSubstituicao,
                                      {{msDesenquadramentoSN, "01"},
                                       {msEnquadramentoSN, "02"},
                                       {msInclusaoImunidadeIsencao, "03"},
                                       {msExclusaoImunidadeIsencao, "04"},
                                       {msRejeicaoTomador, "05"},
                                       {msOutros, "99"}},
                                      {"1", "06", "9", ""});
  ConfereFamilia<TMotivoNaoNif>(
      "TMotivoNaoNif", ConverteMotivoNaoNifParaCodigo, ConverteCodigoParaMotivoNaoNif,
      {{mnnNaoInformadoNaOrigem, "0"}, {mnnDispensado, "1"}, {mnnNaoExigido, "2"}},
      {"3", "00", ""});
}

TEST(ConversaoNFSe, PadraoNacionalComercioExterior) {
  ConfereFamilia<TModoPrestacaoExterior>(
      "TModoPrestacaoExterior", ConverteModoPrestacaoParaCodigo, ConverteCodigoParaModoPrestacao,
      CodigosPorOrdinal<TModoPrestacaoExterior>(5, 1), {"5", "00", " 1", ""});
  ConfereFamilia<TVinculoPartes>("TVinculoPartes", ConverteVinculoPrestacaoParaCodigo,
                                 ConverteCodigoParaVinculoPrestacao,
                                 CodigosPorOrdinal<TVinculoPartes>(7, 1), {"7", "1 ", ""});
  ConfereFamilia<TMecanismoApoioPrestador>(
      "TMecanismoApoioPrestador", ConverteMecanismoPrestadorParaCodigo,
      ConverteCodigoParaMecanismoPrestador, CodigosPorOrdinal<TMecanismoApoioPrestador>(9, 2),
      {"09", "8", "0", ""});
  ConfereFamilia<TMecanismoApoioTomador>(
      "TMecanismoApoioTomador", ConverteMecanismoTomadorParaCodigo,
      ConverteCodigoParaMecanismoTomador, CodigosPorOrdinal<TMecanismoApoioTomador>(27, 2),
      {"27", "1", "001", ""});
  ConfereFamilia<TMovimentacaoBens>("TMovimentacaoBens", ConverteMovimentacaoBensParaCodigo,
                                    ConverteCodigoParaMovimentacaoBens,
                                    CodigosPorOrdinal<TMovimentacaoBens>(4, 1), {"4", ""});
}

TEST(ConversaoNFSe, PadraoNacionalLocacaoVeiculoEDeducao) {
  using enum TDocDeducaoTipo;
  ConfereFamilia<TLocacaoCategoria>(
      "TLocacaoCategoria", ConverteCategoriaServicoParaCodigo, ConverteCodigoParaCategoriaServico,
      CodigosPorOrdinal<TLocacaoCategoria>(5, 1, 1), {"0", "6", " 1", ""});
  ConfereFamilia<TLocacaoObjeto>("TLocacaoObjeto", ConverteObjetoLocacaoParaCodigo,
                                 ConverteCodigoParaObjetoLocacao,
                                 CodigosPorOrdinal<TLocacaoObjeto>(6, 1, 1), {"0", "7", ""});
  ConfereFamilia<TExplRodCategoriaVeiculo>(
      "TExplRodCategoriaVeiculo", ConverteCategoriaVeiculoParaCodigo,
      ConverteCodigoParaCategoriaVeiculo, CodigosPorOrdinal<TExplRodCategoriaVeiculo>(11, 2),
      {"0", "1", "9", "11", ""});
  ConfereFamilia<TExplRodRodagem>("TExplRodRodagem", ConverteRodagemParaCodigo, nullptr,
                                  {{TExplRodRodagem::erd1, "1"}, {TExplRodRodagem::erd2, "2"}});
  ConfereFamilia<TDocDeducaoTipo>("TDocDeducaoTipo", ConverteTipoDeducaoParaCodigo,
                                  ConverteCodigoParaTipoDeducao,
                                  {{ddr1, "1"},
                                   {ddr2, "2"},
                                   {ddr3, "3"},
                                   {ddr4, "4"},
                                   {ddr5, "5"},
                                   {ddr6, "6"},
                                   {ddr7, "7"},
                                   {ddr8, "8"},
                                   {ddr99, "99"}},
                                  {"9", "09", "98", ""});
}

TEST(ConversaoNFSe, PadraoNacionalTributosEFlagsDaNota) {
  using enum TTributacaoIssqn;
  using enum TTipoImunidade;
  using enum TRetencaoIssqn;
  using enum TTipoBeneficio;
  using enum TTipoSuspensao;
  using enum TRetencaoPisCofins;
  using enum TIndicadorTributos;
  using enum TAmbienteGerador;
  using enum TTipoEmissaoNFSe;
  using enum TProcessoEmissao;
  ConfereFamilia<TTributacaoIssqn>("TTributacaoIssqn", ConverteTributacaoIssqnParaCodigo,
                                   ConverteCodigoParaTributacaoIssqn,
                                   {{tiq1, "1"}, {tiq2, "2"}, {tiq3, "3"}, {tiq4, "4"}}, {"5", ""});
  ConfereFamilia<TTipoImunidade>("TTipoImunidade", ConverteTipoImunidadeParaCodigo,
                                 ConverteCodigoParaTipoImunidade,
                                 {{imuVazio, ""},
                                  {imu0, "0"},
                                  {imu1, "1"},
                                  {imu2, "2"},
                                  {imu3, "3"},
                                  {imu4, "4"},
                                  {imu5, "5"}},
                                 {"6", " "});
  ConfereFamilia<TRetencaoIssqn>("TRetencaoIssqn", ConverteRetencaoIssqnParaCodigo,
                                 ConverteCodigoParaRetencaoIssqn,
                                 {{riq1, "1"}, {riq2, "2"}, {riq3, "3"}}, {"4", ""});
  ConfereFamilia<TTipoBeneficio>("TTipoBeneficio", ConverteTipoBeneficioParaCodigo,
                                 ConverteCodigoParaTipoBeneficio,
                                 {{ben1, "1"}, {ben2, "2"}, {ben3, "3"}}, {"0", ""});
  ConfereFamilia<TTipoSuspensao>("TTipoSuspensao", ConverteTipoSuspensaoParaCodigo,
                                 ConverteCodigoParaTipoSuspensao,
                                 {{susVazio, ""}, {sus1, "1"}, {sus2, "2"}}, {"3"});
  ConfereFamilia<TCstPisCofinsNFSe>("TCstPisCofinsNFSe", ConverteCstPisCofinsNFSeParaCodigo,
                                    ConverteCodigoParaCstPisCofinsNFSe,
                                    CodigosPorOrdinal<TCstPisCofinsNFSe>(10, 2), {"1", "10", ""});
  ConfereFamilia<TRetencaoPisCofins>("TRetencaoPisCofins", ConverteRetencaoPisCofinsParaCodigo,
                                     ConverteCodigoParaRetencaoPisCofins,
                                     {{rpc1, "1"}, {rpc2, "2"}, {rpcVazio, ""}}, {"3"});
  ConfereFamilia<TIndicadorTributos>("TIndicadorTributos", ConverteIndicadorTributosParaCodigo,
                                     ConverteCodigoParaIndicadorTributos,
                                     {{itt0, "0"}, {itt1, "1"}}, {"2", ""});
  ConfereFamilia<TAmbienteGerador>("TAmbienteGerador", nullptr, ConverteCodigoParaAmbienteGerador,
                                   {{amb1, "1"}, {amb2, "2"}}, {"3", ""});
  ConfereFamilia<TTipoEmissaoNFSe>("TTipoEmissaoNFSe", nullptr, ConverteCodigoParaTipoEmissaoNFSe,
                                   {{emi1, "1"}, {emi2, "2"}}, {"0", ""});
  ConfereFamilia<TProcessoEmissao>("TProcessoEmissao", nullptr, ConverteCodigoParaProcessoEmissao,
                                   {{pem1, "1"}, {pem2, "2"}, {pem3, "3"}}, {"4", ""});
}

TEST(ConversaoNFSe, EventosDoPadraoNacional) {
  using enum TTipoEventoNFSe;
  const struct {
    TTipoEventoNFSe Valor;
    const char* Codigo;
    const char* Descricao;
  } Eventos[] = {
      {tevCancelamento, "e101101", "Cancelamento de NFS-e"},
      {tevCancelamentoSubstituicao, "e105102", "Cancelamento de NFS-e por Substituicao"},
      {tevSolicitacaoAnaliseFiscal, "e101103",
       "Solicitacao de Analise Fiscal para Cancelamento de NFS-e"},
      {tevCancelamentoDeferido, "e105104", "Cancelamento de NFS-e Deferido por Análise Fiscal"},
      {tevCancelamentoIndeferido, "e105105", "Cancelamento de NFS-e Indeferido por Análise Fiscal"},
      {tevConfirmacaoPrestador, "e202201", "Confirmação do Prestador"},
      {tevConfirmacaoTomador, "e203202", "Confirmação do Tomador"},
      {tevConfirmacaoIntermediario, "e204203", "Confirmação do Intermediário"},
      {tevConfirmacaoTacita, "e205204", "Confirmação Tácita"},
      {tevRejeicaoPrestador, "e202205", "Rejeição do Prestador"},
      {tevRejeicaoTomador, "e203206", "Rejeição do Tomador"},
      {tevRejeicaoIntermediario, "e204207", "Rejeição do Intermediário"},
      {tevAnulacaoRejeicao, "e205208", "Anulação da Rejeição"},
      {tevCancelamentoOficio, "e305101", "Cancelamento de NFS-e por Ofício"},
      {tevBloqueioOficio, "e305102", "Bloqueio de NFS-e por Ofício"},
      {tevDesbloqueioOficio, "e305103", "Desbloqueio de NFS-e por Ofício"},
  };
  std::vector<TCaso<TTipoEventoNFSe>> Codigos, Descricoes;
  for (const auto& E : Eventos) {
    Codigos.push_back({E.Valor, E.Codigo});
    Descricoes.push_back({E.Valor, E.Descricao});
  }
  ConfereFamilia<TTipoEventoNFSe>("codes", ConverteEventoNFSeParaCodigo,
                                  ConverteCodigoParaEventoNFSe, Codigos, {"101101", "e999999", ""});
  ConfereFamilia<TTipoEventoNFSe>("descriptions", ConverteEventoNFSeParaDescricao, nullptr,
                                  Descricoes);
  bool Ok = false;
  EXPECT_EQ(ConverteCodigoParaEventoNFSe(Ok, "E305103"), tevDesbloqueioOficio);
  EXPECT_TRUE(Ok);
}

TEST(BuscaDescricaoServicoTabela, LeOArquivoDaPastaDoPrograma) {
  const auto Arquivo =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "TabServicos.txt";
  std::filesystem::remove(Arquivo);
  EXPECT_EQ(BuscaDescricaoServicoTabela("0107"), "");

  std::ofstream(Arquivo, std::ios::binary) << "0107\r\n"
                                              "0107 - Suporte\r\n"
                                              "1401 - Lubrifica\xE7\xE3o\r\n"  // Windows-1252
                                              "\t2501   Funerais \n";
  const struct {
    const char* Codigo;
    const char* Descricao;
  } Casos[] = {
      {"0107", "- Suporte"},  // the first line is empty without the code
      {"1401", "- Lubrificação"},
      {"401", "1 - Lubrificação"},  // the tail of a longer code
      {"2501", "Funerais"},
      {"9999", ""},
      {"", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(BuscaDescricaoServicoTabela(C.Codigo), C.Descricao);
  }
  std::filesystem::remove(Arquivo);
}

TEST(MontaIdentificadorNFSe, JuntaOsCamposComLarguraFixa) {
  const TDateTime Marco2024 = EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0, 0);
  const struct {
    int32_t UF;
    TDateTime Data;
    const char* Documento;
    int32_t Modelo;
    int64_t Numero;
    const char* Esperado;
  } Casos[] = {
      {35, Marco2024, "12345678000195", 56, 123,
       "35"
       "2403"
       "12345678000195"
       "56"
       "000000000000123"},
      {5, EncodeDate(2009, 12, 1), "", 7, 0,
       "050912"
       "07"
       "000000000000000"},
      {123, Marco2024, "X", 561, -5,
       "12"
       "2403"
       "X"
       "56"
       "0000000000000-5"},
      {-5, Marco2024, "", 56, 1234567890123456789,
       "-5"
       "2403"
       "56"
       "123456789012345"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    EXPECT_EQ(MontaIdentificadorNFSe(C.UF, C.Data, C.Documento, C.Modelo, C.Numero), C.Esperado);
  }
  EXPECT_EQ(std::string(Casos[0].Esperado).size(), 37u);
}
