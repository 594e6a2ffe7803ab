// The import of products from CSV files over the import module in-process:
// the file's format read into the sheet, the marked rows saved in one
// transaction with the units, NCM rows, brands and groups they need, and
// the sheet written back (or filled with the products first).
#include "forms/produtos/ImportaProdutosXLS.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Cores.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace fs = std::filesystem;

namespace {

// Company 1 in commerce, table 1 the first price table and 2 the second;
// unit UN (9); NCM 7318.15.00 (1); brand 5 (1) and 7 without abbreviation
// (2); product 1 "0001" PARAFUSO costing 10 with NCM 1, ICMS situation 3,
// its grid item and a price in table 1 at 12 with commission 2.5.
class ImportaProdutosXLS : public ::testing::Test {
protected:
  // The rows come first, then the reloaded configuration, then the screen, so the screen is built
  // over settings that already hold the price table and the decimals. A test that changes
  // CONFIGURACAOLOJA or CONFIGURACAOVENDAS later has to reload them itself.
  void SetUp() override {
    // The sequences restart at 100, above the fixed keys 1, 2, 9 and 11 used here, so a row
    // created by the import cannot collide with a row of the fixture.
    Sessao.Executa({
        "update EMPRESAS set TIPOEMPRESA = 'C', SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, ALIQUOTAICMSPADRAO) values (1, 1, 2, 18)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (1, 1, 1, 'VAREJO', 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (2, 1, 2, 'ATACADO', 'S')",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1, VENDAPORMARCA) values (1, 1, 1, 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (9, 1, 'UN', 'Unidade')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '7318.15.00', 'Parafusos')",
        "insert into MARCAS (PK, CODIGO, DESCRICAO, SIGLA) values (1, 5, 'MARCA CINCO', 'MC')",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (2, 7, 'MARCA SETE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, PRECOCUSTO,"
        " FK_CLASSIFICACAOFISCALIPI, FK_SITUACAOTRIBUTARIAICMS, FK_UNIDADEESTOQUE, ATIVO)"
        " values (1, 1, '0001', 'PARAFUSO', 'PARAF', 10, 1, 3, 9, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (11, 1, '0001', 'PARAFUSO', 'PARAF', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 1, 1, 12, 2.5)",
        "alter sequence G_PRODUTOS restart with 100",
        "alter sequence G_GRADEPRODUTO restart with 100",
        "alter sequence G_PRECOVENDA restart with 100",
        "alter sequence G_CLASSIFICACAOFISCALIPI restart with 100",
        "alter sequence G_UNIDADEMEDIDA restart with 100",
        "alter sequence G_MARCAS restart with 100",
    });
    RecarregaConfiguracaoLoja();
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    Pasta = fs::temp_directory_path() / ("importa-csv-" + std::to_string(::getpid()));
    fs::create_directories(Pasta);
    Tela = std::make_unique<TImportaProdutosXLS>(nullptr);
    Tela->Show();
  }
  void TearDown() override {
    // The screen is released while the session, the window driver and the message script still
    // exist, and before its files are removed.
    Tela.reset();
    fs::remove_all(Pasta);
  }

  // The bytes written to a file and opened, with the delimiters given.
  bool Abre(const std::string& Bytes, const std::string& Campo = ",", const std::string& Texto = "\"") {
    // A test may open several files in a row: a sheet with rows, or a screen still past the
    // selection step, is cancelled first. Cancela does not undo the selection, as PrefixoDaMarca
    // picks the brand before calling this.
    if (Tela->cdsPlanilha.RecordCount() > 0 || !Tela->PnlSelecao->Enabled()) Tela->Cancela();
    const fs::path Arquivo = Pasta / "produtos.csv";
    // Binary mode keeps the CRLF and Windows-1252 bytes exactly as given. The stream is a
    // temporary, closed at the end of the statement, so the file is complete before the screen
    // reads it.
    std::ofstream(Arquivo, std::ios::binary | std::ios::trunc) << Bytes;
    Tela->ECArquivo->SetText(Arquivo.string());
    Tela->ECDelimitadorCampo->SetText(Campo);
    Tela->ECDelimitadorTexto->SetText(Texto);
    // Armed before the call because the wait window opens, and must be answered, inside
    // Tela->Abre().
    Aguarda();
    return Tela->Abre();
  }
  // The next wait window runs its routine.
  void Aguarda() {
    // The window's timer is fired by hand as it opens, so the work starts without waiting for the
    // interval. One call serves one window, so each opening needs its own.
    Janelas.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  }
  // The named columns of every row, separated by spaces; rows by "|".
  std::string Planilha(const std::vector<std::string>& Nomes) {
    // A null cell is written as "-" and an empty text as nothing, which lets the tests tell them
    // apart: "C1 Curto -|C2 Dois R2" is a first row without its third value. The walk leaves the
    // cursor past the last row, so a test must reposition it before acting on the current row.
    std::string Texto;
    TKvClientDataSet& D = Tela->cdsPlanilha;
    for (D.First(); !D.Eof(); D.Next()) {
      if (!Texto.empty()) Texto += "|";
      for (size_t C = 0; C < Nomes.size(); ++C)
        Texto += (C ? " " : "") + (D.FieldByName(Nomes[C]).IsNull() ? std::string("-") : D.FieldByName(Nomes[C]).AsString());
    }
    return Texto;
  }
  static std::string Le(const fs::path& Arquivo) {
    // Read in binary, so that line ends can be compared byte by byte. A file that cannot be opened
    // gives an empty text.
    std::ifstream Entrada(Arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  }

  // Members are destroyed in reverse order, so the screen, declared last, goes before the session
  // and drivers it works with. Keep it last.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
  std::unique_ptr<TImportaProdutosXLS> Tela;
};

}  // namespace

TEST_F(ImportaProdutosXLS, FormatoDoArquivo) {
  // Both "12,50" and "12.50" read as 12,5, while "1.234,56", with both separators, leaves the cell
  // null and the row still marked. Doubled quotes become one and the space after the closing quote
  // is dropped. The blank line ends the reading, so C3 is absent. The UTF-8 mark is a literal of
  // its own because the C of CodigoProduto would otherwise be taken as another hexadecimal digit
  // of \xBF.
  const struct {
    const char* Nome;
    std::string Bytes;
    const char* Campo;
    std::vector<std::string> Colunas;
    const char* Esperado;
  } Casos[] = {
      {"nomes em qualquer caixa, coluna desconhecida, números",
       "codigoproduto;DESCRICAO;Xyz;PrecoCusto\r\nA1;Alfa;nada;12,50\r\nA2;Beta;nada;12.50\r\nA3;Gama;nada;1.234,56",
       ";", {"CodigoProduto", "Descricao", "PrecoCusto", "CalcMarcado"}, "A1 Alfa 12,5 X|A2 Beta 12,5 X|A3 Gama - X"},
      {"campo entre aspas", "CodigoProduto,Descricao,Referencia\nB1,\"Caixa, \"\"grande\"\"\" ,R1\n", ",",
       {"CodigoProduto", "Descricao", "Referencia"}, "B1 Caixa, \"grande\" R1"},
      {"linha curta e linha vazia", "CodigoProduto,Descricao,Referencia\nC1,Curto\nC2,Dois,R2\n\nC3,Tres,R3\n", ",",
       {"CodigoProduto", "Descricao", "Referencia"}, "C1 Curto -|C2 Dois R2"},
      {"Windows-1252", "CodigoProduto,Descricao\nE1,A\xE7\xE3o", ",", {"Descricao"}, "Ação"},
      {"UTF-8 com marca", "\xEF\xBB\xBF" "CodigoProduto,Descricao\nE1,Ação", ",", {"Descricao"}, "Ação"},
      {"produto existente pelo código", "CodigoProduto,Descricao\n0001,Novo\nF1,Outro", ",", {"CodigoProduto", "Pk"},
       "0001 1|F1 0"},
  };
  // One screen reads all the cases in turn, each Abre cancelling the sheet of the one before. The
  // trace names the case in a failure, since the line number is the same for all.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    ASSERT_TRUE(Abre(C.Bytes, C.Campo));
    EXPECT_EQ(Planilha(C.Colunas), C.Esperado);
  }
  // No case may raise a message, not even the unknown column, the unreadable number or the short
  // line.
  EXPECT_TRUE(Roteiro.Textos().empty());
  // The columns the header names take part; the others are hidden.
  ASSERT_TRUE(Abre("CodigoProduto,Descricao,NCM\nG1,Um,84713012"));
  EXPECT_TRUE(Tela->Participa("NCM"));
  EXPECT_FALSE(Tela->Participa("PrecoCusto"));
  // Each column has a menu item named "im" plus the column, and its check follows whether the
  // column takes part.
  EXPECT_FALSE(dynamic_cast<TMenuItem*>(Tela->FindComponent("imPrecoCusto"))->Checked());
  // The tables open under "Abrindo tabelas."; prices show the value decimals,
  // stock quantities the larger of the quantity decimals.
  const std::vector<std::string>& Aguarde = Janelas.Mostrados().back().Textos;
  EXPECT_NE(std::find(Aguarde.begin(), Aguarde.end(), "Abrindo tabelas."), Aguarde.end());
  Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 1, CASASDECIMAISQTDEENTRADA = 3"});
  // The screen is not rebuilt here, so the new decimals have to be picked up by the next opening
  // of the sheet.
  RecarregaConfiguracaoLoja();
  ASSERT_TRUE(Abre("CodigoProduto;Descricao;PrecoCusto;PrecoVenda1;QtdeEmbalagem\nH1;Um;12,5;3;2", ";"));
  // DisplayText gives the formatted value, where Planilha reads AsString. With 2 value decimals
  // and the larger of 1 and 3 for quantities, 12,5 shows as "12,50", 3 as "3,00" and 2 as "2,000".
  std::string Exibidos;
  for (const char* Campo : {"PrecoCusto", "PrecoVenda1", "QtdeEmbalagem"})
    Exibidos += Tela->cdsPlanilha.FieldByName(Campo).DisplayText() + " ";
  EXPECT_EQ(Exibidos, "12,50 3,00 2,000 ");
}

TEST_F(ImportaProdutosXLS, ColunaObrigatoriaELinhaComErro) {
  // A missing required column is told by the message and the empty sheet, not by the result: Abre
  // still returns true.
  ASSERT_TRUE(Abre("Descricao,Referencia\nSem codigo,R"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Não encontrada a coluna CodigoProduto no arquivo."});
  EXPECT_EQ(Tela->cdsPlanilha.RecordCount(), 0);

  ASSERT_TRUE(Abre("CodigoProduto,Descricao\nD1,\nD2,Ok\n,\n"));
  EXPECT_EQ(Planilha({"CodigoProduto", "CalcMarcado", "CalcErro"}),
            "D1 - Coluna Descricao não informada na linha 2|D2 X -|- - Coluna Descricao não informada na linha 4");
  EXPECT_TRUE(Tela->LbErros->Visible());
  // Planilha left the cursor at the end, so it goes back to D1. Neither MarcaLinha on that row nor
  // MarcaTodas may mark a row that carries an error, which leaves D2 as the one marked.
  Tela->cdsPlanilha.First();
  Tela->MarcaLinha();
  Tela->MarcaTodas(true);
  EXPECT_EQ(Planilha({"CalcMarcado"}), "-|X|-");
  Tela->MarcaTodas(false);
  EXPECT_EQ(Planilha({"CalcMarcado"}), "-|-|-");
}

TEST_F(ImportaProdutosXLS, PrefixoDaMarca) {
  Sessao.Executa({"update CONFIGURACAOVENDAS set VENDAPORMARCA = 'S'"});
  RecarregaConfiguracaoLoja();
  // The sale by brand is switched on after SetUp built its screen, so the configuration is
  // reloaded and a new screen made. The new one is constructed before the old one is destroyed.
  Tela = std::make_unique<TImportaProdutosXLS>(nullptr);
  Tela->Show();
  EXPECT_TRUE(Tela->DBLCMarcas->Visible());
  // Brand 2 has no abbreviation, so its code 7 is padded to three digits and gives "007.1234";
  // brand 1 has one, and gives "MC.1234" instead of its code 5.
  for (const auto& [Marca, Esperado] : std::vector<std::pair<int, std::string>>{{2, "007.1234"}, {1, "MC.1234"}}) {
    // The brand is posted before the file is opened because the prefix is put on the codes while
    // the sheet is read.
    Tela->cdsSelecao.Edit();
    Tela->cdsSelecao.FieldByName("FK_Marcas").SetAsInteger(Marca);
    Tela->cdsSelecao.Post();
    ASSERT_TRUE(Abre("CodigoProduto,Descricao\n1234,Com marca"));
    EXPECT_EQ(Planilha({"CodigoProduto"}), Esperado);
  }
}

TEST_F(ImportaProdutosXLS, ImportaCriaEAtualiza) {
  // The first row updates product 1 and leaves cost, NCM, second price and CEST empty, to show
  // what an empty cell does to a stored value; the second row creates a product. Rows with values
  // come marked, so nothing has to be marked before the import.
  ASSERT_TRUE(Abre("CodigoProduto;Descricao;PrecoCusto;NCM;SituacaoTributariaIcms;SituacaoTributariaIpi;PrecoVenda1;"
                   "PrecoVenda2;UnidadeMedida;CodigoGrupo;CodigoMarca;CEST\n"
                   "0001;NOVO NOME;;;45;49;14,5;;kg;3;9;\n"
                   "N1;Novo produto;5;8471.30-12;0;50;9;8;UN;;;2800300\n",
                   ";"));
  // Just the second price table is chosen by hand. PrecoVenda1 goes to table 1, the one named in
  // the sales configuration of the fixture.
  Tela->cdsSelecao.Edit();
  Tela->cdsSelecao.FieldByName("FK_TabelaPrecoVenda2").SetAsInteger(2);
  Tela->cdsSelecao.Post();
  ASSERT_TRUE(Tela->Importa()) << ::testing::PrintToString(Roteiro.Textos());
  // After a successful import the screen is back at the selection step with an empty sheet.
  EXPECT_TRUE(Tela->PnlSelecao->Enabled());
  EXPECT_EQ(Tela->cdsPlanilha.RecordCount(), 0);

  // The existing product: code and descriptions kept, the cost cleared, NCM and ICMS kept, IPI 49 as key 7.
  EXPECT_EQ(Sessao.Valor("select CODIGOPRODUTO || ' ' || DESCRICAO || ' ' || DESCRICAOALTERNATIVA || ' ' ||"
                         " coalesce(PRECOCUSTO, 'nulo') || ' ' || FK_CLASSIFICACAOFISCALIPI || ' ' ||"
                         " FK_SITUACAOTRIBUTARIAICMS || ' ' || FK_SITUACAOTRIBUTARIAIPI from PRODUTOS where PK = 1"),
            "0001 PARAFUSO PARAF nulo 1 3 7");
  // The unit was given as "kg" and is created as "KG"; its key comes from the sequence, so it is
  // read back instead of written in the test. Both the stock and the output unit of the product
  // must point to it.
  const std::string Kg = Sessao.Valor("select PK from UNIDADEMEDIDA where CODIGOUNIDADE = 'KG'");
  EXPECT_NE(Kg, "nenhuma");
  EXPECT_EQ(Sessao.Valor("select FK_UNIDADEESTOQUE || ' ' || FK_UNIDADESAIDA from PRODUTOS where PK = 1"), Kg + " " + Kg);
  // The price of table 1 updated with its commission kept; an empty cell of table 2 gives 0.
  EXPECT_EQ(Sessao.Valor("select VALOR || ' ' || PERCENTUALCOMISSAO || ' ' || TIPOATUALIZACAO from PRECOVENDA where PK = 1"),
            "14.500000 2.5000 M");
  EXPECT_EQ(Sessao.Valor("select VALOR from PRECOVENDA where FK_PRODUTOS = 1 and FK_TABELAPRECOVENDA = 2"), "0.000000");
  // Group 3 and brand 9 are not in the fixture. The file brings just their codes, so each is
  // created with the code as its description, and the group with TOTALIZADOR 'N'.
  EXPECT_EQ(Sessao.Valor("select G.CODIGO || ' ' || G.DESCRICAO || ' ' || G.TOTALIZADOR from GRUPOPORPRODUTO L"
                         " join GRUPOPRODUTOS G on G.PK = L.FK_GRUPOPRODUTOS where L.FK_PRODUTOS = 1"),
            "3 3 N");
  EXPECT_EQ(Sessao.Valor("select M.CODIGO || ' ' || M.DESCRICAO from PRODUTOS P join MARCAS M on M.PK = P.FK_MARCAS"
                         " where P.PK = 1"),
            "9 9");
  // The update must reuse grid item 11 and not add a second one.
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where FK_PRODUTOS = 1"), "1");

  // The new product, its NCM row created, the situations by their CST.
  const std::string Novo = Sessao.Valor("select PK from PRODUTOS where CODIGOPRODUTO = 'N1'");
  // The key is joined into the queries below, so the test stops here if the product was not found.
  ASSERT_NE(Novo, "nenhuma");
  // The punctuation of the file does not matter: "8471.30-12" is stored as 8471.30.12 and
  // "2800300" as 28.003.00. Unit UN already exists, so the product takes key 9 and no new unit.
  EXPECT_EQ(Sessao.Valor("select P.DESCRICAO || ' ' || P.PRECOCUSTO || ' ' || C.CODIGO || ' ' || P.FK_SITUACAOTRIBUTARIAICMS"
                         " || ' ' || P.FK_SITUACAOTRIBUTARIAIPI || ' ' || P.FK_UNIDADEESTOQUE || ' ' || P.CEST || ' ' ||"
                         " P.ATIVO || ' ' || P.FK_GRUPOEMPRESAS from PRODUTOS P"
                         " join CLASSIFICACAOFISCALIPI C on C.PK = P.FK_CLASSIFICACAOFISCALIPI where P.PK = " + Novo),
            "Novo produto 5.000000 8471.30.12 1 1 9 28.003.00 S 1");
  EXPECT_EQ(Sessao.Valor("select CODIGOPRODUTO || ' ' || DESCRICAO from GRADEPRODUTO where FK_PRODUTOS = " + Novo),
            "N1 Novo produto");
  // The inner order by puts table 1 before table 2 in the joined text.
  EXPECT_EQ(Sessao.Valor("select list(FK_TABELAPRECOVENDA || '=' || VALOR, ' ') from (select * from PRECOVENDA"
                         " where FK_PRODUTOS = " + Novo + " order by FK_TABELAPRECOVENDA)"),
            "1=9.000000 2=8.000000");
}

TEST_F(ImportaProdutosXLS, AtualizaDescricaoENcmVazio) {
  // With this box checked, the new description replaces the one in the product, its alternative
  // description and its grid item. ImportaCriaEAtualiza leaves it unchecked and expects the old
  // texts. The empty NCM cell keeps key 1 in both.
  Tela->CBAtualizaDescricao->SetChecked(true);
  ASSERT_TRUE(Abre("CodigoProduto,Descricao,NCM\n0001,PARAFUSO NOVO,\n"));
  ASSERT_TRUE(Tela->Importa());
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || DESCRICAOALTERNATIVA || ' ' || FK_CLASSIFICACAOFISCALIPI"
                         " from PRODUTOS where PK = 1"),
            "PARAFUSO NOVO PARAFUSO NOVO 1");
  EXPECT_EQ(Sessao.Valor("select DESCRICAO from GRADEPRODUTO where PK = 11"), "PARAFUSO NOVO");
}

TEST_F(ImportaProdutosXLS, FalhaNoMeioNaoGravaNada) {
  // The trigger refuses just the second product, so the failure comes after F1, and the brand and
  // unit both rows share, have had their turn to be written.
  Sessao.Executa({"create exception E_TESTE 'recusado'",
                  "create trigger T_TESTE for PRODUTOS before insert as begin"
                  " if (new.CODIGOPRODUTO = 'F2') then exception E_TESTE; end"});
  ASSERT_TRUE(Abre("CodigoProduto,Descricao,CodigoMarca,UnidadeMedida\nF1,Primeiro,8,CX\nF2,Segundo,8,CX\n"));
  EXPECT_FALSE(Tela->Importa());
  const auto Textos = Roteiro.Textos();
  // The message of the database may come before the general one, so the last is compared, and
  // back() needs a list that is not empty.
  ASSERT_FALSE(Textos.empty());
  EXPECT_EQ(Textos.back(), "Erro ao gravar dados.");
  // Everything from the failed run must be gone: the product accepted before the error as well as
  // brand 8 and unit CX.
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where CODIGOPRODUTO starting with 'F'"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from MARCAS where CODIGO = 8"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from UNIDADEMEDIDA where CODIGOUNIDADE = 'CX'"), "0");
  // The sheet keeps its two rows and the data panel stays enabled, so the import can be tried
  // again without reopening the file.
  EXPECT_EQ(Tela->cdsPlanilha.RecordCount(), 2);
  EXPECT_TRUE(Tela->PnlDados->Enabled());
}

TEST_F(ImportaProdutosXLS, ExportaGravaELeDeVolta) {
  // Quotes inside the description, one of them at its very end, test that they are doubled on
  // writing and restored on reading.
  Sessao.Executa({"update PRODUTOS set DESCRICAO = 'PARAFUSO 1/2\" \"SEXT\"' where PK = 1"});
  Tela->CBExportaProdutos->SetChecked(true);
  // The file holds just a header: it chooses the columns, and the rows come from the products.
  // They arrive unmarked and with Pk 0, with codes in place of keys: unit 9 as UN and ICMS
  // situation 3 as 20.
  ASSERT_TRUE(Abre("CodigoProduto;Descricao;SituacaoTributariaIcms;NCM;UnidadeMedida;PrecoCusto\n", ";"));
  EXPECT_EQ(Planilha({"CodigoProduto", "Descricao", "UnidadeMedida", "NCM", "SituacaoTributariaIcms", "PrecoCusto",
                      "CalcMarcado", "Pk"}),
            "0001 PARAFUSO 1/2\" \"SEXT\" UN 7318.15.00 20 10 - 0");
  // A column hidden through the menu stays out of the file.
  Tela->PMColunas->Popup(10, 20);
  TDriverSemJanela::EscolheMenu(*Tela, "imPrecoCusto");
  EXPECT_FALSE(Tela->Participa("PrecoCusto"));

  // This name and the "produtos.csv" written by Abre differ in case alone, so they are two files
  // where the file system is case sensitive.
  const fs::path Arquivo = Pasta / "Produtos.csv";
  std::ofstream(Arquivo) << "antigo";
  // The answers are queued in the order they are asked for. "Não" to replacing the file brings the
  // file dialog back, and its empty answer gives up, leaving the old content.
  Janelas.RespondeArquivo(Arquivo.string());
  Roteiro.Responde("Não");
  Janelas.RespondeArquivo("");
  Tela->GravaPlanilha();
  EXPECT_EQ(Le(Arquivo), "antigo");
  Janelas.RespondeArquivo(Arquivo.string());
  Roteiro.Responde("Sim");
  Tela->GravaPlanilha();
  // Two questions in all, one for each existing file chosen; the empty answer asks nothing.
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Arquivo já existe. Deseja substituir o arquivo ?",
                                                         "Arquivo já existe. Deseja substituir o arquivo ?"}));
  const auto& Mostrados = Janelas.Mostrados();
  const auto Dialogo = std::find_if(Mostrados.begin(), Mostrados.end(), [](const auto& M) { return !M.Arquivo.empty(); });
  ASSERT_NE(Dialogo, Mostrados.end());
  EXPECT_EQ(Dialogo->Arquivo, "Produtos.csv");
  // Columns follow the order of the sheet, not of the header that was read, where
  // SituacaoTributariaIcms came before NCM. Every value is quoted, CRLF separates the lines and
  // none follows the last one.
  EXPECT_EQ(Le(Arquivo),
            "\"CodigoProduto\";\"Descricao\";\"UnidadeMedida\";\"NCM\";\"SituacaoTributariaIcms\"\r\n"
            "\"0001\";\"PARAFUSO 1/2\"\" \"\"SEXT\"\"\";\"UN\";\"7318.15.00\";\"20\"");

  // Read back: the same sheet.
  Tela->Cancela();
  Tela->CBExportaProdutos->SetChecked(false);
  // The screen is driven directly because the helper would write its own file and open that one.
  // The delimiters set by the earlier call still stand in the fields.
  Tela->ECArquivo->SetText(Arquivo.string());
  Aguarda();
  ASSERT_TRUE(Tela->Abre());
  // Read from a file, the row is looked up by its code and gets Pk 1, where the same row filled by
  // the export had 0.
  EXPECT_EQ(Planilha({"CodigoProduto", "Descricao", "UnidadeMedida", "NCM", "SituacaoTributariaIcms", "Pk"}),
            "0001 PARAFUSO 1/2\" \"SEXT\" UN 7318.15.00 20 1");

  // Rows filled by the export carry no key: they update the products of their codes.
  Tela->Cancela();
  Tela->CBExportaProdutos->SetChecked(true);
  ASSERT_TRUE(Abre("CodigoProduto;Descricao;Referencia\n", ";"));
  // Exported rows come unmarked, so they have to be marked for the import to take them.
  Tela->MarcaTodas(true);
  ASSERT_TRUE(Tela->Importa());
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where CODIGOPRODUTO = '0001'"), "1");
}

TEST_F(ImportaProdutosXLS, CoresDasLinhas) {
  ASSERT_TRUE(Abre("CodigoProduto,Descricao\n0001,Existe\nN9,Novo\n"));
  TKvDbGrid& Grid = *Tela->DBGPlanilha;
  // Formats the second column for the row the cursor is on, so the cursor must be moved before
  // each call.
  const auto Cor = [&] { return Grid.FormataCelula(*Grid.Columns()[1], false).CorFonte; };
  // Rows are opened marked, and the two colours below belong to unmarked rows: navy for a code
  // that exists, maroon for a new one. Marking N9 at the end must change its colour.
  Tela->MarcaTodas(false);
  Tela->cdsPlanilha.First();
  EXPECT_EQ(Cor(), clNavy);
  Tela->cdsPlanilha.Next();
  EXPECT_EQ(Cor(), clMaroon);
  Tela->MarcaLinha();
  EXPECT_NE(Cor(), clMaroon);
}
