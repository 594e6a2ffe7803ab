// The file component: whole files compared with reference files written by
// hand and checked by the independent check, and its rules for the period,
// the folder, the buffer and the generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fiscal/sped/contribuicoes/SPEDPisCofins.h"
#include "platform/os/Programa.h"
#include "tests/fiscal/sped/contribuicoes/AuxiliarContribuicoes.h"

using namespace SPEDPisCofins;
namespace fs = std::filesystem;

namespace {

using Linhas = std::vector<std::string>;

// The date the component takes as today. The text 30/06/2025 expected in
// ChecagemInicialAvisaEOArquivoSaiAssimMesmo repeats it.
const TDateTime Hoje = EncodeDate(2025, 6, 30);

// The component as the export form sets it up, writing EFD.txt in a folder
// of its own, with today fixed.
class TComponente {
public:
  // Leaves the component ready to generate, so a test changes just the setting it is about. The
  // registers stay empty.
  TComponente(TDateTime Inicio, TDateTime Fim) {
    // Shared by all instances, so two components alive in the same run get different folders.
    static int Sequencia = 0;
    Pasta = NovaPasta("contrib" + std::to_string(++Sequencia));
    C.AtribuiDataInicial(Inicio);
    C.AtribuiDataFinal(Fim);
    C.AtribuiPath(Pasta);
    C.AtribuiArquivo("EFD.txt");
    C.AtribuiCurMascara("#0.00");
    // The handler keeps a pointer to this object, which therefore has to stay at its address while
    // C exists.
    C.AtribuiOnError([this](const std::string& Mensagem) { Mensagens.push_back(Mensagem); });
    C.AtribuiRelogio([] { return Hoje; });
  }
  // The folder goes away with the object, so a test has to read its files before the component
  // leaves scope.
  ~TComponente() { fs::remove_all(Pasta); }
  // A copy would send its messages to the original's list through the captured pointer, and both
  // destructors would remove the same folder.
  TComponente(const TComponente&) = delete;
  TComponente& operator=(const TComponente&) = delete;

  std::string Texto(const std::string& Arquivo = "EFD.txt") const {
    // Pasta ends with its separator, so file names are appended to it directly, here and in the
    // tests.
    return LeBytes(Pasta + Arquivo);
  }
  Linhas LinhasArquivo(const std::string& Arquivo = "EFD.txt") const {
    return LinhasDoTexto(Texto(Arquivo));
  }

  std::string Pasta;
  TVEZuSPEDPisCofins C;
  // Messages in the order they were reported; the tests compare the order too.
  Linhas Mensagens;
};

// The faults the independent check finds in a whole file.
Linhas ConfereArquivo(const std::string& Texto, int Versao) {
  // The version chooses between layouts, such as 5 or 4 fields for 0110, so it must be the one in
  // the file: 6 for files filled with vlVersao006, 1 when block 0 was left unfilled.
  return ConfereTextoSPED(Texto, LeiauteContribuicoes(), {Versao, "", 0, 0});
}

// The counts of block 9 read back from the lines: the 9900 line of "9900"
// counts the 9900 lines, 9990 counts 9001, them and the two last lines,
// 9999 counts the file.
void ConfereBloco9(const Linhas& Arquivo) {
  // The prefix also matches the line that counts the 9900 lines, so that line is part of its own
  // total.
  const auto Linhas9900 = std::count_if(Arquivo.begin(), Arquivo.end(), [](const std::string& L) {
    return L.starts_with("|9900|");
  });
  EXPECT_NE(std::find(Arquivo.begin(), Arquivo.end(),
                      "|9900|9900|" + std::to_string(Linhas9900) + "|"),
            Arquivo.end());
  // For example, 24 lines of 9900 give 1 + 24 + 2 = 27, as in SegundaGeracaoSoComBlocosVazios.
  EXPECT_NE(std::find(Arquivo.begin(), Arquivo.end(),
                      "|9990|" + std::to_string(1 + Linhas9900 + 2) + "|"),
            Arquivo.end());
  // Needs a file with at least one line. The total includes the 9999 line itself.
  EXPECT_EQ(Arquivo.back(), "|9999|" + std::to_string(Arquivo.size()) + "|");
}

// Fills block 0 with a company, its accountant, one establishment, participants, a unit and a
// service. PresencaDosBlocosIeP relies on the establishment being item 0 of the list.
void PreencheBloco0(TBloco_0& B, TVEZuCodVer Versao, TEFDIndMov IndMov) {
  TRegistro0000& R = B.PegaRegistro0000Contrib();
  PreencheEntidade(R, Versao, "Comércio Exemplo Ltda");
  // Set apart from the contents: the 2013 reference file passes imSemDados although the registers
  // below are filled.
  B.PegaRegistro0001Contrib().IND_MOV = IndMov;
  PreencheContador(B.CriaRegistro0100Contrib());

  TRegistro0140& Estabelecimento = B.CriaRegistro0140Contrib();
  Estabelecimento.COD_EST = "1";
  // Name and CNPJ come from the 0000 that PreencheEntidade has just filled, so that call has to
  // come first.
  Estabelecimento.NOME = R.NOME;
  Estabelecimento.CNPJ = R.CNPJ;
  Estabelecimento.UF = "SP";
  Estabelecimento.IE = "110042490114";
  Estabelecimento.COD_MUN = 3550308;
  // The explicit return type keeps the reference. Without it the lambda would return a copy, and
  // the fields would be filled outside the block.
  CriaParticipantes([&]() -> TRegistro0150& { return B.CriaRegistro0150Contrib(); });
  TRegistro0190& Unidade = B.CriaRegistro0190Contrib();
  Unidade.UNID = "UN";
  Unidade.DESCR = "Unidade";
  TRegistro0200& Servico = B.CriaRegistro0200Contrib();
  Servico.COD_ITEM = "1";
  Servico.DESCR_ITEM = "Serviço de manutenção";
  Servico.UNID_INV = "UN";
  Servico.TIPO_ITEM = tiServicos;
  Servico.COD_LST = "14.01";
}

// Adds an item to the A100 created last and derives its values from the whole amount. For 600 that
// gives 3.90 of PIS at 0.65% and 18 of COFINS at 3%.
TRegistroA170& NovoItemA(TBloco_A& B, int Numero, const char* Descricao, int Inteiro) {
  const TDecimal Valor(Inteiro, 0);
  TRegistroA170& R = B.CriaRegistroA170();
  R.NUM_ITEM = Numero;
  R.COD_ITEM = "1";
  R.DESCR_COMPL = Descricao;
  R.VL_ITEM = R.VL_BC_PIS = R.VL_BC_COFINS = Valor;
  R.ALIQ_PIS = Exato("0.65");
  R.VL_PIS = TDecimal::Percentual(Exato("0.65"), Valor, 4);
  R.ALIQ_COFINS = Exato("3.0");
  R.VL_COFINS = TDecimal::Percentual(Exato("3"), Valor, 4);
  R.COD_CTA = "3.1.1";
  return R;
}

void PreencheBlocoA(TBloco_A& B) {
  B.PegaRegistroA001().IND_MOV = imComDados;
  B.CriaRegistroA010().CNPJ = "11222333000181";
  TRegistroA100& Regular = B.CriaRegistroA100();
  Regular.IND_OPER = ioServicoPrestado;
  Regular.COD_PART = "P1";
  Regular.SER = "1";
  Regular.NUM_DOC = "123";
  Regular.CHV_NFSE = "ABC123";
  Regular.DT_DOC = EncodeDate(2023, 3, 10);
  Regular.DT_EXE_SERV = EncodeDate(2023, 3, 9);
  Regular.VL_DOC = Exato("1000.0");
  Regular.IND_PGTO = ipPrazo;
  Regular.VL_DESC = Exato("0.0");
  Regular.VL_BC_PIS = Regular.VL_BC_COFINS = Exato("1000.0");
  Regular.VL_PIS = Exato("6.5");
  Regular.VL_COFINS = Exato("30.0");
  Regular.VL_ISS = Exato("50.0");
  // The two items add up to the document: 600 + 400 = 1000, 3.90 + 2.60 = 6.50 and 18 + 12 = 30.
  // Changing an item means changing the totals above.
  NovoItemA(B, 1, "Manutenção", 600);
  NovoItemA(B, 2, "Visita técnica", 400);
  // Created after the items of the regular document, since later items would go below this one. It
  // has no items and leaves the service date and the tax bases unset.
  TRegistroA100& Cancelado = B.CriaRegistroA100();
  Cancelado.IND_OPER = ioServicoPrestado;
  Cancelado.COD_PART = "P1";
  Cancelado.COD_SIT = csCancelado;
  Cancelado.SER = "1";
  Cancelado.NUM_DOC = "124";
  Cancelado.CHV_NFSE = "ABC124";
  Cancelado.DT_DOC = EncodeDate(2023, 3, 11);
  Cancelado.VL_DOC = Exato("500.0");
  Cancelado.VL_DESC = Exato("0.0");
  Cancelado.VL_ISS = Exato("25.0");
}

// One sale, one purchase with an import document, and one receipt total, all below the same C010.
// The taxes follow from base and rate, for example 2000 * 1.65% = 33 and 2000 * 7.6% = 152.
void PreencheBlocoC(TBloco_C& B) {
  const TDateTime Inicio = EncodeDate(2023, 3, 1), Fim = EncodeDate(2023, 3, 31);
  B.PegaRegistroC001Contrib().IND_MOV = imComDados;
  B.CriaRegistroC010Contrib().CNPJ = "11222333000181";

  TRegistroC180& Venda = B.CriaRegistroC180Contrib();
  Venda.COD_MOD = "55";
  Venda.DT_DOC_INI = Inicio;
  Venda.DT_DOC_FIN = Fim;
  Venda.COD_ITEM = "2";
  Venda.COD_NCM = "84713012";
  Venda.VL_TOT_ITEM = Currency(2000);
  TRegistroC181& Pis = B.CriaRegistroC181Contrib();
  // CST_PIS keeps its initial value, which is written as 01. The purchase below needs 50 and sets
  // it.
  Pis.CFOP = "5102";
  Pis.VL_ITEM = Currency(2000);
  Pis.VL_BC_PIS = Exato("2000.0");
  Pis.ALIQ_PIS = Exato("1.65");
  Pis.VL_PIS = Exato("33.0");
  Pis.COD_CTA = "3.1.2";
  TRegistroC185& Cofins = B.CriaRegistroC185Contrib();
  Cofins.CFOP = "5102";
  Cofins.VL_ITEM = Currency(2000);
  Cofins.VL_BC_COFINS = Exato("2000.0");
  Cofins.ALIQ_COFINS = Exato("7.6");
  Cofins.VL_COFINS = Exato("152.0");
  Cofins.COD_CTA = "3.1.2";

  TRegistroC190& Compra = B.CriaRegistroC190Contrib();
  Compra.COD_MOD = "55";
  Compra.DT_REF_INI = Inicio;
  Compra.DT_REF_FIN = Fim;
  Compra.COD_ITEM = "3";
  Compra.VL_TOT_ITEM = Currency(500);
  TRegistroC191& PisCompra = B.CriaRegistroC191Contrib();
  PisCompra.CNPJ_CPF_PART = "11222333000181";
  PisCompra.CST_PIS = stpis50;
  PisCompra.CFOP = 1102;
  PisCompra.VL_ITEM = Currency(500);
  PisCompra.VL_BC_PIS = Exato("500.0");
  PisCompra.ALIQ_PIS = Exato("1.65");
  // This credit of 8.25 and the 38 of the C195 are the amounts PreencheBlocoM deducts.
  PisCompra.VL_PIS = Exato("8.25");
  PisCompra.COD_CTA = "1.1.3";
  TRegistroC195& CofinsCompra = B.CriaRegistroC195Contrib();
  CofinsCompra.CNPJ_CPF_PART = "11222333000181";
  CofinsCompra.CST_COFINS = stcofins50;
  CofinsCompra.CFOP = 1102;
  CofinsCompra.VL_ITEM = Currency(500);
  CofinsCompra.VL_BC_COFINS = Exato("500.0");
  CofinsCompra.ALIQ_COFINS = Exato("7.6");
  CofinsCompra.VL_COFINS = Currency(38);
  CofinsCompra.COD_CTA = "1.1.3";
  TRegistroC199& Importacao = B.CriaRegistroC199Contrib();
  Importacao.NUM_DOC_IMP = "2301234567";
  Importacao.VL_PIS_IMP = Currency(10);
  Importacao.VL_COFINS_IMP = Currency(46);

  TRegistroC490& Cupons = B.CriaRegistroC490Contrib();
  Cupons.DT_DOC_INI = Inicio;
  Cupons.DT_DOC_FIN = Fim;
  Cupons.COD_MOD = "2D";
  TRegistroC491& PisCupom = B.CriaRegistroC491Contrib();
  PisCupom.COD_ITEM = "2";
  PisCupom.CFOP = 5102;
  PisCupom.VL_ITEM = Currency(300);
  PisCupom.VL_BC_PIS = Exato("300.0");
  PisCupom.ALIQ_PIS = Exato("1.65");
  PisCupom.VL_PIS = Exato("4.95");
  PisCupom.COD_CTA = "3.1.2";
  TRegistroC495& CofinsCupom = B.CriaRegistroC495Contrib();
  CofinsCupom.COD_ITEM = "2";
  CofinsCupom.CFOP = 5102;
  CofinsCupom.VL_ITEM = Currency(300);
  CofinsCupom.VL_BC_COFINS = Exato("300.0");
  CofinsCupom.ALIQ_COFINS = Exato("7.6");
  CofinsCupom.VL_COFINS = Exato("22.8");
  CofinsCupom.COD_CTA = "3.1.2";
}

// Fills the totals by hand; nothing here is computed from blocks A and C.
void PreencheBlocoM(TBloco_M& B) {
  TRegistroM001& R = B.RegistroM001();
  R.IND_MOV = imComDados;
  // Contribution less credit gives the amount due: 43.40 - 8.25 = 35.15, repeated in the three
  // fields below.
  R.RegistroM200.VL_TOT_CONT_NC_PER = Currency::DeReal(43.4);
  R.RegistroM200.VL_TOT_CRED_DESC = Currency::DeReal(8.25);
  R.RegistroM200.VL_TOT_CONT_NC_DEV = R.RegistroM200.VL_CONT_NC_REC =
      R.RegistroM200.VL_TOT_CONT_REC = Currency::DeReal(35.15);
  // The payroll contribution is 1% of 10000, that is 100.
  R.RegistroM350.VL_TOT_FOL = R.RegistroM350.VL_TOT_BC = Currency(10000);
  R.RegistroM350.ALIQ_PIS_FOL = Currency(1);
  R.RegistroM350.VL_TOT_CONT_FOL = Currency(100);
  // The same deduction as in M200: 200 - 38 = 162.
  R.RegistroM600.VL_TOT_CONT_NC_PER = Currency(200);
  R.RegistroM600.VL_TOT_CRED_DESC = Currency(38);
  R.RegistroM600.VL_TOT_CONT_NC_DEV = R.RegistroM600.VL_CONT_NC_REC =
      R.RegistroM600.VL_TOT_CONT_REC = Currency(162);
}

// Every opening register that the component marks without data.
Linhas AberturasSemDados(TVEZuSPEDPisCofins& C) {
  const struct {
    const char* Registro;
    TEFDIndMov IndMov;
  } Aberturas[] = {
      {"A001", C.Bloco_A().IndMov()}, {"C001", C.Bloco_C().IndMov()},
      {"D001", C.Bloco_D().IndMov()}, {"F001", C.Bloco_F().IndMov()},
      {"I001", C.Bloco_I().IndMov()}, {"M001", C.Bloco_M().IndMov()},
      {"P001", C.Bloco_P().IndMov()}, {"1001", C.Bloco_1().IndMov()},
  };
  Linhas SemDados;
  for (const auto& A : Aberturas)
    if (A.IndMov == imSemDados) SemDados.push_back(A.Registro);
  return SemDados;
}

// Listed in the order AberturasSemDados goes through the blocks, because the vectors are compared
// position by position. Blocks 0 and 9 are missing since they start with data.
const Linhas TodasAsAberturas = {"A001", "C001", "D001", "F001", "I001", "M001", "P001", "1001"};

}  // namespace

// Generates three whole files and compares them with the stored ones, byte by byte, line ends
// included. The second check and ConfereBloco9 work on the same text, so an error in a reference
// file can show up as well.
TEST(SPEDPisCofins, ArquivosDeReferencia) {
  const struct {
    const char* Arquivo;
    TDateTime Inicio, Fim;
    // Used again for the second check, where the code 006 becomes the number 6.
    TVEZuCodVer Versao;
    std::function<void(TVEZuSPEDPisCofins&)> Preenche;
  } Casos[] = {
      {"EFDContribSoBloco0.txt", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao006,
       [](TVEZuSPEDPisCofins& C) { PreencheBloco0(C.Bloco_0(), vlVersao006, imComDados); }},
      {"EFDContribBlocosACM.txt", EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 31), vlVersao006,
       [](TVEZuSPEDPisCofins& C) {
         PreencheBloco0(C.Bloco_0(), vlVersao006, imComDados);
         PreencheBlocoA(C.Bloco_A());
         PreencheBlocoC(C.Bloco_C());
         PreencheBlocoM(C.Bloco_M());
       }},
      {"EFDContrib2013.txt", EncodeDate(2013, 12, 1), EncodeDate(2013, 12, 31), vlVersao003,
       [](TVEZuSPEDPisCofins& C) {
         PreencheBloco0(C.Bloco_0(), vlVersao003, imSemDados);
         C.Bloco_I().RegistroI001().IND_MOV = imComDados;
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    TComponente Componente(C.Inicio, C.Fim);
    C.Preenche(Componente.C);
    Componente.C.GeraArquivoCompleto();
    const std::string Texto = Componente.Texto();
    EXPECT_EQ(Texto, LeFixtureSPED(std::string("contribuicoes/") + C.Arquivo));
    EXPECT_EQ(ConfereArquivo(Texto, std::stoi(CodVerToStr(C.Versao))), SemMensagens);
    ConfereBloco9(LinhasDoTexto(Texto));
    EXPECT_EQ(Componente.Mensagens, SemMensagens);
    // The temporary file used during the generation must be gone.
    EXPECT_EQ(ArquivosDa(Componente.Pasta), Linhas{"EFD.txt"});
    // A finished generation marks the blocks without data again, so their contents have to be
    // filled and marked anew for the next file.
    EXPECT_EQ(AberturasSemDados(Componente.C), TodasAsAberturas);
  }
}

// The defaults come first, then the setters, which have to pass each value on to all ten blocks.
TEST(SPEDPisCofins, ConfiguracaoInicial) {
  // Built directly, because TComponente would already have replaced the defaults.
  TVEZuSPEDPisCofins C;
  EXPECT_EQ(C.Path(), PastaDoPrograma());
  EXPECT_EQ(C.Arquivo(), "");
  EXPECT_EQ(C.LinhasBuffer(), 1000);
  EXPECT_EQ(C.Delimitador(), "|");
  EXPECT_FALSE(C.ReplaceDelimitador());
  EXPECT_TRUE(C.TrimString());
  EXPECT_EQ(C.CurMascara(), "#0.00");
  EXPECT_EQ(AberturasSemDados(C), TodasAsAberturas);
  EXPECT_EQ(C.Bloco_0().PegaRegistro0001Contrib().IND_MOV, imComDados);
  EXPECT_EQ(C.Bloco_9().PegaRegistro9001().IND_MOV, imComDados);
  // A negative size is raised to 0.
  C.AtribuiLinhasBuffer(-5);
  EXPECT_EQ(C.LinhasBuffer(), 0);

  C.AtribuiDelimitador(";");
  C.AtribuiReplaceDelimitador(true);
  C.AtribuiTrimString(false);
  C.AtribuiCurMascara("#");
  C.AtribuiDataInicial(EncodeDate(2020, 1, 1));
  C.AtribuiDataFinal(EncodeDate(2020, 1, 31));
  const TVEZuSPED* Blocos[] = {&C.Bloco_0(), &C.Bloco_A(), &C.Bloco_C(), &C.Bloco_D(),
                               &C.Bloco_F(), &C.Bloco_I(), &C.Bloco_M(), &C.Bloco_P(),
                               &C.Bloco_1(), &C.Bloco_9()};
  for (const TVEZuSPED* B : Blocos) {
    EXPECT_EQ(B->Delimitador, ";");
    EXPECT_TRUE(B->ReplaceDelimitador);
    EXPECT_FALSE(B->TrimString);
    EXPECT_EQ(B->CurMascara, "#");
    EXPECT_EQ(B->DT_INI, EncodeDate(2020, 1, 1));
    EXPECT_EQ(B->DT_FIN, EncodeDate(2020, 1, 31));
  }
  // The period also goes into the 0000 register, from which it is written to the file.
  EXPECT_EQ(C.Bloco_0().PegaRegistro0000Contrib().DT_INI, EncodeDate(2020, 1, 1));
  EXPECT_EQ(C.Bloco_0().PegaRegistro0000Contrib().DT_FIN, EncodeDate(2020, 1, 31));
}

// The four requirements are checked before the output file is touched, so an earlier file keeps
// its contents. A name or folder made of spaces counts as missing.
TEST(SPEDPisCofins, FaltaDeDadosLevantaAntesDeTocarNoArquivo) {
  const struct {
    const char* Nome;
    std::function<void(TVEZuSPEDPisCofins&)> Altera;
    const char* Mensagem;
  } Casos[] = {
      {"sem data inicial", [](TVEZuSPEDPisCofins& C) { C.AtribuiDataInicial(0); },
       "Informe a data inicial das informações contidas no arquivo!"},
      {"sem data final", [](TVEZuSPEDPisCofins& C) { C.AtribuiDataFinal(0); },
       "Informe a data final das informações contidas no arquivo!"},
      {"sem arquivo", [](TVEZuSPEDPisCofins& C) { C.AtribuiArquivo(" "); },
       "Caminho ou nome do arquivo não informado!"},
      {"sem pasta", [](TVEZuSPEDPisCofins& C) { C.AtribuiPath("  "); },
       "Caminho ou nome do arquivo não informado!"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponente Componente(EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31));
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // the generation starts.
    std::ofstream(Componente.Pasta + "EFD.txt") << "antigo";
    C.Altera(Componente.C);
    // Gives the block a mark that the failed generation has to undo; the last check of the loop
    // looks for this.
    Componente.C.Bloco_A().PegaRegistroA001().IND_MOV = imComDados;
    try {
      Componente.C.GeraArquivoCompleto();
      ADD_FAILURE() << "sem exceção";
    } catch (const EVEZuException& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    EXPECT_EQ(ArquivosDa(Componente.Pasta), Linhas{"EFD.txt"});
    EXPECT_EQ(Componente.Texto(), "antigo");
    EXPECT_EQ(AberturasSemDados(Componente.C), TodasAsAberturas);
  }
}

// Problems with the period are reported through the error event and do not stop the file. One
// period can give two messages: 15/07/2025 is later than today and is not the end of July.
// 30/04/2025 gives one, because it precedes the start but does end its month.
TEST(SPEDPisCofins, ChecagemInicialAvisaEOArquivoSaiAssimMesmo) {
  const struct {
    const char* Nome;
    TDateTime Inicio, Fim;
    Linhas Mensagens;
  } Casos[] = {
      {"mês inteiro", EncodeDate(2025, 5, 1), EncodeDate(2025, 5, 31), {}},
      {"até hoje", EncodeDate(2025, 6, 1), Hoje,
       {}},
      {"início no dia 2", EncodeDate(2025, 5, 2), EncodeDate(2025, 5, 31),
       {"CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"}},
      {"fim antes do início", EncodeDate(2025, 5, 1), EncodeDate(2025, 4, 30),
       {"CHECAGEM INICIAL: A data final deve se maior que a data inicial!"}},
      {"fim depois de hoje e antes do fim do mês", EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 15),
       {"CHECAGEM INICIAL: A data final \"15/07/2025\" não pode ser superior a data atual "
        "\"30/06/2025\"!",
        "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponente Componente(C.Inicio, C.Fim);
    // Sets version 006 in the file, which the check below has to be given as 6.
    PreencheBloco0(Componente.C.Bloco_0(), vlVersao006, imComDados);
    Componente.C.GeraArquivoCompleto();
    EXPECT_EQ(Componente.Mensagens, C.Mensagens);
    EXPECT_EQ(ConfereArquivo(Componente.Texto(), 6), SemMensagens);
  }
}

// The folder is trimmed and gets its final slash. A file name that carries a folder is split, and
// that folder replaces the one set before.
TEST(SPEDPisCofins, PastaEArquivo) {
  TComponente Componente(EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31));
  TVEZuSPEDPisCofins& C = Componente.C;
  const std::string Pasta = Componente.Pasta;
  fs::create_directories(Pasta + "sub");
  const struct {
    const char* Nome;
    std::string Path, Arquivo;  // as given
    std::string PathFinal, ArquivoFinal;
  } Casos[] = {
      {"pasta sem a barra final", " " + Pasta + "sub ", "EFD.txt", Pasta + "sub/", "EFD.txt"},
      {"arquivo com a pasta", Pasta, Pasta + "sub/Outro.txt", Pasta + "sub/", "Outro.txt"},
      {"arquivo sem a pasta", Pasta + "sub/", "Terceiro.txt", Pasta + "sub/", "Terceiro.txt"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The folder goes in before the name. In the second case the other order would put the plain
    // folder back over the one taken from the name.
    C.AtribuiPath(Caso.Path);
    C.AtribuiArquivo(Caso.Arquivo);
    EXPECT_EQ(C.Path(), Caso.PathFinal);
    EXPECT_EQ(C.Arquivo(), Caso.ArquivoFinal);
    C.GeraArquivoCompleto();
    EXPECT_TRUE(fs::exists(Caso.PathFinal + Caso.ArquivoFinal));
  }
  // The files all landed in the subfolder, so the main folder lists just that.
  EXPECT_EQ(ArquivosDa(Componente.Pasta), Linhas{"sub"});
}

// A second generation without refilling anything shows what is left: the registers are gone, each
// block has its opening and closing, and the version falls back to 001.
TEST(SPEDPisCofins, SegundaGeracaoSoComBlocosVazios) {
  TComponente Componente(EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 31));
  TVEZuSPEDPisCofins& C = Componente.C;
  PreencheBloco0(C.Bloco_0(), vlVersao006, imComDados);
  PreencheBlocoA(C.Bloco_A());
  PreencheBlocoC(C.Bloco_C());
  C.GeraArquivoCompleto();
  // The filled block 0 takes the first 11 lines, so index 11 is the opening of block A, here still
  // with data.
  EXPECT_EQ(Componente.LinhasArquivo()[11], "|A001|0|");
  C.AtribuiArquivo("Segundo.txt");
  // The component still has its period, or this call would raise an error, but the new 0000 is
  // written without dates.
  C.GeraArquivoCompleto();
  const Linhas Segundo = Componente.LinhasArquivo("Segundo.txt");
  // The 47 lines are 4 of block 0, 16 of the eight empty blocks, the 9001, 24 of 9900, and the
  // 9990 and 9999.
  EXPECT_EQ(Segundo, (Linhas{
                         "|0000|001|0|0|||||||0000000||00|0|",
                         "|0001|0|",
                         "|0110|1|1|1|",
                         "|0990|4|",
                         "|A001|1|", "|A990|2|", "|C001|1|", "|C990|2|", "|D001|1|", "|D990|2|",
                         "|F001|1|", "|F990|2|", "|I001|1|", "|I990|2|", "|M001|1|", "|M990|2|",
                         "|P001|1|", "|P990|2|", "|1001|1|", "|1990|2|",
                         "|9001|0|",
                         "|9900|0000|1|", "|9900|0001|1|", "|9900|0110|1|", "|9900|0990|1|",
                         "|9900|A001|1|", "|9900|A990|1|", "|9900|C001|1|", "|9900|C990|1|",
                         "|9900|D001|1|", "|9900|D990|1|", "|9900|F001|1|", "|9900|F990|1|",
                         "|9900|I001|1|", "|9900|I990|1|", "|9900|M001|1|", "|9900|M990|1|",
                         "|9900|P001|1|", "|9900|P990|1|", "|9900|1001|1|", "|9900|1990|1|",
                         "|9900|9001|1|", "|9900|9900|24|", "|9900|9990|1|", "|9900|9999|1|",
                         "|9990|27|",
                         "|9999|47|",
                     }));
  // The check gets version 1 because the emptied 0000 says 001.
  EXPECT_EQ(ConfereArquivo(Componente.Texto("Segundo.txt"), 1), SemMensagens);
}

// Buffer sizes from none to 1000 must give the same bytes.
TEST(SPEDPisCofins, LinhasBufferNaoMudaOArquivo) {
  std::string Referencia;
  for (const int LinhasBuffer : {0, 1, 1000}) {
    SCOPED_TRACE(LinhasBuffer);
    TComponente Componente(EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 31));
    TVEZuSPEDPisCofins& C = Componente.C;
    C.AtribuiLinhasBuffer(LinhasBuffer);
    TBloco_A& A = C.Bloco_A();
    A.PegaRegistroA001().IND_MOV = imComDados;
    A.CriaRegistroA010().CNPJ = "11222333000181";
    // With A001, A010 and A990 the block comes to 2497 + 3 = 2500 lines, enough to fill the
    // largest buffer twice and leave a remainder.
    for (int I = 1; I <= 2497; ++I) {
      TRegistroA100& R = A.CriaRegistroA100();
      R.NUM_DOC = std::to_string(I);
      R.VL_DOC = TDecimal(I, 0);
    }
    C.GeraArquivoCompleto();
    const std::string Texto = Componente.Texto();
    EXPECT_NE(Texto.find("|A990|2500|\r\n"), std::string::npos);
    EXPECT_EQ(ConfereArquivo(Texto, 1), SemMensagens);
    // The first size sets the reference and the later ones are compared with it.
    if (Referencia.empty())
      Referencia = Texto;
    else
      EXPECT_EQ(Texto, Referencia);
  }
}

// With the replacement on, the bar is dropped from the text and "A|B" becomes "AB". With it off,
// the bar stays and the line gains a field.
TEST(SPEDPisCofins, DelimitadorNoTexto) {
  const struct {
    bool ReplaceDelimitador;
    const char* Descricao;
  } Casos[] = {{true, "Peça AB"}, {false, "Peça A|B"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.ReplaceDelimitador);
    TComponente Componente(EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 31));
    Componente.C.AtribuiReplaceDelimitador(C.ReplaceDelimitador);
    TBloco_A& A = Componente.C.Bloco_A();
    A.PegaRegistroA001().IND_MOV = imComDados;
    A.CriaRegistroA010().CNPJ = "11222333000181";
    A.CriaRegistroA100();
    A.CriaRegistroA170().DESCR_COMPL = "Peça A|B";
    Componente.C.GeraArquivoCompleto();
    // Index 7 follows the four lines of block 0 and then A001, A010 and A100.
    EXPECT_EQ(Componente.LinhasArquivo()[7],
              std::string("|A170|0||") + C.Descricao +
                  "|0,00|0,00||0|01|0,00|0,0000|0,00|01|0,00|0,0000|0,00|||");
  }
}

TEST(SPEDPisCofins, PresencaDosBlocosIeP) {
  const struct {
    const char* Nome;
    TDateTime Inicio, Fim;
    std::function<void(TVEZuSPEDPisCofins&)> Preenche;
    // Presentes must be found in the order given; Ausentes must not occur anywhere in the file.
    Linhas Presentes, Ausentes;
  } Casos[] = {
      {"bloco I com dados em 2015", EncodeDate(2015, 1, 1), EncodeDate(2015, 1, 31),
       [](TVEZuSPEDPisCofins& C) { C.Bloco_I().RegistroI001().IND_MOV = imComDados; },
       {"|F990|2|", "|I001|0|", "|I990|2|", "|M001|1|", "|9900|I001|1|", "|9900|I990|1|"},
       {}},
      {"bloco I sem dados em 2015", EncodeDate(2015, 1, 1), EncodeDate(2015, 1, 31),
       [](TVEZuSPEDPisCofins&) {},
       {"|F990|2|", "|I001|1|", "|I990|2|", "|M001|1|", "|9900|F990|1|", "|9900|I001|1|",
        "|9900|I990|1|", "|9900|M001|1|"},
       {"|I001|0|"}},
      {"bloco I com dados em 2013", EncodeDate(2013, 12, 1), EncodeDate(2013, 12, 31),
       [](TVEZuSPEDPisCofins& C) { C.Bloco_I().RegistroI001().IND_MOV = imComDados; },
       {}, {"|I001|0|", "|I990|2|", "|9900|I001|1|"}},
      {"bloco P com dados sem 0145", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31),
       [](TVEZuSPEDPisCofins& C) { C.Bloco_P().RegistroP001().IND_MOV = imComDados; },
       {"|P001|1|", "|P990|2|", "|9900|P001|1|"}, {"|P001|0|"}},
      {"bloco P com dados e 0145", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31),
       [](TVEZuSPEDPisCofins& C) {
         // Item 0 is the establishment created by PreencheBloco0, which the loop calls before
         // Preenche.
         TRegistro0145& Receita = C.Bloco_0().PegaRegistro0001Contrib().Registro0140.Items(0)
                                      .Registro0145;
         Receita.COD_INC_TRIB = "1";
         Receita.VL_REC_TOT = Receita.VL_REC_ATIV = Currency(100);
         C.Bloco_P().RegistroP001().IND_MOV = imComDados;
       },
       {"|0145|1|100,00|100,00|0,00||", "|P001|0|", "|P990|2|", "|9900|0145|1|"}, {"|P001|1|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponente Componente(C.Inicio, C.Fim);
    PreencheBloco0(Componente.C.Bloco_0(), vlVersao006, imComDados);
    C.Preenche(Componente.C);
    Componente.C.GeraArquivoCompleto();
    const Linhas Arquivo = Componente.LinhasArquivo();
    auto Depois = Arquivo.begin();  // the lines present, in this order
    for (const std::string& L : C.Presentes) {
      // Each search starts at the line found before it, so a line listed twice would match the
      // same one. After a failure the position is the end, and the remaining lines fail too.
      Depois = std::find(Depois, Arquivo.end(), L);
      EXPECT_NE(Depois, Arquivo.end()) << L;
    }
    for (const std::string& L : C.Ausentes)
      EXPECT_EQ(std::find(Arquivo.begin(), Arquivo.end(), L), Arquivo.end()) << L;
    EXPECT_EQ(ConfereArquivo(Componente.Texto(), 6), SemMensagens);
  }
}

// The events are set through EventsBloco_C but live in the block: a handler assigned there is
// visible in Bloco_C and takes part in a complete generation.
TEST(SPEDPisCofins, EventoDoC491PeloSubcomponente) {
  TComponente Componente(EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 31));
  TVEZuSPEDPisCofins& C = Componente.C;
  TEventsBloco_C& Eventos = C.EventsBloco_C();
  EXPECT_FALSE(Eventos.OnBeforeWriteRegistroC491());
  Eventos.AtribuiOnBeforeWriteRegistroC491(
      [](TRegistroC491&, bool& VlBc, bool&, bool&, bool&, bool&) { VlBc = true; });
  EXPECT_TRUE(C.Bloco_C().OnBeforeWriteRegistroC491);
  EXPECT_TRUE(Eventos.OnBeforeWriteRegistroC491());
  Eventos.AtribuiOnBeforeWriteRegistroC495(
      [](TRegistroC495&, bool&, bool& Aliq, bool&, bool&, bool&) { Aliq = true; });
  EXPECT_TRUE(C.Bloco_C().OnBeforeWriteRegistroC495);

  TBloco_C& B = C.Bloco_C();
  B.PegaRegistroC001Contrib().IND_MOV = imComDados;
  B.CriaRegistroC010Contrib().CNPJ = "11222333000181";
  B.CriaRegistroC490Contrib().COD_MOD = "2D";
  // The handler turns on the flag of the base, so this zero leaves the field blank while the 10 of
  // the next register is written. The values not set appear as zeros because an event is assigned.
  TRegistroC491& Zero = B.CriaRegistroC491Contrib();
  Zero.CFOP = 5102;
  Zero.VL_BC_PIS = Exato("0.0");
  TRegistroC491& Dez = B.CriaRegistroC491Contrib();
  Dez.CFOP = 5102;
  Dez.VL_BC_PIS = Exato("10.0");
  B.CriaRegistroC495Contrib().CFOP = 5102;
  C.GeraArquivoCompleto();
  const Linhas Arquivo = Componente.LinhasArquivo();
  const Linhas Esperadas = {"|C491||01|5102|0,00||0,0000|0,000|0,0000|0,00||",
                            "|C491||01|5102|0,00|10,00|0,0000|0,000|0,0000|0,00||",
                            "|C495||01|5102|0,00|0,00||0,000|0,0000|0,00||"};
  // Nine lines come first: four of block 0, A001, A990, C001, C010 and C490.
  EXPECT_EQ(Linhas(Arquivo.begin() + 9, Arquivo.begin() + 12), Esperadas);
}

// The failure comes while the file is being written, not in the checks beforehand. The old file is
// then gone as well, unlike in FaltaDeDadosLevantaAntesDeTocarNoArquivo.
TEST(SPEDPisCofins, ConversaoInvalidaParaAGeracaoSemDeixarArquivo) {
  TComponente Componente(EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 31));
  TVEZuSPEDPisCofins& C = Componente.C;
  std::ofstream(Componente.Pasta + "EFD.txt") << "antigo";
  PreencheBlocoA(C.Bloco_A());
  TRegistro1001& R = C.Bloco_1().PegaRegistro1001();
  R.IND_MOV = imComDados;
  // A value outside the enumeration, which fails when it is converted to text. Block 1 comes after
  // block A in the file, so there is already content to discard.
  R.Registro1900.New().COD_SIT = static_cast<TVEZuCodSitF>(7);
  try {
    C.GeraArquivoCompleto();
    ADD_FAILURE() << "sem exceção";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Valor informado inválido para ser convertido em TVEZuCodSitF");
  }
  // Neither the temporary file nor the old EFD.txt remains.
  EXPECT_EQ(ArquivosDa(Componente.Pasta), Linhas{});
  EXPECT_EQ(AberturasSemDados(C), TodasAsAberturas);
  // The 1001 register itself survives the cleaning and just its list is emptied, so the reference
  // R can still be read.
  EXPECT_TRUE(R.Registro1900.Vazia());
  EXPECT_TRUE(C.Bloco_A().PegaRegistroA001().RegistroA010.Vazia());

  C.GeraArquivoCompleto();  // starts from scratch
  EXPECT_EQ(ConfereArquivo(Componente.Texto(), 1), SemMensagens);
  EXPECT_EQ(ArquivosDa(Componente.Pasta), Linhas{"EFD.txt"});
}

// The Grava calls one at a time: they need IniciaGeracao first, and GravaBloco9 completes the
// file.
TEST(SPEDPisCofins, GeracaoBlocoABloco) {
  TComponente Componente(EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 31));
  TVEZuSPEDPisCofins& C = Componente.C;
  try {
    C.GravaBlocoA(true);
    ADD_FAILURE() << "sem exceção";
  } catch (const EVEZuException& E) {
    EXPECT_STREQ(E.what(), "Métodos \"IniciaGeracao\" não foi executado");
  }
  TBloco_C& B = C.Bloco_C();
  B.PegaRegistroC001Contrib().IND_MOV = imComDados;
  B.CriaRegistroC010Contrib().CNPJ = "11222333000181";
  TRegistroC180& Venda = B.CriaRegistroC180Contrib();
  Venda.COD_MOD = "55";
  Venda.COD_ITEM = "1";

  C.IniciaGeracao();
  // Blocks 0 and A were not asked for, yet they stand before block C in the finished file.
  C.GravaBlocoC(false);  // left open
  EXPECT_EQ(ArquivosDa(Componente.Pasta).size(), 1u);  // the temporary file only
  // The final name appears when the generation is complete, so until then nobody finds half a file
  // under it.
  EXPECT_FALSE(fs::exists(Componente.Pasta + "EFD.txt"));
  // Closes block C, which was left open: its C990 reports 4 lines. The empty blocks after it must
  // be there too, or the check of the whole file below would complain.
  C.GravaBloco9();
  const Linhas Primeiro = Componente.LinhasArquivo();
  const Linhas BlocoC = {"|C001|0|", "|C010|11222333000181|1|", "|C180|55|||1|||0,00|", "|C990|4|"};
  EXPECT_EQ(Linhas(Primeiro.begin() + 6, Primeiro.begin() + 10), BlocoC);
  EXPECT_EQ(ConfereArquivo(Componente.Texto(), 1), SemMensagens);

  // The registers were not cleared: a new generation counts its own lines,
  // so the C010 written before is written again and counted once.
  C.AtribuiArquivo("Segundo.txt");
  C.GeraArquivoCompleto();
  const Linhas Segundo = Componente.LinhasArquivo("Segundo.txt");
  // The C180 was released when it was first written, so C990 falls from 4 to 3. C001 still says 0
  // because the block kept its mark.
  EXPECT_EQ(Linhas(Segundo.begin() + 6, Segundo.begin() + 9),
            (Linhas{"|C001|0|", "|C010|11222333000181|1|", "|C990|3|"}));
  EXPECT_EQ(ConfereArquivo(Componente.Texto("Segundo.txt"), 1), SemMensagens);
  EXPECT_EQ(ArquivosDa(Componente.Pasta), (Linhas{"EFD.txt", "Segundo.txt"}));
}
