// The Folli product and customer/supplier screens over a real database,
// typed and clicked as a user does: the files compared byte for byte with
// the lines worked from the layout, the error file of an entity without a
// document, and the range checks.
#include <gtest/gtest.h>

#include <filesystem>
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

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

// Three grades of the group's products; a customer that is also a supplier,
// with accounts and a business phone; a customer, a person, without CPF.
const std::vector<std::string> CadastrosFolli{
    "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (901, '7318.15.00', 'PARAFUSOS')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (901, 1, 'PC', 'PECA')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_CLASSIFICACAOFISCALIPI, FK_UNIDADESAIDA)"
    " values (901, 1, 'FA01', 'PARAFUSO', 901, 901)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (901, 901, 'FA01', 'PARAFUSO 1/4', 'PARAFUSO SEXTAVADO 1/4', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (902, 901, 'FA02', 'PARAFUSO 3/8', 'PARAFUSO SEXTAVADO 3/8', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (903, 901, 'FB01', 'PARAFUSO 1/2', 'PARAFUSO SEXTAVADO 1/2', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, CNPJ, PESSOAJURIDICA, DATACADASTRO)"
    " values (950, 941, 'CLIENTE E FORNECEDOR LTDA', 'S', 'S', 1, '11.222.333/0001-81', 'S', '2024-01-10')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, PESSOAJURIDICA, DATACADASTRO)"
    " values (951, 942, 'MARIA SEM DOCUMENTO', 'S', 'N', 1, 'N', '2024-02-10')",
    "insert into ENTIDADESDADOSCONTABEIS (FK_ENTIDADES, CONTACLIENTE, CONTAFORNECEDOR) values (950, '1.1.2.7', '2.1.1.7')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (950, 950, 2, '3232-2000')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (951, 951, 1, '9999-0001')"};

// Fills out the fixed-width columns of the expected lines; a count of 0 gives an empty string.
std::string Brancos(size_t N) { return std::string(N, ' '); }

// Every test gets a new session, window driver and message script. Roteiro gathers the texts
// shown, which the tests compare as a whole list, so an unexpected message makes them fail.
class ExportacaoCadastrosFolliTelas : public ::testing::Test {
protected:
  ExportacaoCadastrosFolliTelas() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    // In the list each row comes after the listed rows that its FK_ columns point to, such as
    // product 901 before its grades 901 to 903. Keep that order when adding rows.
    Sessao.Executa(CadastrosFolli);
    Pasta = fs::path(PastaDoPrograma()) / "folli-cadastros";
    fs::remove_all(Pasta);
  }
  // gtest runs this after a failed test too, so the exported files do not stay behind.
  void TearDown() override { fs::remove_all(Pasta); }
  std::string Le(const char* Nome) { return LeBytesArquivo((Pasta / Nome).string()); }
  std::vector<std::string> Novos(size_t Antes) {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Prepares the answer to two windows opened one after the other: the handler fires the Timer of
  // the first, then sets the handler that does the same for the second. It has to be called before
  // the click that opens them.
  static void DisparaEspera(TDriverSemJanela& Janelas) {
    // The driver is captured by reference because the handler runs after this function has
    // returned; the fixture's member outlives it.
    Janelas.QuandoAbrir([&Janelas](TCustomForm& E) {
      Driver::Procura<TTimer>(E, "Timer")->Dispara();
      Janelas.QuandoAbrir([](TCustomForm& E2) { Driver::Procura<TTimer>(E2, "Timer")->Dispara(); });
    });
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

TEST_F(ExportacaoCadastrosFolliTelas, ProdutosEntreDoisCodigos) {
  // The handler holds the whole dialogue with the form, so it must be set before AbreRotina opens
  // it. The files are checked after AbreRotina returns.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Exportação de Produtos para o Sistema de Escrita Fiscal da Folli");
    // The last argument names the control to move to, which is where the next call types. Moving
    // on is also what sets off a field's check on leaving it.
    DigitaNoForm(F, "ECDiretorio", Pasta.string(), "DbLCBProdutoInicial");
    DigitaNoForm(F, "DbLCBProdutoInicial", "FA01", "DbLCBProdutoFinal");
    DigitaNoForm(F, "DbLCBProdutoFinal", "FA02", "ECArquivo");
    // Set just before the click, because by then the form itself has opened and the next window is
    // the one with the Timer. One window is expected here, against the two that DisparaEspera
    // prepares.
    Janelas.QuandoAbrir([](TCustomForm& E) { Driver::Procura<TTimer>(E, "Timer")->Dispara(); });
    Driver::Clica(ControleDoForm(F, "BtnConfirma"));
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreExportacaoProdutosFiscalFolli", nullptr, {});
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  // The columns after the comma are 5, 30 (22 characters of text and 8 blanks), 12, 2, 508, 14 (4
  // and 10) and 27 wide, 598 in all, the same number that opens the line. The text is
  // DESCRICAOALTERNATIVA, not DESCRICAO.
  const std::string Linha1 =
      "598,"
      "00901"
      "PARAFUSO SEXTAVADO 1/4" +
      Brancos(8) +
      "7318.15.00  "
      "PC" +
      Brancos(508) + "FA01" + Brancos(10) + Brancos(27) + "\r\n";
  // Grade 902 belongs to product 901, so the 00902 here shows that the number is the key of the
  // grade, filled with zeros to five digits.
  const std::string Linha2 =
      "598,"
      "00902"
      "PARAFUSO SEXTAVADO 3/8" +
      Brancos(8) +
      "7318.15.00  "
      "PC" +
      Brancos(508) + "FA02" + Brancos(10) + Brancos(27) + "\r\n";
  // An exact comparison also proves that FB01, outside the range FA01 to FA02, was left out, and
  // that the lines come in code order.
  EXPECT_EQ(Le("Produtos.Txt"), Linha1 + Linha2);
  EXPECT_EQ(FalhasFolli(Le("Produtos.Txt"), TArquivoFolliVerificado::Produtos), std::vector<std::string>{});
}

TEST_F(ExportacaoCadastrosFolliTelas, FaixaDeProdutosInvertidaRecusada) {
  // FB01 sorts after FA01, so leaving the final code is refused: the message shows and the focus
  // stays on that field instead of reaching ECArquivo. BtnConfirma is never clicked, so the check
  // belongs to the field and not to the export.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    DigitaNoForm(F, "DbLCBProdutoInicial", "FB01", "DbLCBProdutoFinal");
    DigitaNoForm(F, "DbLCBProdutoFinal", "FA01", "ECArquivo");
    EXPECT_EQ(F.ActiveControl(), &ControleDoForm(F, "DbLCBProdutoFinal"));
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreExportacaoProdutosFiscalFolli", nullptr, {});
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Produto Inicial Maior que Produto Final"});
}

// Both files with the customer-supplier in each with its own account; the
// person without CPF in the error file; the closing counts, then the
// question about the error file answered "Não".
TEST_F(ExportacaoCadastrosFolliTelas, ClientesFornecedoresEErros) {
  // Queued before the form opens, because the question comes up while the click on BtnConfirma is
  // still being handled.
  Roteiro.Responde("Não");
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Exportação de Clientes e Fornecedores para o Sistema de Escrita Fiscal da Folli");
    // Both entities, registered on 10/01/2024 and 10/02/2024, fall within these dates. The
    // customer range takes in 941 and 942, the supplier range 941 alone.
    DigitaNoForm(F, "EDInicialCadastro", "01/01/24", "EDFinalCadastro");
    DigitaNoForm(F, "EDFinalCadastro", "31/12/24", "DbLCBClienteInicial");
    DigitaNoForm(F, "DbLCBClienteInicial", "941", "DbLCBClienteFinal");
    DigitaNoForm(F, "DbLCBClienteFinal", "942", "DbLCBFornecedorInicial");
    DigitaNoForm(F, "DbLCBFornecedorInicial", "941", "DbLCBFornecedorFinal");
    DigitaNoForm(F, "DbLCBFornecedorFinal", "941", "ECDiretorio");
    DigitaNoForm(F, "ECDiretorio", Pasta.string(), "BtnConfirma");
    DisparaEspera(Janelas);
    Driver::Clica(ControleDoForm(F, "BtnConfirma"));
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreExportacaoEntidadesFiscalFolli", nullptr, {});
  // Entity 941 counts once as customer and once as supplier. Entity 942 is a customer without a
  // document, which gives the 1 among the customer problems and leaves the supplier problems at 0.
  EXPECT_EQ(Roteiro.Textos(),
            (std::vector<std::string>{"Clientes Exportados:1\rFornecedores Exportados:1\rClientes com problemas não "
                                      "exportados:1\rFornecedores com problemas não  Exportados:0",
                                      "Deseja ver os logs de erros de exportação de Clientes/Fornecedores ?"}));
  // The part shared by both files. After the comma it takes 219 characters; the account adds 15 (7
  // and 8 blanks) and the final blanks 41, which makes the 275 at the start of the line. The name
  // fills 40 (25 and 15) and the phone 15 (9 and 6).
  const std::string Comum =
      "275,"
      "00941"
      "11.222.333/0001-81"
      "CLIENTE E FORNECEDOR LTDA" +
      Brancos(15) + Brancos(15) + Brancos(40) + Brancos(20) + Brancos(9) + Brancos(25) + Brancos(2) + "3232-2000" +
      Brancos(6) + Brancos(15) + Brancos(15);
  // The two files differ in the account alone: CONTACLIENTE here, CONTAFORNECEDOR in the next.
  EXPECT_EQ(Le("Clientes.Txt"), Comum + "1.1.2.7" + Brancos(8) + Brancos(41) + "\r\n");
  EXPECT_EQ(Le("Forneced.Txt"), Comum + "2.1.1.7" + Brancos(8) + Brancos(41) + "\r\n");
  EXPECT_EQ(FalhasFolli(Le("Clientes.Txt"), TArquivoFolliVerificado::Entidades), std::vector<std::string>{});
  // The literal is split after \xF3 because a hex escape takes in every hex digit that follows,
  // and the d of "digo" is one. The ó is a single byte in this file. Name and phone are filled to
  // 40 and 15, the widths they have in the customer line.
  EXPECT_EQ(Le("ErrosExportaçãoClientesFornecedores.txt"),
            "Cliente sem CNPJ/CPF C\xF3"
            "digo:00942 Nome:MARIA SEM DOCUMENTO" +
                Brancos(21) + " Telefone:9999-0001" + Brancos(6) + "\r\n");
}

// "Somente Fornecedores": the customer panel disabled, only the supplier file.
// The initial code typed before the final one is not compared with an empty final.
TEST_F(ExportacaoCadastrosFolliTelas, SomenteFornecedores) {
  // Starts as true so that the check below fails if the handler never runs.
  bool ClientesHabilitados = true;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Driver::Clica(ControleDoForm(F, "RGClientesFornecedores_2"));
    DigitaNoForm(F, "EDInicialCadastro", "01/01/24", "EDFinalCadastro");
    // Read into a local variable while the form is open, for the comparison made after AbreRotina
    // has returned.
    ClientesHabilitados = ControleDoForm(F, "PnlClientes").Enabled();
    DigitaNoForm(F, "EDFinalCadastro", "31/12/24", "DbLCBFornecedorInicial");
    DigitaNoForm(F, "DbLCBFornecedorInicial", "941", "DbLCBFornecedorFinal");
    DigitaNoForm(F, "DbLCBFornecedorFinal", "941", "ECDiretorio");
    DigitaNoForm(F, "ECDiretorio", Pasta.string(), "BtnConfirma");
    DisparaEspera(Janelas);
    Driver::Clica(ControleDoForm(F, "BtnConfirma"));
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreExportacaoEntidadesFiscalFolli", nullptr, {});
  EXPECT_FALSE(ClientesHabilitados);
  EXPECT_TRUE(fs::exists(Pasta / "Forneced.Txt"));
  EXPECT_FALSE(fs::exists(Pasta / "Clientes.Txt"));
  // Entity 942, the one without a document, is not a supplier and lies outside the supplier range,
  // so nothing is left to report.
  EXPECT_FALSE(fs::exists(Pasta / "ErrosExportaçãoClientesFornecedores.txt"));
}

}  // namespace

namespace {

TEST_F(ExportacaoCadastrosFolliTelas, FaixasDeEntidadesEDatasInvertidasRecusadas) {
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    DigitaNoForm(F, "DbLCBClienteInicial", "942", "DbLCBClienteFinal");
    DigitaNoForm(F, "DbLCBClienteFinal", "941", "ECArquivoClientes");
    EXPECT_EQ(F.ActiveControl(), &ControleDoForm(F, "DbLCBClienteFinal"));
    // Equal ends are accepted: with 942 to 942 the focus may leave the field, and no message is
    // added to the list.
    DigitaNoForm(F, "DbLCBClienteFinal", "942", "EDInicialCadastro");
    DigitaNoForm(F, "EDInicialCadastro", "10/05/24", "EDFinalCadastro");
    // One day before the initial date is enough to be refused.
    DigitaNoForm(F, "EDFinalCadastro", "09/05/24", "ECDiretorio");
    EXPECT_EQ(F.ActiveControl(), &ControleDoForm(F, "EDFinalCadastro"));
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreExportacaoEntidadesFiscalFolli", nullptr, {});
  // The list holds the two refusals in the order they were provoked. Neither the corrected range
  // nor the initial date typed while the final one was empty adds a text.
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Cliente Inicial Maior que Cliente Final",
                                                        "Data Cadastro Inicial Maior que Data Cadastro Final"}));
}

}  // namespace
