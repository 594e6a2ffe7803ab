// The Folli invoice screen over a real database, typed and clicked as a user
// does: a month's received, own entry and outgoing invoices written to the
// entry and exit files and compared byte for byte with the lines worked from
// the layout; "Somente Entradas" writes the entry file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/RotinasAbertura.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/VerificaArquivosFiscais.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/forms/SituacaoTributariaTeste.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

// An industry (TipoEmpresa "I"). Outgoing 123 of 15/03/2024, out on 16/03, of
// classification 1 with an ICMS-exempt item of 118,00 carrying IPI 18,00;
// outgoing service invoice 124 of 20/03, cancelled; an outgoing invoice
// without number; own entry invoice 130 of 18/03, in on 20/03; received
// invoice 77 of 28/02 entered on 04/03, classification 3.
const std::vector<std::string> DadosFolli{
    "update EMPRESAS set TIPOEMPRESA = 'I' where PK = 1",
    "insert into CLASSIFICACAOOPNOTA (PK, CODIGO, DESCRICAO) values (901, 1, 'MERCADORIAS')",
    "insert into CLASSIFICACAOOPNOTA (PK, CODIGO, DESCRICAO) values (902, 2, 'SERVICOS')",
    "insert into CLASSIFICACAOOPNOTA (PK, CODIGO, DESCRICAO) values (903, 3, 'OUTRAS')",
    "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, FK_CLASSIFICACAOOPNOTA)"
    " values (901, 1, 901, 'VENDA', 901)",
    "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, FK_CLASSIFICACAOOPNOTA, PERCENTUALIR,"
    " CODIGOSERVICO) values (902, 1, 902, 'SERVICO', 902, 1.5, '1401')",
    "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, FK_CLASSIFICACAOOPNOTA)"
    " values (903, 1, 903, 'COMPRA', 903)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, CNPJ, PESSOAJURIDICA)"
    " values (950, 942, 'CLIENTE TESTE LTDA', 'S', 'S', 1, '11.222.333/0001-81', 'S')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (901, 1, '5.102', 'VENDA')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (903, 1, '1.102', 'COMPRA')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (904, 1, '1.202', 'DEVOLUCAO')",
    "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (901, 900, 'TRIB', 'T')",
    "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (902, 940, 'ISENTA', 'I')",
    "insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (901, '90', 'TRIB', 'T')",
    "insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (902, '91', 'ISENTA', 'I')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (901, 1, 'PAR01', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (901, 901, 'PAR01', 'PARAFUSO', 'S')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, ESPECIE)"
    " values (901, 1, 901, 'VENDAS', '1', 'NF')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
    " DATASAIDA, CNPJ, ENTRADASAIDA) values (901, 1, 901, 901, 123, 950, '2024-03-15', '2024-03-16',"
    " '11.222.333/0001-81', 'S')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, CODITEM, QUANTIDADEITEM, PESOBRUTO, VALORUNITARIO,"
    " VALORTOTAL, BASEIPI, ALIQUOTAIPI, VALORIPI) values (901, 901, 901, 901, 902, 901, 1, 2, 3.5, 59, 118, 100, 18, 18)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
    " CNPJ, ENTRADASAIDA, NOTASERVICO, STATUSNOTA, VALORSERVICO, VALORISS, PERCENTUALISS, VALORIRRETIDO)"
    " values (902, 1, 901, 902, 124, 950, '2024-03-20', '11.222.333/0001-81', 'S', 'S', 'C', 500, 10, 2, 7.5)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
    " ENTRADASAIDA) values (903, 1, 901, 901, 0, 950, '2024-03-21', 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
    " DATASAIDA, CNPJ, ENTRADASAIDA) values (904, 1, 901, 901, 130, 950, '2024-03-18', '2024-03-20',"
    " '11.222.333/0001-81', 'E')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS,"
    " VALORICMS) values (904, 904, 901, 904, 901, 1, 1, 50, 50, 50, 18, 9)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, ESPECIE,"
    " DATAEMISSAO, DATALANCAMENTO) values (901, 1, 950, 903, 77, '2', 'NFE', '2024-02-28', '2024-03-04')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL,"
    " BASEICMS, ALIQUOTAICMS, VALORICMS) values (901, 901, 901, 903, 901, 902, 1, 1, 200, 200, 200, 12, 24)"};

// One empty amount: eight blanks and "0.00", 12 characters in all. Every number on an item line
// takes this width, right-aligned with a decimal point: quantities with four decimals ("
// 2.0000"), the rest with two.
const std::string Z12 = "        0.00";
// Joins N empty amounts, so a run of unused columns reads as a count; zero or less gives an empty
// string. After its first 12 characters an item line holds 21 numbers, and the written amounts and
// the Zeros counts must add up to that: the first exit item has 3 + 3 + 1 + 1 + 3 + 10 = 21.
std::string Zeros(int N) {
  std::string R;
  for (int I = 0; I < N; ++I) R += Z12;
  return R;
}
// Closes item lines only: 47 blanks bring them to 12 + 21 x 12 + 47 = 311 characters before the
// line break. Header lines end in a bare "\r\n" right after their one-digit code.
const std::string Fim = std::string(47, ' ') + "\r\n";
// Goes into the header lines with its punctuation, 18 characters, as the database holds it. The
// received invoice is inserted without a CNPJ of its own, so there it can only come from entity
// 950.
const std::string Cnpj = "11.222.333/0001-81";

// An exit header starts with the issue month and day, then the full exit date: invoice 123 gives
// "0315" and "20240316". Invoice 124 has no exit date, so its issue date fills both places. The
// number is written twice. The last digit is "1" for classification 1, while the cancellation
// gives "5" whatever the classification. On the service line the service code stands where the
// CFOP would, and 500,00 yields 2 % = 10,00 of ISS and 1,5 % = 7,50 of IR. The invoice with number
// 0 gives no line.
const std::string SaidasEsperadas = "031520240316NF   1    000123000123" + Cnpj + "1\r\n" +
                                    // 118,00 exempt of ICMS less the IPI of 18,00 on 100,00.
                                    "009015.102  "
                                    "      2.0000"
                                    "      3.5000"
                                    "      118.00" +
                                    Zeros(3) + "      100.00" + Z12 +
                                    "      100.00"
                                    "       18.00"
                                    "       18.00" +
                                    Zeros(10) + Fim +
                                    // The cancelled service invoice: code "5", its one service line.
                                    "032020240320NF   1    000124000124" + Cnpj + "5\r\n" +
                                    "00000"
                                    "1401   "
                                    "      0.0000"
                                    "      0.0000"
                                    "      500.00" +
                                    Zeros(10) +
                                    "      500.00"
                                    "        2.00"
                                    "       10.00"
                                    "        1.50"
                                    "        7.50" +
                                    Zeros(3) + Fim;

// Entry headers turn the dates round: month and day of entry first, then the full issue date, so
// invoice 77 issued on 28/02 and entered on 04/03 starts "0304" "20240228". The number stands once
// here, not twice. The own entry is stored among the outgoing invoices with ENTRADASAIDA "E",
// which sends it to this file. Its item has no IPI situation, so the IPI columns stay zero, while
// the received item's exempt IPI puts 200,00 in the twelfth number.
const std::string EntradasEsperadas =
    // Received: entry date's month and day, classification 3 gives "6"; IPI exempt of 200,00.
    "030420240228NFE  2    000077" + Cnpj + "6\r\n" +
    "009011.102  "
    "      1.0000"
    "      0.0000"
    "      200.00"
    "      200.00"
    "       12.00"
    "       24.00" +
    Zeros(5) + "      200.00" + Zeros(9) + Fim +
    // Own entry: its exit date's month and day, its issue date.
    "032020240318NF   1    000130" + Cnpj + "1\r\n" +
    "009011.202  "
    "      1.0000"
    "      0.0000"
    "       50.00"
    "       50.00"
    "       18.00"
    "        9.00" +
    Zeros(15) + Fim;

// Each test gets a session with the invoices loaded and an output folder that does not exist yet.
// Exporta drives the screen and returns its messages, and the tests then read the files left in
// Pasta.
class ExportacaoNotasFiscalFolliTelas : public ::testing::Test {
protected:
  // The default argument lets the test framework build the fixture without arguments, while a
  // derived fixture can choose another transport for the same tests.
  explicit ExportacaoNotasFiscalFolliTelas(TTransporte Transporte = TTransporte::Local)
      : Sessao("ADMINISTRADOR", Transporte) {}
  // The folder is removed here as well as in TearDown, so files left by an interrupted run cannot
  // satisfy a comparison or an existence check. Removing a folder that is absent is no error.
  void SetUp() override {
    Sessao.Executa(DadosFolli);
    Pasta = fs::path(PastaDoPrograma()) / "folli";
    fs::remove_all(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  // Runs one export of March 2024 and returns only the messages it caused. TipoNota is the index
  // of the option clicked: 0 for both files, 1 for entries alone, 2 for exits alone.
  std::vector<std::string> Exporta(int TipoNota) {
    // Roteiro keeps adding to one list of messages, so the count before the run marks where this
    // run's own begin.
    const size_t Antes = Roteiro.Textos().size();
    // Registered before AbreRotina, since the typing and clicking must happen while the screen is
    // open. The references to locals and members hold because Exporta has not returned by then.
    Janelas.QuandoAbrir([&, TipoNota](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Exportação de Notas de Entrada e Saída para o Sistema de Escrita Fiscal da Folli");
      // The option is clicked before anything else, so the state of the exit file's name box read
      // below already reflects it.
      Driver::Clica(ControleDoForm(F, "RGTipoNota_" + std::to_string(TipoNota)));
      DigitaNoForm(F, "EDMesAnoMovimento", "03/24", "ENDiaInicial");
      DigitaNoForm(F, "ENDiaInicial", "1", "ENDiaFinal");
      DigitaNoForm(F, "ENDiaFinal", "31", "ECDiretorio");
      DigitaNoForm(F, "ECDiretorio", Pasta.string(), "BtnConfirma");
      // Read while the form still exists; the tests look at it only after the screen has closed.
      SaidaEditavel = !dynamic_cast<TCustomEdit&>(ControleDoForm(F, "ECArquivoSaida")).ReadOnly();
      // The waiting window's work hangs on its timer, which is fired by hand so that the test does
      // not depend on the clock.
      const auto DisparaEspera = [](TCustomForm& E) { Driver::Procura<TTimer>(E, "Timer")->Dispara(); };
      // Must be in place before Confirma is clicked, because the waiting window opens during that
      // click. The inner registration serves a second waiting window, and is made only after the
      // first one's timer has fired.
      Janelas.QuandoAbrir([&, DisparaEspera](TCustomForm& E) {
        DisparaEspera(E);
        Janelas.QuandoAbrir(DisparaEspera);
      });
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
      // Leaves the screen once the export is over, so that AbreRotina can return.
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreExportacaoNotasFiscalFolli", nullptr, {});
    const auto T = Roteiro.Textos();
    // Skips the messages that were there before; a run that shows none gives an empty vector.
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Reads raw bytes, so line breaks and padding count in the comparisons.
  std::string Le(const char* Nome) { return LeBytesArquivo((Pasta / Nome).string()); }

  // Shared by the local and the server tests. The export has to come first, as it writes the files
  // read afterwards. Two entries are the received invoice 77 and the own entry 130; two exits are
  // 123 and the cancelled 124, so a cancelled invoice counts and the one with number 0 does not.
  void ConfereOsDoisArquivos() {
    EXPECT_EQ(Exporta(0), std::vector<std::string>{"Notas Exportadas:\rEntradas:2\rSaídas:2"});
    EXPECT_EQ(Le("FISCOSAI.TXT"), SaidasEsperadas);
    EXPECT_EQ(Le("FISCOENT.TXT"), EntradasEsperadas);
    // A second check through FalhasFolli, which does not use the expected strings above; an empty
    // list means it found nothing to report.
    EXPECT_EQ(FalhasFolli(Le("FISCOSAI.TXT"), TArquivoFolliVerificado::Saidas), std::vector<std::string>{});
    EXPECT_EQ(FalhasFolli(Le("FISCOENT.TXT"), TArquivoFolliVerificado::Entradas), std::vector<std::string>{});
  }

  // Members are built in this order and destroyed in reverse, so the session outlives the window
  // driver and the message script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
  // Starts as true, so a test expecting false passes only if Exporta really read a read-only box.
  bool SaidaEditavel = true;
};

TEST_F(ExportacaoNotasFiscalFolliTelas, EntradasESaidasDoMes) { ConfereOsDoisArquivos(); }

// The taxed ICMS situation 900 turned to "O" (other) on the tax situations'
// screen: the next entry file gives both items of it their value less IPI
// (200,00 and 50,00, no IPI) as "outras", the base, rate and ICMS as stored.
TEST_F(ExportacaoNotasFiscalFolliTelas, SituacaoOutrasMudaADivisao) {
  // The screen requires an ICMS situation's Simples situation.
  Sessao.Executa({"update SITUACAOTRIBUTARIAICMS set FK_SITUACAOTRIBUTARIASIMPLES = 101 where PK in (901, 902)"});
  // Uses the same driver as Exporta, so this screen has to be finished before the export registers
  // its own handler. 900 is the situation's code; its key is 901, which the query below uses.
  AlteraTipoSituacaoIcmsNaTela(Janelas, 900, "O");
  EXPECT_EQ(Sessao.Valor("select TIPOTRIBUTACAO from SITUACAOTRIBUTARIAICMS where PK = 901"), "O");
  EXPECT_EQ(Exporta(1), std::vector<std::string>{"Notas Exportadas:\rEntradas:2\rSaídas:0"});
  // Against EntradasEsperadas only the eighth number of each item changes, from zero to 200,00 and
  // 50,00. The received item's former Zeros(5) therefore splits into one empty amount, the value
  // and three empty ones, and its exempt IPI stays in the twelfth place.
  EXPECT_EQ(Le("FISCOENT.TXT"), "030420240228NFE  2    000077" + Cnpj + "6\r\n" +
                                    "009011.102  "
                                    "      1.0000"
                                    "      0.0000"
                                    "      200.00"
                                    "      200.00"
                                    "       12.00"
                                    "       24.00" +
                                    Z12 + "      200.00" + Zeros(3) + "      200.00" + Zeros(9) + Fim +
                                    "032020240318NF   1    000130" + Cnpj + "1\r\n" +
                                    "009011.202  "
                                    "      1.0000"
                                    "      0.0000"
                                    "       50.00"
                                    "       50.00"
                                    "       18.00"
                                    "        9.00" +
                                    Z12 + "       50.00" + Zeros(13) + Fim);
}

// The entry file must equal the one from a full export, so leaving out the exits changes nothing
// in it. The message still names both kinds, with 0 for the exits.
TEST_F(ExportacaoNotasFiscalFolliTelas, SomenteEntradas) {
  EXPECT_EQ(Exporta(1), std::vector<std::string>{"Notas Exportadas:\rEntradas:2\rSaídas:0"});
  EXPECT_FALSE(SaidaEditavel);
  EXPECT_EQ(Le("FISCOENT.TXT"), EntradasEsperadas);
  EXPECT_FALSE(fs::exists(Pasta / "FISCOSAI.TXT"));
}

// A pass that cannot write leaves the file an earlier export wrote as it was
// (its temporary name taken by a folder).
TEST_F(ExportacaoNotasFiscalFolliTelas, FalhaNaoTocaOArquivoAnterior) {
  // A folder under the temporary name keeps a file of that name from being opened for writing. The
  // call also creates Pasta itself, which the next line needs.
  fs::create_directories(Pasta / "~FISCOSAI.TXT.parcial");
  { std::ofstream(Pasta / "FISCOSAI.TXT") << "ANTERIOR"; }
  // The stream above is a temporary that closes at its semicolon, so the old text is in the file
  // before the export starts.
  const std::vector<std::string> Textos = Exporta(2);
  // Stops the test here if the count differs, since the lines below index both messages: one
  // naming the file that failed, then the closing one with zero counts.
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_NE(Textos[0].find("FISCOSAI.TXT"), std::string::npos) << Textos[0];
  EXPECT_EQ(Textos[1], "Notas Exportadas:\rEntradas:0\rSaídas:0");
  EXPECT_EQ(Le("FISCOSAI.TXT"), "ANTERIOR");
}

// Repeats the two-file check with the session on the TCP transport; data, folder handling and
// screen steps are inherited.
class ExportacaoNotasFiscalFolliTcp : public ExportacaoNotasFiscalFolliTelas {
protected:
  ExportacaoNotasFiscalFolliTcp() : ExportacaoNotasFiscalFolliTelas(TTransporte::Tcp) {}
};

TEST_F(ExportacaoNotasFiscalFolliTcp, EntradasESaidasPeloServidor) {
  // Without this a session that had stayed local would pass the same comparisons and prove nothing
  // about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereOsDoisArquivos();
}

}  // namespace
