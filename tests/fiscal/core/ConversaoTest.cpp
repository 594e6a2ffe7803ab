/*
 * Pins the tables that turn fiscal codes into enum members and back. Most lists go through
 * Confere, which takes a TLista of rows and checks the member's number, both directions, the
 * default for unknown text and the answer for unknown values. Lists whose written and read forms
 * differ, or that convert one way only, have tables of their own. Converters report success
 * through a bool reference beside the returned member, and the tests check both, because a default
 * member alone does not show whether the text was known.
 */
#include "fiscal/core/Conversao.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/base/Erros.h"

namespace {

// One code list: its rows in member order, each member with its code.
template <typename E>
struct TLista {
  const char* Nome;
  std::string (*ParaTexto)(E);
  E (*ParaEnumerado)(bool&, std::string_view);
  // What an unknown text must give. It can also be a regular row, so only Ok tells a real match
  // from the fallback.
  E Padrao;
  // The position of a row is the expected number of its member, so rows follow the enum's order
  // and not the order of the codes. A row placed elsewhere makes Confere fail.
  std::vector<std::pair<E, std::string>> Linhas;
};

// Members count from 0 in row order (those of value 255 aside); every row
// converts both ways; a text of no row gives the default with Ok false; a
// value of no member gives the empty text.
template <typename E>
void Confere(const TLista<E>& L) {
  SCOPED_TRACE(L.Nome);
  for (size_t I = 0; I < L.Linhas.size(); ++I) {
    const auto& [Valor, Codigo] = L.Linhas[I];
    SCOPED_TRACE("[" + Codigo + "]");
    // The value 255 marks an empty member kept outside the numbering. In the card brand list, for
    // example, bdVazio is row 28 but has the value 255, and comparing it with its row would fail.
    if (Valor != 255) {
      EXPECT_EQ(static_cast<size_t>(Valor), I);
    }
    EXPECT_EQ(L.ParaTexto(Valor), Codigo);
    // Starts at the opposite of the expected result, so a converter that never writes Ok is
    // caught. The loop over unknown texts starts from true for the same reason.
    bool Ok = false;
    EXPECT_EQ(L.ParaEnumerado(Ok, Codigo), Valor);
    EXPECT_TRUE(Ok);
  }
  // The last two are a common code with a space before or after it: converters must compare the
  // whole text and not trim it.
  for (const char* Estranho : {"zz", " 1", "1 "}) {
    SCOPED_TRACE(Estranho);
    bool Ok = true;
    EXPECT_EQ(L.ParaEnumerado(Ok, Estranho), L.Padrao);
    EXPECT_FALSE(Ok);
  }
  // The longest list checked here has 33 rows, so 200 lies above the numbered members and below
  // the special 255.
  EXPECT_EQ(L.ParaTexto(static_cast<E>(200)), "");
}

// Hands the converter the opposite of the flag left by the call before. When two calls in a row
// expect the same result, a converter that left Ok alone would fail the second one. Ok must be
// initialised by the caller, since it is read first.
template <typename E>
E Le(E (*ParaEnumerado)(bool&, std::string_view), std::string_view Texto, bool& Ok) {
  Ok = !Ok;
  return ParaEnumerado(Ok, Texto);
}

}  // namespace

TEST(Conversao, ListasDoCabecalho) {
  Confere<TdfTipoAmbiente>({"tpAmb", ConverteTipoAmbienteEmTexto, ConverteTextoEmTipoAmbiente,
                            taProducao, {{taProducao, "1"}, {taHomologacao, "2"}}});
  Confere<TdfTipoEmissao>({"tpEmis", ConverteTipoEmissaoEmTexto, ConverteTextoEmTipoEmissao,
                           teNormal,
                           {{teNormal, "1"},
                            {teContingencia, "2"},
                            {teSCAN, "3"},
                            {teDPEC, "4"},
                            {teFSDA, "5"},
                            {teSVCAN, "6"},
                            {teSVCRS, "7"},
                            {teSVCSP, "8"},
                            {teOffLine, "9"}}});
  Confere<TdfTipoImpressao>({"tpImp", ConverteTipoImpressaoEmTexto, ConverteTextoEmTipoImpressao,
                             tiSemGeracao,
                             {{tiSemGeracao, "0"},
                              {tiRetrato, "1"},
                              {tiPaisagem, "2"},
                              {tiSimplificado, "3"},
                              {tiNFCe, "4"},
                              {tiMsgEletronica, "5"}}});
  Confere<TdfProcEmi>({"procEmi", ConverteProcEmiEmTexto, ConverteTextoEmProcEmi,
                       pcAplicativoProprio,
                       {{pcAplicativoProprio, "0"},
                        {pcAvulsaFisco, "1"},
                        {pcAvulsaSiteFisco, "2"},
                        {pcAplicativoFisco, "3"}}});
  // The empty text is a row here: it reads as pgSemIndicacao with Ok true. An unknown text gives
  // pgAVista with Ok false, so an empty field and a bad one stay distinct.
  Confere<TdfIndPag>(
      {"indPag", ConverteIndPagEmTexto, ConverteTextoEmIndPag, pgAVista,
       {{pgAVista, "0"}, {pgAPrazo, "1"}, {pgOutros, "2"}, {pgSemIndicacao, ""}}});
  Confere<TdfTpNF>({"tpNF", ConverteTpNfEmTexto, ConverteTextoEmTpNf, nfEntrada,
                    {{nfEntrada, "0"}, {nfSaida, "1"}}});
  Confere<TdfIdDest>({"idDest", ConverteIdDestEmTexto, ConverteTextoEmIdDest, ddInterna,
                      {{ddInterna, "1"}, {ddInterestadual, "2"}, {ddExterior, "3"}}});
  Confere<TdfIndFinal>({"indFinal", ConverteIndFinalEmTexto, ConverteTextoEmIndFinal, cfNormal,
                        {{cfNormal, "0"}, {cfConsumidorFinal, "1"}}});
  // Codes and member numbers part at the end: ppOutros is member 6 but is written as 9. Casting
  // the member to a number would therefore write a wrong code.
  Confere<TdfIndPres>({"indPres", ConverteIndPresEmTexto, ConverteTextoEmIndPres, ppNaoSeAplica,
                       {{ppNaoSeAplica, "0"},
                        {ppPresencial, "1"},
                        {ppInternet, "2"},
                        {ppTeleatendimento, "3"},
                        {ppEntregaDomicilio, "4"},
                        {ppPresencialForaEstabelecimento, "5"},
                        {ppOutros, "9"}}});
  Confere<TdfIndIEDest>({"indIEDest", ConverteIndIeDestEmTexto, ConverteTextoEmIndIeDest,
                         ieContribuinte,
                         {{ieContribuinte, "1"}, {ieIsento, "2"}, {ieNaoContribuinte, "9"}}});
  // ecVazio is both the row for the empty text and the fallback. The returned member is the same
  // in both cases, and only Ok separates them.
  Confere<TdfModECF>({"mod ECF", ConverteModeloEcfEmTexto, ConverteTextoEmModeloEcf, ecVazio,
                      {{ecVazio, ""}, {ec2B, "2B"}, {ec2C, "2C"}, {ec2D, "2D"}}});
}

TEST(Conversao, ListasDoCabecalhoPorCaixaEDefault) {
  bool Ok = false;
  // Letters match in either case, but the match must cover the whole code: "2" alone is no
  // shortened form of "2B".
  EXPECT_EQ(Le(ConverteTextoEmModeloEcf, "2b", Ok), ec2B);
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Le(ConverteTextoEmModeloEcf, "2", Ok), ecVazio);
  EXPECT_FALSE(Ok);
  // This list has no empty row, so an empty text is a failure, unlike in the lists that have one.
  EXPECT_EQ(Le(ConverteTextoEmTipoAmbiente, "", Ok), taProducao);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(Le(ConverteTextoEmTipoAmbiente, "3", Ok), taProducao);
  EXPECT_FALSE(Ok);
  // 6 is the member number of ppOutros, not its code, and so must be refused.
  EXPECT_EQ(Le(ConverteTextoEmIndPres, "6", Ok), ppNaoSeAplica);
  EXPECT_FALSE(Ok);
}

TEST(Conversao, RegimeTributarioVazioLeNormalQueEscreve3) {
  Confere<TdfCRT>({"CRT", ConverteCrtEmTexto, ConverteTextoEmCrt, rtRegimeNormal,
                   {{rtSimplesNacional, "1"},
                    {rtSimplesExcessoSublimite, "2"},
                    {rtRegimeNormal, "3"}}});
  bool Ok = false;
  // The empty text is accepted although no row holds it, so it does not survive a round trip: it
  // reads as rtRegimeNormal, which writes "3". The unknown code "4" gives the same member but with
  // Ok false.
  EXPECT_EQ(Le(ConverteTextoEmCrt, "", Ok), rtRegimeNormal);
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Le(ConverteTextoEmCrt, "4", Ok), rtRegimeNormal);
  EXPECT_FALSE(Ok);
}

TEST(Conversao, Estados) {
  // The 27 pairs are checked in both directions. The codes do not follow the order of the
  // abbreviations, so neither side can be worked out from the other.
  const struct {
    const char* Sigla;
    int Codigo;
  } Ufs[] = {{"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23},
             {"DF", 53}, {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50},
             {"MG", 31}, {"PA", 15}, {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22},
             {"RJ", 33}, {"RN", 24}, {"RS", 43}, {"RO", 11}, {"RR", 14}, {"SC", 42},
             {"SP", 35}, {"SE", 28}, {"TO", 17}};
  for (const auto& U : Ufs) {
    SCOPED_TRACE(U.Sigla);
    EXPECT_EQ(ConverteSiglaUfEmCodigo(U.Sigla), U.Codigo);
    EXPECT_EQ(ConverteCodigoUfEmSigla(U.Codigo), U.Sigla);
  }
  // Unlike the code lists that ignore case, this lookup is exact: lower case and a trailing space
  // both fail. Failure is -1 in this direction and an empty text in the other; there is no Ok
  // flag.
  for (const char* Sigla : {"sp", "EX", "", "SP "}) EXPECT_EQ(ConverteSiglaUfEmCodigo(Sigla), -1);
  for (int Codigo : {0, 90, 91, 99}) EXPECT_EQ(ConverteCodigoUfEmSigla(Codigo), "");
}

TEST(Conversao, ListasDeImpostos) {
  // An empty origin reads as omVazio with Ok true, while an unknown one falls back to om0, itself
  // a valid origin. A caller that ignores Ok would take bad input for origin 0.
  Confere<TdfOrig>({"orig", ConverteOrigemMercadoriaEmTexto, ConverteTextoEmOrigemMercadoria, om0,
                    {{om0, "0"},
                     {om1, "1"},
                     {om2, "2"},
                     {om3, "3"},
                     {om4, "4"},
                     {om5, "5"},
                     {om6, "6"},
                     {om7, "7"},
                     {om8, "8"},
                     {om9, "9"},
                     {omVazio, ""}}});
  Confere<TdfCSOSN>({"CSOSN", ConverteCsosnEmTexto, ConverteTextoEmCsosn, csVazio,
                     {{csVazio, ""},
                      {cs101, "101"},
                      {cs102, "102"},
                      {cs103, "103"},
                      {cs201, "201"},
                      {cs202, "202"},
                      {cs203, "203"},
                      {cs300, "300"},
                      {cs400, "400"},
                      {cs500, "500"},
                      {cs900, "900"}}});
  Confere<TdfModBC>({"modBC", ConverteModBcEmTexto, ConverteTextoEmModBc, bcMargemValorAgregado,
                     {{bcMargemValorAgregado, "0"},
                      {bcPauta, "1"},
                      {bcPrecoTabeladoMaximo, "2"},
                      {bcValorOperacao, "3"},
                      {bcVazio, ""}}});
  Confere<TdfModBCST>({"modBCST", ConverteModBcStEmTexto, ConverteTextoEmModBcSt,
                       bsPrecoTabeladoMaximo,
                       {{bsPrecoTabeladoMaximo, "0"},
                        {bsListaNegativa, "1"},
                        {bsListaPositiva, "2"},
                        {bsListaNeutra, "3"},
                        {bsMargemValorAgregado, "4"},
                        {bsPauta, "5"},
                        {bsValorOperacao, "6"},
                        {bsVazio, ""}}});
  // Member numbers follow the codes only up to dz12, which is number 11. After it dz16 is 12 and
  // dz90 is 13, so the code cannot be computed from the member.
  Confere<TdfMotDesICMS>({"motDesICMS", ConverteMotDesIcmsEmTexto, ConverteTextoEmMotDesIcms, dz1,
                          {{dz1, "1"},
                           {dz2, "2"},
                           {dz3, "3"},
                           {dz4, "4"},
                           {dz5, "5"},
                           {dz6, "6"},
                           {dz7, "7"},
                           {dz8, "8"},
                           {dz9, "9"},
                           {dz10, "10"},
                           {dz11, "11"},
                           {dz12, "12"},
                           {dz16, "16"},
                           {dz90, "90"},
                           {dzVazio, ""}}});
  // The members are not in numeric order: 00, 49, 50 and 99 come first, then 01 to 05 and 51 to
  // 55. ipi01 is thus member 4. Sorting the rows by code would break the number check.
  Confere<TdfCSTIPI>({"CST IPI", ConverteCstIpiEmTexto, ConverteTextoEmCstIpi, ipi00,
                      {{ipi00, "00"},
                       {ipi49, "49"},
                       {ipi50, "50"},
                       {ipi99, "99"},
                       {ipi01, "01"},
                       {ipi02, "02"},
                       {ipi03, "03"},
                       {ipi04, "04"},
                       {ipi05, "05"},
                       {ipi51, "51"},
                       {ipi52, "52"},
                       {ipi53, "53"},
                       {ipi54, "54"},
                       {ipi55, "55"}}});
  Confere<TdfCSitTribISSQN>(
      {"cSitTrib", ConverteSitTribIssqnEmTexto, ConverteTextoEmSitTribIssqn, stVazio,
       {{stVazio, ""}, {stNormal, "N"}, {stRetida, "R"}, {stSubstituta, "S"}, {stIsenta, "I"}}});
  // Here the code 0 belongs to the last member: rgNenhum is number 6 and is also the fallback,
  // while member 0 is written as 1.
  Confere<TdfCRegTribISSQN>({"cRegTrib", ConverteRegTribIssqnEmTexto, ConverteTextoEmRegTribIssqn,
                             rgNenhum,
                             {{rgMicroempresaMunicipal, "1"},
                              {rgEstimativa, "2"},
                              {rgSociedadeProfissionais, "3"},
                              {rgCooperativa, "4"},
                              {rgMEI, "5"},
                              {rgMEEPP, "6"},
                              {rgNenhum, "0"}}});
  Confere<TdfIndISS>({"indISS", ConverteIndIssEmTexto, ConverteTextoEmIndIss, isExigivel,
                      {{isExigivel, "1"},
                       {isNaoIncidencia, "2"},
                       {isIsencao, "3"},
                       {isExportacao, "4"},
                       {isImunidade, "5"},
                       {isSuspensaDecisaoJudicial, "6"},
                       {isSuspensaProcessoAdministrativo, "7"}}});
  Confere<TdfIndIncentivo>({"indIncentivo", ConverteIndIncentivoEmTexto,
                            ConverteTextoEmIndIncentivo, icSim, {{icSim, "1"}, {icNao, "2"}}});
  // Empty and "0" are different answers: spVazio stands for an empty text, spNaoCompoe for an
  // explicit 0. An unknown text falls back to the empty member, not to the 0.
  Confere<TdfIndSomaPISST>({"indSomaPISST", ConverteIndSomaPisStEmTexto,
                            ConverteTextoEmIndSomaPisSt, spVazio,
                            {{spVazio, ""}, {spNaoCompoe, "0"}, {spCompoe, "1"}}});
  Confere<TdfIndSomaCOFINSST>({"indSomaCOFINSST", ConverteIndSomaCofinsStEmTexto,
                               ConverteTextoEmIndSomaCofinsSt, scVazio,
                               {{scVazio, ""}, {scNaoCompoe, "0"}, {scCompoe, "1"}}});
  // Number and code are crossed: itCompoeTotal is member 0 and writes "1", itNaoCompoeTotal is
  // member 1 and writes "0". A plain cast would swap the two meanings.
  Confere<TdfIndTot>({"indTot", ConverteIndTotEmTexto, ConverteTextoEmIndTot, itNaoCompoeTotal,
                      {{itCompoeTotal, "1"}, {itNaoCompoeTotal, "0"}}});

  // Confere skips the number check for 255 but would also accept these members at their row
  // number, 7 for bsVazio and 14 for dzVazio. These two lines fix the value itself.
  EXPECT_EQ(bsVazio, 255);
  EXPECT_EQ(dzVazio, 255);
  bool Ok = true;
  EXPECT_EQ(Le(ConverteTextoEmIndTot, "", Ok), itNaoCompoeTotal);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(Le(ConverteTextoEmSitTribIssqn, "r", Ok), stRetida);
  EXPECT_TRUE(Ok);
}

TEST(Conversao, CstPisECofinsTem33CodigosNaMesmaOrdem) {
  // One table serves both taxes, so a code added to or moved in only one of the enums makes that
  // list fail.
  const char* Codigos[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50",
                           "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                           "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
  TLista<TdfCSTPIS> Pis{"CST PIS", ConverteCstPisEmTexto, ConverteTextoEmCstPis, pis01, {}};
  TLista<TdfCSTCOFINS> Cofins{"CST COFINS", ConverteCstCofinsEmTexto, ConverteTextoEmCstCofins,
                              cof01, {}};
  for (size_t I = 0; I < std::size(Codigos); ++I) {
    Pis.Linhas.emplace_back(static_cast<TdfCSTPIS>(I), Codigos[I]);
    Cofins.Linhas.emplace_back(static_cast<TdfCSTCOFINS>(I), Codigos[I]);
  }
  Confere(Pis);
  Confere(Cofins);
  // Ties the member names to the numbers used above: 01 to 09 take 0 to 8, so 49 is 9; 98 is the
  // last but one of 33 codes, so it is 31.
  EXPECT_EQ(pis49, 9);
  EXPECT_EQ(cof98, 31);
  EXPECT_EQ(ConverteCstPisEmTexto(pis99), "99");
  EXPECT_EQ(ConverteCstCofinsEmTexto(cof60), "60");
}

TEST(Conversao, CstIcmsEscreveOCodigoSimplesELeAsFormasMarcadas) {
  // Confere does not fit here, since it wants the same text in both directions. ciPart10 is read
  // from "10part" but written as "10", and "10" reads back as ci10, so writing loses the
  // distinction. ci91 likewise reads "91" and writes "90".
  const struct {
    TdfCSTICMS Valor;
    int Ordinal;
    const char* Escrito;
    const char* Lido;
    const char* IdGrupo;
  } Casos[] = {
      {ci00, 0, "00", "00", "02"},        {ci10, 1, "10", "10", "03"},
      {ci20, 2, "20", "20", "04"},        {ci30, 3, "30", "30", "05"},
      {ci40, 4, "40", "40", "06"},        {ci41, 5, "41", "41", "06"},
      {ci45, 6, "45", "45", ""},          {ci50, 7, "50", "50", "06"},
      {ci51, 8, "51", "51", "07"},        {ci60, 9, "60", "60", "08"},
      {ci70, 10, "70", "70", "09"},       {ci80, 11, "80", "80", "10"},
      {ci81, 12, "81", "81", "11"},       {ci90, 13, "90", "90", "12"},
      {ciPart10, 14, "10", "10part", "10a"}, {ciPart90, 15, "90", "90part", "10a"},
      {ciRep41, 16, "41", "41rep", "10b"},   {ciVazio, 17, "", "", ""},
      {ci91, 18, "90", "91", ""},         {ciSN, 19, "SN", "SN", ""},
      {ciRep60, 20, "60", "60rep", "10b"}, {ci02, 21, "02", "02", "13"},
      {ci15, 22, "15", "15", "14"},       {ci53, 23, "53", "53", "15"},
      {ci61, 24, "61", "61", "16"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lido);
    EXPECT_EQ(C.Valor, C.Ordinal);
    EXPECT_EQ(ConverteCstIcmsEmTexto(C.Valor), C.Escrito);
    bool Ok = false;
    EXPECT_EQ(ConverteTextoEmCstIcms(Ok, C.Lido), C.Valor);
    EXPECT_TRUE(Ok);
    // Members can share a group: ci40, ci41 and ci50 all give "06". An empty id, as for ci45 or
    // ciSN, means that there is no group for that member.
    EXPECT_EQ(ObtemIdGrupoIcms(C.Valor), C.IdGrupo);
  }
  bool Ok = false;
  EXPECT_EQ(Le(ConverteTextoEmCstIcms, "90PART", Ok), ciPart90);
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Le(ConverteTextoEmCstIcms, "60Rep", Ok), ciRep60);
  EXPECT_TRUE(Ok);
  // "99" gives ciVazio with Ok false; the empty text in the table above gives the same member with
  // Ok true.
  EXPECT_EQ(Le(ConverteTextoEmCstIcms, "99", Ok), ciVazio);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(ConverteCstIcmsEmTexto(static_cast<TdfCSTICMS>(200)), "");
}

TEST(Conversao, GruposDoSimplesNacional) {
  // Several codes share one group: 102, 103, 300 and 400 go to group 102, and 202 and 203 to group
  // 202. For cs103 the group name therefore differs from the code that is written.
  const struct {
    TdfCSOSN Valor;
    const char* Grupo;
    const char* IdGrupo;
  } Casos[] = {
      {cs101, "101", "10c"}, {cs102, "102", "10d"}, {cs103, "102", "10d"}, {cs300, "102", "10d"},
      {cs400, "102", "10d"}, {cs201, "201", "10e"}, {cs202, "202", "10f"}, {cs203, "202", "10f"},
      {cs500, "500", "10g"}, {cs900, "900", "10h"}, {csVazio, "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(ConverteCsosnEmTexto(C.Valor));
    EXPECT_EQ(ObtemGrupoIcmsSn(C.Valor), C.Grupo);
    EXPECT_EQ(ObtemIdGrupoIcmsSn(C.Valor), C.IdGrupo);
  }
}

TEST(Conversao, TiposDeEventoComCodigoENome) {
  // Codes repeat among the members: 110112 belongs to evEncerramento and to
  // evCancelamentoPorSubstituicao, 110115 to evNaoEmbarque and to evCodigo110115. A code alone
  // therefore does not identify an event, and reading one needs the document type as well. The
  // members named evCodigo followed by digits have a code but an empty name.
  const struct {
    TdfTpEvento Valor;
    int Ordinal;
    const char* Codigo;
    const char* Nome;
  } Casos[] = {
      {evNaoMapeado, 0, "-99999", "NaoMapeado"},
      {evCCe, 1, "110110", "CCe"},
      {evCancelamento, 2, "110111", "Cancelamento"},
      {evManifDestConfirmacao, 3, "210200", "ManifDestConfirmacao"},
      {evManifDestCiencia, 4, "210210", "ManifDestCiencia"},
      {evManifDestDesconhecimento, 5, "210220", "ManifDestDesconhecimento"},
      {evManifDestOperNaoRealizada, 6, "210240", "ManifDestOperNaoRealizada"},
      {evEncerramento, 7, "110112", "Encerramento"},
      {evEPEC, 8, "110113", "EPEC"},
      {evInclusaoCondutor, 9, "110114", "InclusaoCondutor"},
      {evMultiModal, 10, "110160", "MultiModal"},
      {evRegistroPassagem, 11, "310620", "RegistroPassagem"},
      {evRegistroPassagemBRId, 12, "510620", "RegistroPassagemBRId"},
      {evEPECNFe, 13, "110140", "EPECNFe"},
      {evRegistroCTe, 14, "610600", "RegistroCTe"},
      {evRegistroPassagemNFeCancelado, 15, "610501", "RegistroPassagemNFeCancelado"},
      {evRegistroPassagemNFeRFID, 16, "610550", "RegistroPassagemNFeRFID"},
      {evCTeCancelado, 17, "610601", "CTeCancelado"},
      {evMDFeCancelado, 18, "610611", "MDFeCancelado"},
      {evVistoriaSuframa, 19, "990900", "VistoriaSuframa"},
      {evPedProrrog1, 20, "111500", "PedProrrog1"},
      {evPedProrrog2, 21, "111501", "PedProrrog2"},
      {evCanPedProrrog1, 22, "111502", "CanPedProrrog1"},
      {evCanPedProrrog2, 23, "111503", "CanPedProrrog2"},
      {evEventoFiscoPP1, 24, "411500", "EventoFiscoPP1"},
      {evEventoFiscoPP2, 25, "411501", "EventoFiscoPP2"},
      {evEventoFiscoCPP1, 26, "411502", "EventoFiscoCPP1"},
      {evEventoFiscoCPP2, 27, "411503", "EventoFiscoCPP2"},
      {evRegistroPassagemNFe, 28, "610500", "RegistroPassagemNFe"},
      {evConfInternalizacao, 29, "990910", "ConfInternalizacao"},
      {evCTeAutorizado, 30, "000000", "CTeAutorizado"},
      {evMDFeAutorizado, 31, "610610", "MDFeAutorizado"},
      {evPrestDesacordo, 32, "610110", "PrestDesacordo"},
      {evGTV, 33, "110170", "GTV"},
      {evMDFeAutorizado2, 34, "310610", "MDFeAutorizado2"},
      {evNaoEmbarque, 35, "110115", "NaoEmbarque"},
      {evMDFeCancelado2, 36, "310611", "MDFeCancelado2"},
      {evMDFeAutorizadoComCTe, 37, "610614", "MDFeAutorizadoComCTe"},
      {evRegPasNfeProMDFe, 38, "610510", "RegPasNfeProMDFe"},
      {evRegPasNfeProMDFeCte, 39, "610514", "RegPasNfeProMDFeCte"},
      {evRegPasAutMDFeComCte, 40, "610554", "RegPasAutMDFeComCte"},
      {evCancelamentoMDFeAutComCTe, 41, "610615", "CancelamentoMDFeAutComCTe"},
      {evAverbacaoExportacao, 42, "790700", "AverbacaoExportacao"},
      {evAutCteComplementar, 43, "240130", "AutCteComplementar"},
      {evCancCteComplementar, 44, "240131", "CancCteComplementar"},
      {evCTeSubstituicao, 45, "240140", "CTeSubstituicao"},
      {evCTeAnulacao, 46, "240150", "CTeAnulacao"},
      {evLiberacaoEPEC, 47, "240160", "LiberacaoEPEC"},
      {evLiberacaoPrazoCanc, 48, "240170", "LiberacaoPrazoCanc"},
      {evAutorizadoRedespacho, 49, "440130", "AutorizadoRedespacho"},
      {evAutorizadoRedespIntermed, 50, "440140", "AutorizadoRedespIntermed"},
      {evAutorizadoSubcontratacao, 51, "440150", "AutorizadoSubcontratacao"},
      {evAutorizadoServMultimodal, 52, "440160", "AutorizadoServMultimodal"},
      {evCancelamentoPorSubstituicao, 53, "110112", "CancelamentoPorSubstituicao"},
      {evAlteracaoPoltrona, 54, "110116", "AlteracaoPoltrona"},
      {evCodigo110180, 55, "110180", ""},
      {evCodigo110181, 56, "110181", ""},
      {evCodigo110115, 57, "110115", ""},
      {evCodigo240140, 58, "240140", ""},
      {evCodigo240150, 59, "240150", ""},
      {evCodigo240170, 60, "240170", ""},
      {evCodigo110116, 61, "110116", ""},
      {evExcessoBagagem, 62, "110117", "ExcessoBagagem"},
      {evEncerramentoFisco, 63, "310112", "EncerramentoFisco"},
      {evComprEntregaNFe, 64, "110130", "ComprEntregaNFe"},
      {evCancComprEntregaNFe, 65, "110131", "CancComprEntregaNFe"},
      {evAtorInteressadoNFe, 66, "110150", "AtorInteressadoNFe"},
      {evComprEntregaCTe, 67, "610130", "ComprEntregaCTe"},
      {evCancComprEntregaCTe, 68, "610131", "CancComprEntregaCTe"},
      {evCodigo110117, 69, "110117", ""},
      {evCodigo110118, 70, "110118", ""},
      {evCancPrestDesacordo, 71, "610111", "CancPrestDesacordo"},
      {evInsucessoEntregaCTe, 72, "110190", "InsucessoEntregaCTe"},
      {evCancInsucessoEntregaCTe, 73, "110191", "CancInsucessoEntregaCTe"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    // The number is written out in each row, so a member inserted in the middle of the enum shows
    // up at the first row that moved.
    EXPECT_EQ(C.Valor, C.Ordinal);
    EXPECT_EQ(ConverteTipoEventoEmCodigo(C.Valor), C.Codigo);
    EXPECT_EQ(ConverteTipoEventoEmNome(C.Valor), C.Nome);
  }
  // 74 is the first number after the table. If a member is added at the end, this check has to
  // move up with it.
  EXPECT_EQ(ConverteTipoEventoEmCodigo(static_cast<TdfTpEvento>(74)), "");
  EXPECT_EQ(ConverteTipoEventoEmNome(static_cast<TdfTpEvento>(74)), "");
}

TEST(Conversao, AutoresDeEvento) {
  Confere<TdfTpAutor>({"tpAutor", ConverteTpAutorEmTexto, ConverteTextoEmTpAutor,
                       auEmpresaEmitente,
                       {{auEmpresaEmitente, "1"},
                        {auEmpresaDestinataria, "2"},
                        {auEmpresa, "3"},
                        {auFisco, "5"},
                        {auRFB, "6"},
                        {auOutrosOrgaos, "9"}}});
  // The codes missing between the rows must fail and not slide to a neighbour: 5 is member 3, so a
  // conversion by arithmetic would go wrong from there on.
  for (const char* Codigo : {"4", "7", "8"}) {
    bool Ok = true;
    EXPECT_EQ(ConverteTextoEmTpAutor(Ok, Codigo), auEmpresaEmitente);
    EXPECT_FALSE(Ok);
  }
}

namespace {

// Knows a single code and refuses all others, which lets the test see both results pass through
// the registry unchanged.
TdfTpEvento ConversorDoTeste(bool& Ok, std::string_view Texto) {
  Ok = Texto == "110112";
  return Ok ? evCancelamentoPorSubstituicao : evNaoMapeado;
}

// Accepts any text. Had it replaced the first converter, "999999" would give evEncerramento with
// Ok true, and the check for evNaoMapeado would fail.
TdfTpEvento ConversorTardio(bool& Ok, std::string_view) {
  Ok = true;
  return evEncerramento;
}

}  // namespace

TEST(Conversao, ConversoresDeEventoPorTipoDeDocumento) {
  // Registration has to come before the lookup. The type name is compared without regard to case,
  // so the second call names the same entry as the first.
  RegistraConversorTipoEvento(ConversorDoTeste, "DFeTeste");
  RegistraConversorTipoEvento(ConversorTardio, "dfeteste");  // the first one stays
  for (const char* Tipo : {"DFeTeste", "dfeteste", "DFETESTE"}) {
    SCOPED_TRACE(Tipo);
    bool Ok = false;
    EXPECT_EQ(ConverteTextoEmTipoEventoDFe(Ok, "110112", Tipo), evCancelamentoPorSubstituicao);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(ConverteTextoEmTipoEventoDFe(Ok, "999999", Tipo), evNaoMapeado);
    EXPECT_FALSE(Ok);
  }

  // The same code now gives another event, because the document type picks the converter: 110112
  // is evEncerramento here and evCancelamentoPorSubstituicao for DFeTeste.
  RegistraConversorTipoEvento(ConversorTardio, "OutroDFeTeste");
  bool Ok = false;
  EXPECT_EQ(ConverteTextoEmTipoEventoDFe(Ok, "110112", "OutroDFeTeste"), evEncerramento);
  EXPECT_TRUE(Ok);

  // With no converter for the type, the result is evNaoMapeado and Ok keeps its old value. Callers
  // need to set Ok to false beforehand, or a leftover true would look like success.
  for (bool Inicial : {false, true}) {
    Ok = Inicial;
    EXPECT_EQ(ConverteTextoEmTipoEventoDFe(Ok, "110112", "SemRegistro"), evNaoMapeado);
    EXPECT_EQ(Ok, Inicial);  // untouched
  }
}

TEST(Conversao, ListasDoManifestoDeTransporte) {
  // These codes have two digits with a leading zero, and member 0 has the code "00", so here the
  // number and the code do agree.
  Confere<TdfTpRod>({"tpRod", ConverteTpRodEmTexto, ConverteTextoEmTpRod, trNaoAplicavel,
                     {{trNaoAplicavel, "00"},
                      {trTruck, "01"},
                      {trToco, "02"},
                      {trCavaloMecanico, "03"},
                      {trVan, "04"},
                      {trUtilitario, "05"},
                      {trOutros, "06"}}});
  Confere<TdfTpCar>({"tpCar", ConverteTpCarEmTexto, ConverteTextoEmTpCar, tcNaoAplicavel,
                     {{tcNaoAplicavel, "00"},
                      {tcAberta, "01"},
                      {tcFechadaBau, "02"},
                      {tcGraneleira, "03"},
                      {tcPortaContainer, "04"},
                      {tcSider, "05"}}});
  Confere<TdfTpProp>({"tpProp", ConverteTpPropEmTexto, ConverteTextoEmTpProp, pvTacAgregado,
                      {{pvTacAgregado, "0"}, {pvTacIndependente, "1"}, {pvOutros, "2"}}});
  Confere<TdfTpUnidTransp>({"tpUnidTransp", ConverteTpUnidTranspEmTexto,
                            ConverteTextoEmTpUnidTransp, utRodoviarioTracao,
                            {{utRodoviarioTracao, "1"},
                             {utRodoviarioReboque, "2"},
                             {utNavio, "3"},
                             {utBalsa, "4"},
                             {utAeronave, "5"},
                             {utVagao, "6"},
                             {utOutros, "7"}}});
  Confere<TdfTpUnidCarga>(
      {"tpUnidCarga", ConverteTpUnidCargaEmTexto, ConverteTextoEmTpUnidCarga, ucContainer,
       {{ucContainer, "1"}, {ucULD, "2"}, {ucPallet, "3"}, {ucOutros, "4"}}});
  Confere<TdfCUnid>({"cUnid", ConverteUnidadeCargaEmTexto, ConverteTextoEmUnidadeCarga, cu00,
                     {{cu00, "00"}, {cu01, "01"}, {cu02, "02"}, {cu03, "03"}, {cu04, "04"},
                      {cu05, "05"}}});
  Confere<TdfTpNav>({"tpNav", ConverteTpNavEmTexto, ConverteTextoEmTpNav, nvInterior,
                     {{nvInterior, "0"}, {nvCabotagem, "1"}}});
  // Crossed like indTot: inSim is member 0 and writes "1", inNao is member 1 and writes "0".
  Confere<TdfIndicador>({"indicador", ConverteIndicadorEmTexto, ConverteTextoEmIndicador, inSim,
                         {{inSim, "1"}, {inNao, "0"}}});
  bool Ok = true;
  // Only the digits are accepted. The fallback is inSim, so a caller that ignores Ok would read
  // any bad text as yes.
  EXPECT_EQ(Le(ConverteTextoEmIndicador, "S", Ok), inSim);
  EXPECT_FALSE(Ok);
}

TEST(Conversao, ListasDeImportacaoPagamentoProcessoECsc) {
  // Codes of one and two digits share this list without leading zeros, so "1" must match as a
  // whole and not as the start of "10" to "13".
  Confere<TdfTpViaTransp>({"tpViaTransp", ConverteTpViaTranspEmTexto, ConverteTextoEmTpViaTransp,
                           vtMaritima,
                           {{vtMaritima, "1"},
                            {vtFluvial, "2"},
                            {vtLacustre, "3"},
                            {vtAerea, "4"},
                            {vtPostal, "5"},
                            {vtFerroviaria, "6"},
                            {vtRodoviaria, "7"},
                            {vtCondutoRedeTransmissao, "8"},
                            {vtMeiosProprios, "9"},
                            {vtEntradaSaidaFicta, "10"},
                            {vtCourier, "11"},
                            {vtEmMaos, "12"},
                            {vtPorReboque, "13"}}});
  Confere<TdfTpIntermedio>(
      {"tpIntermedio", ConverteTpIntermedioEmTexto, ConverteTextoEmTpIntermedio, imContaPropria,
       {{imContaPropria, "1"}, {imContaEOrdem, "2"}, {imEncomenda, "3"}}});
  // The codes jump from 05 to 10 and from 19 to 90, while the members count on: fpValeAlimentacao
  // is 5, fpSemPagamento 15 and fpOutro 17.
  Confere<TdfTPag>({"tPag", ConverteFormaPagamentoEmTexto, ConverteTextoEmFormaPagamento,
                    fpDinheiro,
                    {{fpDinheiro, "01"},
                     {fpCheque, "02"},
                     {fpCartaoCredito, "03"},
                     {fpCartaoDebito, "04"},
                     {fpCreditoLoja, "05"},
                     {fpValeAlimentacao, "10"},
                     {fpValeRefeicao, "11"},
                     {fpValePresente, "12"},
                     {fpValeCombustivel, "13"},
                     {fpDuplicataMercantil, "14"},
                     {fpBoletoBancario, "15"},
                     {fpDepositoBancario, "16"},
                     {fpPagamentoInstantaneo, "17"},
                     {fpTransferenciaBancaria, "18"},
                     {fpProgramaFidelidade, "19"},
                     {fpSemPagamento, "90"},
                     {fpRegimeEspecialNFF, "98"},
                     {fpOutro, "99"}}});
  TLista<TdfTBand> Bandeiras{"tBand", ConverteBandeiraCartaoEmTexto,
                             ConverteTextoEmBandeiraCartao, bd01, {}};
  // Builds the codes 01 to 27 with a zero before single digits: I = 1 gives member 0 with "01", I
  // = 10 gives member 9 with "10".
  for (int I = 1; I <= 27; ++I)
    Bandeiras.Linhas.emplace_back(static_cast<TdfTBand>(I - 1),
                                  (I < 10 ? "0" : "") + std::to_string(I));
  // This becomes row 27, right after the 27 numbered brands, so Confere requires bd99 to be 27 and
  // not 99.
  Bandeiras.Linhas.emplace_back(bd99, "99");
  Bandeiras.Linhas.emplace_back(bdVazio, "");
  Confere(Bandeiras);
  // The loop above works with casts, so the name bd27 is tied to its number only here.
  EXPECT_EQ(bd27, 26);
  EXPECT_EQ(bdVazio, 255);
  Confere<TdfTpIntegra>({"tpIntegra", ConverteTpIntegraEmTexto, ConverteTextoEmTpIntegra, igVazio,
                         {{igVazio, ""}, {igIntegrado, "1"}, {igNaoIntegrado, "2"}}});
  Confere<TdfIndProc>({"indProc", ConverteIndProcEmTexto, ConverteTextoEmIndProc, opSefaz,
                       {{opSefaz, "0"},
                        {opJusticaFederal, "1"},
                        {opJusticaEstadual, "2"},
                        {opSecexRfb, "3"},
                        {opOutros, "9"}}});
  Confere<TdfIndOpCSC>({"indOp", ConverteIndOpCscEmTexto, ConverteTextoEmIndOpCsc, ocConsultaCsc,
                        {{ocConsultaCsc, "1"}, {ocNovoCsc, "2"}, {ocRevogaCsc, "3"}}});

  bool Ok = true;
  // One past the last numbered brand. It must fail even though a member numbered 27 exists,
  // because that one is bd99.
  EXPECT_EQ(Le(ConverteTextoEmBandeiraCartao, "28", Ok), bd01);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(Le(ConverteTextoEmTpViaTransp, "0", Ok), vtMaritima);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(Le(ConverteTextoEmTpIntegra, "3", Ok), igVazio);
  EXPECT_FALSE(Ok);
}

TEST(Conversao, ListasLidasDaDistribuicao) {
  // These two lists are checked from text to member only. An unknown or empty situation falls back
  // to sd1, which is also the proper result for "1".
  const struct {
    const char* Texto;
    TdfCSitNFe Valor;
    bool Ok;
  } Situacoes[] = {{"1", sd1, true}, {"2", sd2, true}, {"3", sd3, true},
                   {"4", sd4, true}, {"5", sd1, false}, {"", sd1, false}};
  for (const auto& C : Situacoes) {
    SCOPED_TRACE(C.Texto);
    // The flag starts as the opposite of what the row expects, so the converter has to write it in
    // every case.
    bool Ok = !C.Ok;
    EXPECT_EQ(ConverteTextoEmSituacaoDFe(Ok, C.Texto), C.Valor);
    EXPECT_EQ(Ok, C.Ok);
  }
  // The leading zero is required: "01" is mdRodoviario with Ok true, while "1" gives the same
  // member with Ok false.
  const struct {
    const char* Texto;
    TdfModalCTe Valor;
    bool Ok;
  } Modais[] = {{"01", mdRodoviario, true}, {"02", mdAereo, true},       {"03", mdAquaviario, true},
                {"04", mdFerroviario, true}, {"05", mdDutoviario, true}, {"06", mdMultimodal, true},
                {"1", mdRodoviario, false},  {"07", mdRodoviario, false}};
  for (const auto& C : Modais) {
    SCOPED_TRACE(C.Texto);
    bool Ok = !C.Ok;
    EXPECT_EQ(ConverteTextoEmModal(Ok, C.Texto), C.Valor);
    EXPECT_EQ(Ok, C.Ok);
  }
}

TEST(Conversao, SchemaDeDocumentoDistribuido) {
  // The name is the text before the underscore, or the whole text if there is none, with "sch" put
  // in front unless it is already there. "resNFe_v1.01.xsd" becomes schresNFe. Upper case is
  // accepted, as the second row shows.
  const struct {
    const char* Texto;
    TSchemaDFe Valor;
  } Casos[] = {
      {"resNFe_v1.01.xsd", schresNFe},
      {"RESNFE_v1.01.xsd", schresNFe},
      {"schprocMDFe", schprocMDFe},
      {"procEventoNFe_v1.00.xsd", schprocEventoNFe},
      {"procNFe_v4.00.xsd", schprocNFe},
      {"resEvento_v1.01.xsd", schresEvento},
      {"procCTeOS_v3.00.xsd", schprocCTeOS},
      {"procGTVe_v3.00.xsd", schprocGTVe},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(ConverteTextoEmSchemaDFe(C.Texto), C.Valor);
  }
  // The message quotes the name that was looked up, prefix included, so an empty text is reported
  // as "sch". In the last row the upper-case prefix is not recognised as one, and a second is
  // added before it.
  const struct {
    const char* Texto;
    const char* Mensagem;
  } Falhas[] = {
      {"resCCe_v1.00.xsd", "\"schresCCe\" não é um valor TSchemaDFe válido."},
      {"", "\"sch\" não é um valor TSchemaDFe válido."},
      {"SCHresNFe_v1.01.xsd", "\"schSCHresNFe\" não é um valor TSchemaDFe válido."},
  };
  for (const auto& F : Falhas) {
    SCOPED_TRACE(F.Texto);
    try {
      ConverteTextoEmSchemaDFe(F.Texto);
      // Reached only if nothing was thrown. Without it, a conversion that wrongly succeeds would
      // pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const EVEZuException& E) {
      EXPECT_STREQ(E.what(), F.Mensagem);
    }
  }
}

TEST(Conversao, DescricoesParaImpressao) {
  const struct {
    TdfTPag Valor;
    const char* Descricao;
  } Formas[] = {
      {fpDinheiro, "Dinheiro"},
      {fpCheque, "Cheque"},
      {fpCartaoCredito, "Cartão de Crédito"},
      {fpCartaoDebito, "Cartão de Débito"},
      {fpCreditoLoja, "Crédito Loja"},
      {fpValeAlimentacao, "Vale Alimentação"},
      {fpValeRefeicao, "Vale Refeição"},
      {fpValePresente, "Vale Presente"},
      {fpValeCombustivel, "Vale Combustível"},
      {fpDuplicataMercantil, "Duplicata Mercantil"},
      {fpBoletoBancario, "Boleto Bancário"},
      {fpDepositoBancario, "Deposito Bancário"},
      {fpPagamentoInstantaneo, "Pagamento Instantâneo (PIX)"},
      {fpTransferenciaBancaria, "Transferência Bancária"},
      {fpProgramaFidelidade, "Programa Fidelidade"},
      {fpSemPagamento, "Sem Pagamento"},
      {fpRegimeEspecialNFF, "Regime Especial NFF"},
      {fpOutro, "Outro"},
  };
  for (const auto& F : Formas) {
    SCOPED_TRACE(F.Descricao);
    // The second argument is the free description that goes with the payment. Left empty, each
    // form gives its fixed text, fpOutro included.
    EXPECT_EQ(DescreveFormaPagamento(F.Valor, ""), F.Descricao);
  }
  // The free description replaces the fixed text for fpOutro; a form with a meaning of its own,
  // such as fpCheque, ignores it.
  EXPECT_EQ(DescreveFormaPagamento(fpOutro, "Permuta de mercadorias"), "Permuta de mercadorias");
  EXPECT_EQ(DescreveFormaPagamento(fpCheque, "Permuta"), "Cheque");

  EXPECT_EQ(DescreveIndProc(opSefaz), "SEFAZ");
  EXPECT_EQ(DescreveIndProc(opJusticaFederal), "JUSTIÇA FEDERAL");
  EXPECT_EQ(DescreveIndProc(opJusticaEstadual), "JUSTIÇA ESTADUAL");
  EXPECT_EQ(DescreveIndProc(opSecexRfb), "SECEX / RFB");
  EXPECT_EQ(DescreveIndProc(opOutros), "OUTROS");
}
