// The RPS batch file's selection over the real module and database, driven
// by keys and clicks: the series' RPS of the dates found and all marked, the
// marks and their totals, the São Paulo file written in Windows-1252 with
// the folder remembered, the refusal without marks, and a Barueri
// company's checks and file; each case on the session in this process and
// over the application server by TLS on 127.0.0.1.
#include "forms/servicos/SelRPSEnvio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using DriverRps = TDriverSemJanela;

// Binary mode keeps "\r\n" and one-byte characters as they lie on disk, so the column positions
// checked later count bytes. A file that was never written reads as an empty string, and the
// caller's line count then fails.
std::string LeBytesRps(const fs::path& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(Entrada), {}};
}

// Text after the last "\r\n" is left out, so a file whose last line lacks its terminator comes
// back one line short: "a\r\nb" gives just "a". The line counts in the tests therefore also check
// the final terminator.
std::vector<std::string> LinhasRps(const std::string& Texto) {
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  for (size_t Fim; (Fim = Texto.find("\r\n", Inicio)) != std::string::npos; Inicio = Fim + 2)
    Linhas.push_back(Texto.substr(Inicio, Fim - Inicio));
  return Linhas;
}

// Company 1 (CCM 12.345.678) with its RPS series 40 ("A", model 999) as the
// store's service series, the service operation 21 (service 07.02) and
// three RPS of March 2024 of client 10, the third without service lines.
class SelRPSEnvio : public ::testing::TestWithParam<TTransporte> {
protected:
  // The process id in the folder's name keeps test processes running side by side apart, and the
  // first removal clears what an interrupted run may have left under the same id.
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_sel_rps_envio_" + std::to_string(::getpid()));
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    // Rows come before the rows that refer to them: the store's configuration is created first
    // without a series and is pointed at series 40 once that exists, and the items follow their
    // notes. Notes 101 to 103 add up to 1000 + 250 + 80 = 1330; note 104, of 1 April, lies outside
    // the dates searched.
    Sessao.Executa({
        "update EMPRESAS set CCM = '12.345.678', CODIGOMUNICIPIO = '3550308', SIMPLESNACIONAL = 'N' where PK = 1",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL, SERIERPS, SERIENOTAFISCAL) values (40, 7, 'RPS', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S', 'A', '1')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS, CODIGOSERVICO) values (21, 21, 'SERVICOS', 'S', 2, 1, 1,"
        " 2, 'N', '07.02')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'ENGENHARIA', 'S', 1, 'S', 1)",
        "update CONFIGURACAOLOJA set FK_SERIENOTASERVICO = 40 where FK_EMPRESAS = 1",
        Nota(101, 1, "2024-03-05", "'ENGENHARIA'", "1000"),
        Nota(102, 2, "2024-03-06", "'ENGENHARIA'", "250"),
        Nota(103, 3, "2024-03-07", "null", "80"),
        Nota(104, 4, "2024-04-01", "'ENGENHARIA'", "99"),
        Item(101, "MONTAGEM"),
        Item(102, "REVISÃO"),
    });
    // The configuration was written by plain SQL, so it is loaded again before a form is opened on
    // it.
    RecarregaConfiguracaoLoja();
  }
  // The remembered folder is kept in the client's ini, outside the database, so it is blanked
  // here; otherwise the next case would start from a folder that has just been deleted.
  void TearDown() override {
    GravaIniCliente("Diretorios", "EnvioRPS_0001", "");
    fs::remove_all(Pasta);
  }
  // Nome goes into the SQL as given, so the caller brings the quotes, or null for no name. Data
  // fills both the issue date and the RPS date.
  static std::string Nota(int Pk, int Rps, const char* Data, const char* Nome, const char* Valor) {
    return "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, FK_ENTIDADES, CODIGORPS,"
           " DATAEMISSAO, DATAEMISSAORPS, NOTASERVICO, ENTRADASAIDA, STATUSNOTA, NOMECLIENTE, CNPJ, VALORSERVICO,"
           " PERCENTUALISS, FK_SITUACAOTRIBUTARIAISS, SERVICONOMUNICIPIO) values (" +
           std::to_string(Pk) + ", 1, 40, 21, 10, " + std::to_string(Rps) + ", date '" + Data + "', date '" + Data +
           "', 'S', 'S', 'N', " + Nome + ", '33.444.555/0001-81', " + Valor + ", 2, 1, 'S')";
  }
  // The key is the note's times ten, 1010 for note 101, so this serves one item for a note; a
  // second would repeat the key.
  static std::string Item(int Nota, const char* Descricao) {
    return "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, DESCRICAOPRODUTO, QUANTIDADEITEM,"
           " VALORUNITARIO, VALORTOTAL) values (" +
           std::to_string(Nota * 10) + ", " + std::to_string(Nota) + ", 1, '" + Descricao + "', 1, 10, 10)";
  }

  // The form opened from the menu, its dates typed and searched; Acao then works on it.
  void NaTela(const std::function<void(TSelRPSEnvio&)>& Acao) {
    // The handler below runs while the form is open. Without this flag a form that never opened
    // would skip the checks in Acao and the test would still pass.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TSelRPSEnvio&>(F);
      Digita(Tela, "EDEmissaoInicial", "01/03/2024");
      Digita(Tela, "EDEmissaoFinal", "31/03/2024");
      Clica(Tela, "BtnPesquisa");
      Acao(Tela);
      // A failed ASSERT inside Acao returns from Acao alone, so the form is still closed here.
      F.Close();
    });
    AbreSelRPSEnvio(nullptr, 0, 0, 0, 0);
    EXPECT_TRUE(Abriu);
  }
  // ASSERT_NE needs a function returning void and leaves this helper alone; the caller goes on
  // with its next step after a failure.
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverRps::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverRps::Clica(*C);
  }
  // The click brings the focus, SelectAll lets the typed text replace what the edit held, and Tab
  // leaves the control so that its exit handling runs before the next step.
  static void Digita(TComponent& Raiz, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverRps::Procura<TWinControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverRps::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    DriverRps::Digita(Texto);
    DriverRps::Pressiona(Teclas::VK_TAB);
  }
  // Trimmed, so the comparisons don't depend on blanks around the text. The name must be that of
  // an edit on the form.
  static std::string Texto(TComponent& Raiz, const std::string& Nome) {
    return Utf8::Apara(DriverRps::Procura<TCustomEdit>(Raiz, Nome)->Text());
  }

  // Declared first, the session is built before the window driver and the message script, and
  // destroyed after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

TEST_P(SelRPSEnvio, MarcaEGravaOArquivoDeSaoPaulo) {
  NaTela([&](TSelRPSEnvio& Tela) {
    ASSERT_TRUE(Tela.cdsEnvioRPS.Active());
    // Three of the four notes: the one of 01/04/2024 is past the final date typed.
    EXPECT_EQ(Tela.cdsEnvioRPS.RecordCount(), 3);
    EXPECT_EQ(Texto(Tela, "ENQtdeRPS"), "3");
    EXPECT_EQ(Texto(Tela, "ENValorRPS"), "1.330,00");
    EXPECT_TRUE(Texto(Tela, "ECArquivo").starts_with("NFe_")) << Texto(Tela, "ECArquivo");
    // The third RPS has no service line: its check is shown on its row.
    DriverRps::Pressiona(Teclas::VK_DOWN);
    // From the first row, two Downs reach the third.
    DriverRps::Pressiona(Teclas::VK_DOWN);
    EXPECT_EQ(Tela.cdsEnvioRPS.FieldByName("CODIGORPS").AsInteger(), 3);
    EXPECT_EQ(DriverRps::Procura<TCustomEdit>(Tela, "MMInconsistencia")->Text(), "Descrição do serviço não informada\r\n");
    // Space unmarks the current row, "-" every row, "+" all again.
    DriverRps::Pressiona(' ');
    // The third RPS, worth 80, leaves the totals: 1330 - 80 = 1250.
    EXPECT_EQ(Texto(Tela, "ENQtdeRPS"), "2");
    EXPECT_EQ(Texto(Tela, "ENValorRPS"), "1.250,00");
    DriverRps::Pressiona(Teclas::VK_SUBTRACT);
    EXPECT_EQ(Texto(Tela, "ENQtdeRPS"), "0");
    // With nothing marked the confirmation gives its message and leaves the form in use, as the
    // next keys show.
    Clica(Tela, "BtnConfirma");
    EXPECT_EQ(Roteiro.Textos().back(), "Nenhuma RPS Selecionada.");
    DriverRps::Pressiona(Teclas::VK_ADD);
    EXPECT_EQ(Texto(Tela, "ENQtdeRPS"), "3");
    Digita(Tela, "ECDiretorio", Pasta.string());
    Digita(Tela, "ECArquivo", "lote.txt");
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    Roteiro.Responde("Não");
    Clica(Tela, "BtnConfirma");
    EXPECT_FALSE(Tela.cdsEnvioRPS.Active());
    // The numbers are padded to ten digits and each is closed by ";", the last one too.
    EXPECT_EQ(Tela.CodigosGravados(), "0000000001;0000000002;0000000003;");
  });
  ASSERT_GE(Roteiro.Textos().size(), 2u);
  EXPECT_EQ(Roteiro.Textos().back(), "Arquivo gerado com sucesso.\rDeseja importar arquivo de retorno ?");
  const std::string Bytes = LeBytesRps(Pasta / "lote.txt");
  const std::vector<std::string> Linhas = LinhasRps(Bytes);
  // One header, three RPS and one trailer.
  ASSERT_EQ(Linhas.size(), 5u) << Bytes;
  // Adjacent literals join into one string, split here by field. The company's 12.345.678 loses
  // its dots, and the two dates are those typed in the search.
  EXPECT_EQ(Linhas[0], "1" "002" "12345678" "20240301" "20240331");
  // The first 71 bytes: 1000 appears in cents as 000000000100000, service 07.02 as 00702 and the 2
  // percent rate as 0200.
  EXPECT_EQ(Linhas[1].substr(0, 71), "6" "RPS  " "A    " "000000000001" "20240305" "T" "000000000100000"
                                     "000000000000000" "00702" "0200");
  EXPECT_EQ(Linhas[2].substr(0, 32), "6" "RPS  " "A    " "000000000002" "20240306" "T");
  // The description in Windows-1252: "REVISÃO" with its one byte.
  EXPECT_EQ(Linhas[2].substr(776), std::string(10, ' ') + "|REVIS\xC3" "O ");
  EXPECT_EQ(Linhas[3].substr(0, 32), "6" "RPS  " "A    " "000000000003" "20240307" "T");
  // The trailer counts the 3 RPS lines and totals 1330,00 in cents as 133000.
  EXPECT_EQ(Linhas[4], "9" "0000003" "000000000133000" "000000000000000");
  // TearDown blanks this key, so the folder found here comes from the confirmation above.
  EXPECT_EQ(LeIniCliente("Diretorios", "EnvioRPS_0001"), Pasta.string());
}

// A Barueri company: its identifier, its checks and its file.
TEST_P(SelRPSEnvio, EmpresaDeBarueri) {
  // Runs after SetUp and before the form opens: the city code is what changes the form's
  // behaviour, and the item gives the third RPS the service line it lacked.
  Sessao.Executa({"update EMPRESAS set CODIGOMUNICIPIO = '3505708', CCM = '1234567' where PK = 1",
                  Item(103, "CONSULTA")});
  NaTela([&](TSelRPSEnvio& Tela) {
    ASSERT_TRUE(Tela.Barueri());
    EXPECT_TRUE(DriverRps::Procura<TControl>(Tela, "GBIdentificador")->Visible());
    EXPECT_EQ(Texto(Tela, "ENIdentificador"), "1");
    // No row was moved to, so these are the checks of the first RPS.
    EXPECT_EQ(DriverRps::Procura<TCustomEdit>(Tela, "MMInconsistencia")->Text(),
              "Condição de Pagamento não informada\r\ne-mail não informado\r\n");
    // This date and the number typed next end up in the file's header, as 20240308 and as 012.
    Digita(Tela, "EDIdentificador", "08/03/2024");
    Digita(Tela, "ENIdentificador", "12");
    Digita(Tela, "ECDiretorio", Pasta.string());
    Digita(Tela, "ECArquivo", "barueri.txt");
    Roteiro.Responde("Não");
    Clica(Tela, "BtnConfirma");
  });
  const std::vector<std::string> Linhas = LinhasRps(LeBytesRps(Pasta / "barueri.txt"));
  ASSERT_EQ(Linhas.size(), 5u);
  EXPECT_EQ(Linhas[0], "1" "1234567" "PMB002" "20240308" "012");
  // The line's length without its "\r\n", which LinhasRps has removed.
  EXPECT_EQ(Linhas[1].size(), 1970u);
  EXPECT_EQ(Linhas[1].substr(0, 40), "2RPS  " "1   " "1    " "0000000001" "20240305" "000000" "E");
  // Here the trailer counts the file's 5 lines, header and trailer included, where the São Paulo
  // one counted 3 RPS; the total is again 1330,00 in cents.
  EXPECT_EQ(Linhas[4], "9" "0000005" "000000000133000" "000000000000000");
}

// On the session in this process, and over the application server by TLS
// on 127.0.0.1.
INSTANTIATE_TEST_SUITE_P(NaSessao, SelRPSEnvio, ::testing::Values(TTransporte::Padrao));
INSTANTIATE_TEST_SUITE_P(PeloServidor, SelRPSEnvio, ::testing::Values(TTransporte::Tcp));

}  // namespace
