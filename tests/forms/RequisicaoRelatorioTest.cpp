// The requisition report printed through the report generator to a text
// file, on a layout of the built-in report type 31: the selection's lines
// reach its select as bound values (the company or its group, the period
// and the variant), one line per item.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/estoque/ConRequisicao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Requisitions (key, number, company, date; items): 115 #15 1 03-10 P01, P02;
// 116 #16 1 03-12 P02; 215 #15 2 03-11 P01. Layout 3101 prints "Req: <CODIGO>" per row.
const std::vector<std::string> CadastroRelatorio{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P01', 'PARAFUSO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (22, 1, 'P02', 'PORCA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'PORCA', 'S')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (115, 1, 15, '2026-03-10')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (116, 1, 16, '2026-03-12')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (215, 2, 15, '2026-03-11')",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (1151, 115, 31, 1, 1)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (1152, 115, 32, 2, 1)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (1161, 116, 32, 1, 1)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (2151, 215, 31, 1, 1)",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
    " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (3101, 31, 3101, 'Requisições', 'N', 'N', 'N', 6, 'N')",
    "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
    " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (3191, 3101, 1, 4, 1, 'N', 'S')",
    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
    " values (31011, 3191, 1, 1, 1, 'Req:')",
    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
    " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
    " values (31012, 3191, 2, 1, 6, 'CODIGO', 6, 0, 0, 0, 'N', 'N', 'N')"};

// GoogleTest builds this fixture anew for each test, but the cases looped over within one test
// share the same session and rows. Sessao is declared before Amb, so it is built first and
// destroyed last.
class RequisicaoRelatorio : public ::testing::Test {
protected:
  // The rows go in first, so that group 1 already holds both companies when the environment is
  // pointed at it and the configuration is loaded again.
  void SetUp() override {
    Sessao.Executa(CadastroRelatorio);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }

  // The selection opened by its routine, the user's actions, the layout and
  // "&Imprime" to a text file: the requisitions' numbers of its lines.
  std::vector<std::string> Impressos(const std::function<void(TSelRelRequisicao&)>& Acoes) {
    // A file left by the previous case is deleted, or a print that wrote nothing would be read as
    // that case's result. Removing a file that does not exist is no error here.
    const std::string Arquivo = Amb.Filas / "Requisicoes.txt";
    std::filesystem::remove(Arquivo);
    // Registered before the routine is called, because the form is driven from inside its own
    // opening. The caller's actions come first, then the layout; the answers to the print
    // configuration and to the file name are set up before the click on BtnImprime that needs
    // them.
    Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
      auto& F = dynamic_cast<TSelRelRequisicao&>(Aberta);
      Acoes(F);
      Digita(*F.DBLCConfiguracao, "3101");
      Amb.Configura([](TLibConfigImpressao& Config) { Driver::Clica(*Config.CKArquivo); });
      Amb.SalvaComo(Arquivo);
      // Registered while the selection is already open, so it takes the next form that opens. That
      // form's timer is fired by hand instead of being waited for.
      Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(*F.BtnImprime);
      Driver::Clica(*F.BtnCancela);
    });
    AbreSelRelRequisicao(nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    const std::string Texto = LeArquivo(Arquivo);
    std::vector<std::string> Numeros;
    // The layout puts "Req:" in columns 1 to 4 and CODIGO from column 6, so at least one space
    // lies between them and the pattern takes any number of them. Group 1 keeps the digits alone:
    // requisition 115 gives "15" twice, once per item, in the order of the page.
    static const std::regex Linha(R"(Req: +([0-9]+))");
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I) Numeros.push_back((*I)[1]);
    return Numeros;
  }
  // Static because the case lambdas call it without capturing the fixture. The Tab leaves the
  // control, so the typed text is taken before the next step.
  static void Digita(TControl& Controle, const std::string& Texto) {
    Driver::Clica(Controle);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }

  // The default session serves both tests; its database must outlive the report environment
  // declared below it.
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(RequisicaoRelatorio, LinhasLigadasAoSelectDoTipo31) {
  // By the rows loaded: company 1 alone has two items in 115 and one in 116, so 15, 15, 16.
  // Consolidated adds company 2's requisition 215, also numbered 15. From 11/03 drops 115, dated
  // 03-10, and 215 stays out because that case is not consolidated, leaving 16.
  const struct {
    const char* Caso;
    std::function<void(TSelRelRequisicao&)> Acoes;
    std::vector<std::string> Numeros;
  } Casos[] = {
      {"empresa", [](TSelRelRequisicao&) {}, {"15", "15", "16"}},
      {"consolidado", [](TSelRelRequisicao& F) { Driver::Clica(*F.CKConsolidado); }, {"15", "15", "15", "16"}},
      {"de 11/03", [](TSelRelRequisicao& F) { Digita(*F.EDEmissaoInicial, "11032026"); }, {"16"}},
      {"produto P01 consolidado",
       [](TSelRelRequisicao& F) {
         // The product picks requisitions, not single items: 115 has P01 and still prints its P02
         // line too, 215 adds its one P01 line, and 116 with P02 alone is left out. That makes
         // three times 15.
         Digita(*F.DBLCProduto->Edit(), "P01");
         Driver::Clica(*F.CKConsolidado);
       },
       {"15", "15", "15"}},
  };
  for (const auto& C : Casos) {
    // Names the case in any failure reported from inside Impressos, where the line alone would not
    // tell which one ran.
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Impressos(C.Acoes), C.Numeros);
  }
}

// The built-in layout of type 31, chosen on the selection by its code and
// printed to a PDF: the column titles, then a line per item of the
// company's requisitions with its requisition's number, date and employee.
TEST_F(RequisicaoRelatorio, LayoutEmbutidoImpressoEmPdf) {
  // Both products get the unit, but only requisition 115 gets an employee, so 116 shows how an
  // empty name prints. 1234.5 brings out the thousands separator and 2.125 all three decimals.
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UN')",
       "update PRODUTOS set FK_UNIDADEESTOQUE = 5",
       "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')",
       "update REQUISICAO set FK_FUNCIONARIOS = 71 where PK = 115",
       "update ITENSREQUISICAO set QUANTIDADE = 1234.5 where PK = 1152",
       "update ITENSREQUISICAO set QUANTIDADE = 2.125 where PK = 1161"});
  const std::string Pdf = Amb.Filas / "Requisicoes.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
    auto& F = dynamic_cast<TSelRelRequisicao&>(Aberta);
    Digita(*F.DBLCConfiguracao, "31");
    Amb.Configura([](TLibConfigImpressao& Config) {
      // A click toggles the box, so each is clicked only when it is not yet as wanted: file on,
      // preview off, whatever state the dialog opens with.
      if (!Config.CKArquivo->Checked()) Driver::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) Driver::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(*F.BtnImprime);
    Driver::Clica(*F.BtnCancela);
  });
  AbreSelRelRequisicao(nullptr);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  std::string Texto;
  // The "-" sends the text to standard output, captured in Texto, and -layout keeps the columns of
  // one row on one line. The tool must be installed, as the test stops on any other exit code.
  ASSERT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
  // Each line of the page with its runs of spaces as one.
  std::vector<std::string> Linhas;
  std::istringstream Entrada(Texto);
  for (std::string Linha; std::getline(Entrada, Linha);) {
    // Splitting on white space and joining with single spaces frees the comparison from column
    // widths. An empty column leaves no trace, which is why requisition 16 is expected to go
    // straight from its date to item 1.
    std::istringstream Partes(Linha);
    std::string Junta;
    for (std::string P; Partes >> P;) Junta += (Junta.empty() ? "" : " ") + P;
    if (!Junta.empty()) Linhas.push_back(Junta);
  }
  const std::vector<std::string> Esperadas{
      "Req. Emissao Funcionario It Produto Descricao Un Quantidade", "000015 10/03/2026 ANA 1 P01 PARAFUSO UN 1,000",
      "000015 10/03/2026 ANA 2 P02 PORCA UN 1.234,500", "000016 12/03/2026 1 P02 PORCA UN 2,125"};
  // The search starts at the titles, so anything printed above them does not matter. The count is
  // checked before the range of four is built, since it would otherwise run past the end of the
  // vector.
  auto Primeira = std::find(Linhas.begin(), Linhas.end(), Esperadas.front());
  ASSERT_NE(Primeira, Linhas.end()) << Texto;
  ASSERT_GE(Linhas.end() - Primeira, 4) << Texto;
  EXPECT_EQ(std::vector<std::string>(Primeira, Primeira + 4), Esperadas) << Texto;
  // Only company 2's requisition 215 has this date, so its absence shows that the other company's
  // rows stayed out of the whole text, not just out of the four lines compared.
  EXPECT_EQ(Texto.find("11/03/2026"), std::string::npos) << Texto;
}

}  // namespace
